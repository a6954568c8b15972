// The factory TableSettings as bytes, and which stored records a settings file may hand over.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "cellora/settings/table_settings.h"

namespace cellora {
namespace {

// Copies the record's whole object representation, padding included, so the offsets below are byte
// offsets into the stored layout.
std::vector<uint8_t> bytesOf(const TableSettings& settings)
{
    std::vector<uint8_t> bytes(sizeof settings);
    std::memcpy(bytes.data(), &settings, sizeof settings);
    return bytes;
}

// memcpy rather than a pointer cast, so a value at an unaligned offset reads without undefined
// behaviour, in the machine's own byte order.
int32_t i32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    int32_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

int16_t i16At(const std::vector<uint8_t>& bytes, size_t offset)
{
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

// Each check pins both a value and its offset, so moving a field breaks this test even when its
// value is still right.
TEST(TableSettingsDefaults, TheFactoryRecordByTheBytesAFileHolds)
{
    const std::vector<uint8_t> bytes = bytesOf(defaultTableSettings());
    EXPECT_EQ(bytes[0], 0);          // "Top row center tabs"
    EXPECT_EQ(i16At(bytes, 2), 1);   // "Add Rules:"
    EXPECT_EQ(i16At(bytes, 4), 0);   // "Background Stripes:"
    EXPECT_EQ(i16At(bytes, 24), 0);  // "Size Type to fit", not the unknown 2
    EXPECT_EQ(i16At(bytes, 32), 5);
    EXPECT_EQ(i16At(bytes, 34), 5);
    EXPECT_EQ(i16At(bytes, 42), 1);  // the reserved word kept set
    EXPECT_EQ(i32At(bytes, 48), 0x8000);
    EXPECT_EQ(i32At(bytes, 56), 0x20000);
    EXPECT_EQ(i32At(bytes, 60), 0x3333);
    EXPECT_EQ(i32At(bytes, 80), 0x900000);
    EXPECT_EQ(i32At(bytes, 84), 0x60000);
    EXPECT_EQ(i32At(bytes, 88), 0xC0000);
    EXPECT_EQ(i32At(bytes, 92), 0x1B00000);
    EXPECT_EQ(i16At(bytes, 96), 1);
    EXPECT_EQ(i16At(bytes, 100), 0);
    // A length byte of 2, the two characters, then a zero: the same length-prefixed shape that
    // setFillText writes.
    EXPECT_EQ(std::string(bytes.begin() + 102, bytes.begin() + 106), std::string("\x02--\0", 4));
    EXPECT_EQ(bytes[960], 1);        // "Wrap text"
    EXPECT_EQ(i16At(bytes, 972), 9); // Tab
    EXPECT_EQ(i16At(bytes, 974), 1); // "Center"
    EXPECT_EQ(i32At(bytes, 980), 1);
    EXPECT_EQ(i32At(bytes, 984), 1);
    // ASSERT stops at the first nonzero reserved byte, so a bad block gives one failure rather
    // than one per byte.
    for (size_t offset = 988; offset < bytes.size(); ++offset)
        ASSERT_EQ(bytes[offset], 0) << "reserved byte " << offset;
}

// change edits a copy of the factory record; taken says whether tableSettingsFromBytes must accept
// the bytes that result.
struct StoredCase {
    const char* name;
    std::function<void(TableSettings&)> change;
    bool taken;
};

class StoredRecordTest : public ::testing::TestWithParam<StoredCase> {};

// Only one field changes per case, so each case tests a single rule of the reader.
TEST_P(StoredRecordTest, OnlyARecordTheDialogCanShowIsTaken)
{
    TableSettings stored = defaultTableSettings();
    GetParam().change(stored);
    const std::vector<uint8_t> bytes = bytesOf(stored);
    EXPECT_EQ(tableSettingsFromBytes(bytes.data(), bytes.size()).has_value(), GetParam().taken);
}

// The fill-text cases bound the length byte: 254 characters are taken and a length byte of 255 is
// refused, while a length of 2 with a non-zero byte at index 3 is refused because the zero after
// the text is gone.
INSTANTIATE_TEST_SUITE_P(Fields, StoredRecordTest,
    ::testing::Values(
        StoredCase{"Factory", [](TableSettings&) {}, true},
        StoredCase{"EachDelimiter", [](TableSettings& s) { s.delimiter = DelimiterPipe; }, true},
        StoredCase{"UnknownDelimiter", [](TableSettings& s) { s.delimiter = 7; }, false},
        StoredCase{"DefaultTabTypePastComma", [](TableSettings& s) { s.defaultTabType = 5; }, false},
        StoredCase{"CustomTabTypeNegative", [](TableSettings& s) { s.customTabTypes[99] = -1; }, false},
        StoredCase{"AlignmentPastBottom", [](TableSettings& s) { s.verticalAlign = 3; }, false},
        StoredCase{"ColumnModeTwo", [](TableSettings& s) { s.columnMode = 2; }, false},
        StoredCase{"TableTypeTwo", [](TableSettings& s) { s.tableType = 2; }, false},
        StoredCase{"FillTextWithoutItsEnd", [](TableSettings& s) { s.fillText[0] = 2; s.fillText[3] = 'x'; }, false},
        StoredCase{"LongestFillText", [](TableSettings& s) { setFillText(s, std::string(254, 'z')); }, true},
        StoredCase{"FillTextTooLong", [](TableSettings& s) { s.fillText[0] = 255; }, false},
        // The fitting the radios do not know is kept: it reads as "Size Type to fit".
        StoredCase{"UnknownFitting", [](TableSettings& s) { s.textFitting = 2; }, true}),
    [](const ::testing::TestParamInfo<StoredCase>& param) { return std::string(param.param.name); });

// The size must match exactly: one byte short, one byte over, and a null pointer with size zero
// are all refused.
TEST(StoredRecord, AWrongSizeIsRefusedAndCountsBelowOneAreRaised)
{
    const std::vector<uint8_t> bytes = bytesOf(defaultTableSettings());
    EXPECT_FALSE(tableSettingsFromBytes(bytes.data(), bytes.size() - 1));
    std::vector<uint8_t> longer = bytes;
    longer.push_back(0);
    EXPECT_FALSE(tableSettingsFromBytes(longer.data(), longer.size()));
    EXPECT_FALSE(tableSettingsFromBytes(nullptr, 0));

    // Low stripe counts are not refused but raised: 0 and -5 both come back as 1.
    TableSettings stored = defaultTableSettings();
    stored.stripe1Count = 0;
    stored.stripe2Count = -5;
    const std::vector<uint8_t> counted = bytesOf(stored);
    const std::optional<TableSettings> taken = tableSettingsFromBytes(counted.data(), counted.size());
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->stripe1Count, 1);
    EXPECT_EQ(taken->stripe2Count, 1);
}

// The column mode and the first custom width are set before the long write, so any spill past the
// fill-text field would show in them.
TEST(FillText, ALongEntryIsCutAt254AndNothingPastTheFieldChanges)
{
    TableSettings settings = defaultTableSettings();
    settings.columnMode = ColumnsCustom;
    settings.customWidths[0] = 0x123456;
    setFillText(settings, std::string(1000, 'z'));
    // 1000 characters are cut to 254 and the length byte says 254, while byte 255 stays zero after
    // the text.
    EXPECT_EQ(settings.fillText[0], 254);
    EXPECT_EQ(fillText(settings), std::string(254, 'z'));
    EXPECT_EQ(settings.fillText[255], 0);
    EXPECT_EQ(settings.columnMode, ColumnsCustom);
    EXPECT_EQ(settings.customWidths[0], 0x123456);

    // Short texts written after a long one read back exactly, so the length byte alone decides the
    // text and leftover characters are ignored.
    setFillText(settings, "");
    EXPECT_EQ(fillText(settings), "");
    setFillText(settings, "n/a");
    EXPECT_EQ(fillText(settings), "n/a");
}

} // namespace
} // namespace cellora
