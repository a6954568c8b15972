// The ListSettings record: its factory values, and what a stored record must pass before use.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "dotwise/settings/list_settings.h"
#include "dotwise/settings/palette_prefs.h"

namespace dotwise {
namespace {

// Pins the factory record. Indents are counted in Fixed units of kFixedOne per point, so level 1's
// left indent is 36 pt and level 4's right indent is 144 pt. The lead and gap are compared as raw
// Fixed values, and all 159 reserved bytes must be zero.
TEST(ListSettingsTest, FactoryValues)
{
    const ListSettings settings = defaultListSettings();
    EXPECT_EQ(settings.leftIndent[1], 36 * xt::kFixedOne);
    EXPECT_EQ(settings.rightIndent[4], 144 * xt::kFixedOne);
    EXPECT_EQ(settings.gapKind, GapTab);
    EXPECT_EQ(settings.leadAmount, 0xC0000);
    EXPECT_EQ(settings.gapAmount, 0x90000);
    EXPECT_STREQ(settings.bulletFont, "Same font");
    EXPECT_EQ(settings.bulletChar, 0x2022);
    EXPECT_EQ(settings.numberType[1], NumberDecimalPoint);
    EXPECT_EQ(settings.numberType[2], NumberLowerLetterPoint);
    EXPECT_EQ(settings.numberType[4], NumberLowerRoman);
    EXPECT_EQ(settings.levelStyleId[3], kNoStyle);
    EXPECT_EQ(settings.bulletStyleId, kNoStyle);
    EXPECT_EQ(settings.hangIndents, 1);
    EXPECT_EQ(settings.boldMarkers, 0);
    EXPECT_EQ(settings.autoIndent, 1);
    const std::vector<uint8_t> reserved(std::begin(settings.reserved305), std::end(settings.reserved305));
    EXPECT_EQ(reserved, std::vector<uint8_t>(159, 0));
}

// A record changed in several fields, names and style ids included, goes through
// listSettingsFromBytes at its exact size. It must come back identical under a memcmp over the
// whole struct.
TEST(ListSettingsTest, BytesOfAWholeRecordRoundTrip)
{
    ListSettings stored = defaultListSettings();
    stored.gapKind = GapEnSpace;
    stored.numberType[3] = NumberUpperRoman;
    std::snprintf(stored.levelStyleName[2], kNameSize, "%s", "Body List");
    stored.levelStyleId[2] = 4;
    ListSettings read{};
    ASSERT_TRUE(listSettingsFromBytes(&stored, sizeof stored, read));
    EXPECT_EQ(std::memcmp(&read, &stored, sizeof stored), 0);
}

// One byte short is enough to refuse. The GapSpace marker put into read beforehand proves that a
// refused read leaves the target untouched.
TEST(ListSettingsTest, AShortRecordIsRefused)
{
    const ListSettings stored = defaultListSettings();
    ListSettings read = defaultListSettings();
    read.gapKind = GapSpace;
    EXPECT_FALSE(listSettingsFromBytes(&stored, sizeof stored - 1, read));
    EXPECT_EQ(read.gapKind, GapSpace);
}

// A number type of 9 fails the check even at full size. Nothing is copied, not even the fields
// that would pass: read keeps both its marker gap kind and its own default number type.
TEST(ListSettingsTest, ARecordTheDialogCouldNotHaveWrittenIsRefusedWhole)
{
    ListSettings stored = defaultListSettings();
    stored.numberType[1] = 9;
    ListSettings read = defaultListSettings();
    read.gapKind = GapSpace;
    EXPECT_FALSE(listSettingsFromBytes(&stored, sizeof stored, read));
    EXPECT_EQ(read.gapKind, GapSpace);
    EXPECT_EQ(read.numberType[1], NumberDecimalPoint);
}

// Probes each limit at its edge. kLargestAmount passes and one more fails, a zero indent passes,
// and bullets 0xFFFF and ' ' pass while 31 fails. A name written into all but its last byte also
// passes.
TEST(ListSettingsTest, TheDialogsLimitsAreTakenAndNothingBeyond)
{
    ListSettings s = defaultListSettings();
    s.leftIndent[4] = kLargestAmount;
    s.rightIndent[0] = 0;
    s.gapAmount = kLargestAmount;
    s.bulletChar = 0xFFFF;
    s.bulletStyleId = kNoStyle;
    std::memset(s.levelStyleName[4], 'x', kNameSize - 1);
    EXPECT_TRUE(keepsDialogBounds(s));
    s.leftIndent[4] = kLargestAmount + 1;
    EXPECT_FALSE(keepsDialogBounds(s));
    s.leftIndent[4] = kLargestAmount;
    s.bulletChar = 31;
    EXPECT_FALSE(keepsDialogBounds(s));
    s.bulletChar = ' ';
    EXPECT_TRUE(keepsDialogBounds(s));
}

// A 7-byte buffer is refused and prefs keeps its default x of 72. The 9-byte buffer is taken: x
// 10, y 20, and a stored 5 reads back as shown 1.
TEST(PalettePrefsTest, OnlyAWholeRecordIsTaken)
{
    const unsigned char bytes[9] = {10, 0, 20, 0, 5, 0, 0, 0, 99};
    PalettePrefs prefs = defaultPalettePrefs();
    EXPECT_FALSE(palettePrefsFromBytes(bytes, 7, prefs));
    EXPECT_EQ(prefs.x, 72);
    ASSERT_TRUE(palettePrefsFromBytes(bytes, 9, prefs));
    EXPECT_EQ(prefs.x, 10);
    EXPECT_EQ(prefs.y, 20);
    EXPECT_EQ(prefs.shown, 1);
}

} // namespace
} // namespace dotwise
