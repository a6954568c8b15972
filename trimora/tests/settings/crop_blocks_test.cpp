// The CropSet's defaults and the blocks Trimora keeps in documents, as bytes: written, read back,
// converted from older sizes and refused at sizes that hold no block.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "trimora/settings/crop_blocks.h"

namespace trimora {
namespace {

constexpr Fixed pt(double points)
{
    return static_cast<Fixed>(points * 65536);
}

CropSet defaults()
{
    CropSet c;
    std::memset(&c, 0xAB, sizeof c);
    SetDefaultCropSet(c);
    return c;
}

TEST(CropSetTest, DefaultsAreTheBuiltInOnesOverZeroedBytes)
{
    const CropSet c = defaults();
    EXPECT_EQ(textOf(c.name), "");
    EXPECT_EQ(c.trimCropMarks, 1);
    EXPECT_EQ(c.trimGuides, 1);
    EXPECT_EQ(c.safetyGuides, 1);
    EXPECT_EQ(c.bleedCropMarks, 0);
    EXPECT_EQ(c.trimWidth, pt(612));
    EXPECT_EQ(c.trimHeight, pt(792));
    EXPECT_EQ(c.safetyWidth, pt(504));
    EXPECT_EQ(c.safetyHeight, pt(720));
    EXPECT_EQ(c.bleedWidth, pt(9));
    EXPECT_EQ(c.markThickness, 0x4000);
    EXPECT_EQ(c.markLength, pt(27));
    EXPECT_EQ(c.horizontalCenter, 1);
    EXPECT_EQ(c.verticalCenter, 0);
    EXPECT_EQ(c.verticalFoldCount, 1);
    EXPECT_EQ(c.scaleUnit, ScaleFeet);
    EXPECT_EQ(c.scaleRealLength, 0x10000);
    EXPECT_EQ(c.cmykLegend, 1);
    EXPECT_EQ(c.regCorners, 1);
    EXPECT_EQ(textOf(c.labelFont), "Helvetica");
    for (const char* colour : {c.bleedColor, c.trimColor, c.safetyColor, c.foldColor, c.slugColor})
        EXPECT_STREQ(colour, "Registration");
    // Reserved bytes are cleared, not left as they were.
    EXPECT_EQ(c.reserved35, 0);
    EXPECT_EQ(c.reserved1494[1], 0);
}

TEST(CropSetBlockTest, ACurrentBlockRoundTripsWithItsStamp)
{
    CropSet c = defaults();
    setText(c.notes, "Job 42");
    c.trimWidth = pt(300);
    const CropSetBlock written = makeCropSetBlock(c, Stamp{1234567, 89});
    const auto read = readCropSetBlock(bytesOf(written));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->version, 4);
    EXPECT_EQ(read->stampTime, 1234567u);
    EXPECT_EQ(read->stampTicks, 89u);
    EXPECT_EQ(std::memcmp(&read->cropSet, &c, sizeof c), 0);
}

TEST(CropSetBlockTest, A984ByteBlockKeepsItsFirst968BytesAndTakesDefaultsAfter)
{
    CropSet old = defaults();
    old.trimWidth = pt(400);
    setText(old.logoFile, "logo.eps");
    std::vector<uint8_t> bytes(kCropSetBlock984Size, 0);
    std::memcpy(bytes.data() + 16, &old, kCropSet984Part);
    // The later fields hold whatever an older version left there.
    const auto read = readCropSetBlock(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cropSet.trimWidth, pt(400));
    EXPECT_STREQ(read->cropSet.logoFile, "logo.eps");
    EXPECT_STREQ(read->cropSet.slugColor, "Registration");
    EXPECT_STREQ(read->cropSet.labelFont, "Helvetica");
    EXPECT_EQ(read->cropSet.scaleUnit, ScaleFeet);
    EXPECT_EQ(read->cropSet.scalePageLength, pt(72));
    EXPECT_EQ(read->cropSet.cmykLegend, 1);
    // An older header holds no stamp of today's meaning.
    EXPECT_TRUE((Stamp{read->stampTime, read->stampTicks}.empty()));
}

TEST(CropSetBlockTest, TheOldest37ValueLayoutIsConvertedValueByValue)
{
    std::vector<Fixed> v(kOldCropSetValues, 0);
    v[0] = 0x10000;            // bleed crop marks on
    v[3] = pt(18);             // bleed width
    v[5] = 0xFFFF;             // a flag just short of 1.0 rounds to on
    v[8] = pt(500);            // trim width
    v[15] = 0x7FFF;            // just short of half rounds to off
    v[16] = pt(36);            // vertical position
    v[22] = pt(3);             // fold count, for both directions
    v[23] = pt(12);            // fold gutter, for both directions
    v[25] = 0x10000;           // registration marks
    v[34] = 0x10000;           // slug logo, the tenth flag of the run
    v[35] = 0x10000;           // add to current
    v[36] = 0x10000;           // horizontal folds
    std::vector<uint8_t> bytes(v.size() * 4, 0);
    std::memcpy(bytes.data(), v.data(), v.size() * 4);
    const auto read = readCropSetBlock(bytes);
    ASSERT_TRUE(read);
    const CropSet& c = read->cropSet;
    EXPECT_EQ(c.bleedCropMarks, 1);
    EXPECT_EQ(c.bleedWidth, pt(18));
    EXPECT_EQ(c.trimCropMarks, 1);
    EXPECT_EQ(c.trimWidth, pt(500));
    EXPECT_EQ(c.verticalCenter, 0);
    EXPECT_EQ(c.verticalPosition, pt(36));
    EXPECT_EQ(c.horizontalFoldCount, 3);
    EXPECT_EQ(c.verticalFoldCount, 3);
    EXPECT_EQ(c.verticalGutter, pt(12));
    EXPECT_EQ(c.registrationMarks, 1);
    EXPECT_EQ(c.slugLogo, 1);
    EXPECT_EQ(c.addToCurrent, 1);
    EXPECT_EQ(c.evenHorizontalFolds, 1);
    EXPECT_EQ(c.evenVerticalFolds, 0);
    EXPECT_STREQ(c.trimColor, "Registration");
    EXPECT_EQ(c.scaleUnit, 0);
    EXPECT_STREQ(c.labelFont, "");
    EXPECT_EQ(c.cmykLegend, 1);
    EXPECT_TRUE((Stamp{read->stampTime, read->stampTicks}.empty()));
}

TEST(CropSetBlockTest, OnlyTheThreeLayoutsTrimoraKnowsAreRead)
{
    const struct {
        size_t size;
        bool read;
    } cases[] = {
        {0, false},
        {kOldCropSetSize - 1, false},  // shorter than the oldest layout: never read past its end
        {kOldCropSetSize, true},       // the oldest layout, 37 values
        {kOldCropSetSize + 1, false},
        {kCropSetBlock984Size - 1, false},
        {kCropSetBlock984Size, true},
        {kCropSetBlock984Size + 1, false},
        {1000, false},  // a block cut short, or of a layout no version wrote: never read as garbage
        {kCropSetBlockSize - 1, false},
        {kCropSetBlockSize, true},
        {kCropSetBlockSize + 1, false},  // longer than any layout
    };
    for (const auto& c : cases) {
        const std::vector<uint8_t> bytes(c.size, 0);
        EXPECT_EQ(readCropSetBlock(bytes).has_value(), c.read) << c.size << " bytes";
    }
}

TEST(CropSetBlockTest, TextsReadFromABlockEndWithinTheirFields)
{
    CropSetBlock block = makeCropSetBlock(defaults(), Stamp{});
    std::memset(block.cropSet.labelFont, 'x', sizeof block.cropSet.labelFont);
    std::memset(block.cropSet.notes, 'y', sizeof block.cropSet.notes);
    const auto read = readCropSetBlock(bytesOf(block));
    ASSERT_TRUE(read);
    EXPECT_EQ(textOf(read->cropSet.labelFont).size(), kColourNameSize - 1);
    EXPECT_EQ(std::strlen(read->cropSet.notes), kNotesSize - 1);
}

TEST(MarkTagTest, ATagHoldsItsKindAndStampAndOnly28BytesAreATag)
{
    const MarkTag tag = makeMarkTag(MarkArrow + kBoxModeKind, Stamp{7, 8});
    const auto bytes = bytesOf(tag);
    ASSERT_EQ(bytes.size(), 28u);
    const auto read = readMarkTag(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, 6);
    EXPECT_EQ(read->stampTime, 7u);
    EXPECT_EQ(read->stampTicks, 8u);
    for (size_t i = 2; i < 20; ++i)
        EXPECT_EQ(bytes[i], 0) << "byte " << i;
    EXPECT_FALSE(readMarkTag(bytes.first(27)));
    const std::vector<uint8_t> longer(29, 0);
    EXPECT_FALSE(readMarkTag(longer));
}

} // namespace
} // namespace trimora
