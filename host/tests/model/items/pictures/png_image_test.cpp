// The PNG reader behind the screen's picture pixels: each filter and block kind undone, palettes with
// see-through entries, 16-bit and interlaced files, and files it refuses whole.
#include "host/model/items/pictures/png_image.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace host::model {
namespace {

// Turns each pair of hex digits into a byte. A lone last digit is skipped by the i + 1 bound, and
// a pair that is not hex makes std::stoi throw.
std::vector<uint8_t> fromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// at points to the pixel's four bytes, read here as red, green, blue and alpha. The expected
// values below bear this out, with alpha 255 for opaque and 0 for see-through.
std::array<uint8_t, 4> pixel(const PngImage& image, uint32_t x, uint32_t y)
{
    const uint8_t* p = image.at(x, y);
    return {p[0], p[1], p[2], p[3]};
}

/// 3 x 2 RGB, the first row filtered Sub, the second Paeth, in one fixed-Huffman block.
const std::vector<uint8_t> kFiltered = fromHex(
    "89504e470d0a1a0a0000000d49484452000000030000000208020000001216f14d0000001d4944415478da633cc1251276494424611f8bf9"
    "d7378f185e3f3cc200004ed208e4830b4e1d0000000049454e44ae426082");

/// 2 x 1 palette image; entry 1 is fully see-through.
const std::vector<uint8_t> kPalette = fromHex(
    "89504e470d0a1a0a0000000d4948445200000002000000010803000000c3fc8fb800000006504c54450a141efaf0e6c4dcdbb10000000274"
    "524e53ff00e5b7304a0000000b4944415478da6360600400000400022cde48ad0000000049454e44ae426082");

/// 24 x 12 RGB whose data needs a dynamic Huffman block.
const std::vector<uint8_t> kDynamic = fromHex(
    "89504e470d0a1a0a0000000d49484452000000180000000c0802000000f752ea22000002464944415478da35924b48966110859fd4bc8c9666a359ca"
    "a02525a26117cc40b0a444e882818158906444818814916d6408a388a020886a654110b569d122885ac6eca2d6ae6bdf3e68beefcfcdcb7b3b33e79c"
    "39180408e44673e3c551372ef32895572f2e6de367ae5afe0cff0f2c9f7d937995512d5ea36c56af0dea847aa3215c8446f326618bf956f366a325d8"
    "a6b406db1555dac2db831d95c255ea35e6b5e6f54a229b94ad5a005a0d15f25f87b14bbc2bdcc2bbc57707bdca5ef53ea5df1810f65708570bc9a2c1"
    "68ca9e92dd3cfb24b85331a32761c23ea35f1814868c43c6b07154190dc6d4c78d9385da2015d54756a1a560eb1d4a97169d7b8d3ef101f521f5c3c6"
    "4878228f29279449f5d3ea53c6b432235c2ca4a52f8228cd59c57c67c1c2f704497b3038281c293b1f17268253c294725e980d2e895f31ae9b2f0637"
    "29a796ba9ac2d3910e75139248bf32a40cab8f2ae3e193ca59f5e928f073c6556141b811be2cbe62ac0a0fcb91536785bb6dea5dc9453dfd3b9042d4"
    "c7928570a6e47fc1b81c45ff25e3b6b022dc331e294f8d97caab220b46bdd0227408dda928180a1f29bd98b414e233c69c724d580a96050f1e284fc4"
    "9f2b6be66f850fc6a74aba1a32174aa779aff8604e44492e93c2b952cbbcb1a0dcd254e1f7b384f222782dbc173e0a5f8c6fe1df2b1995cc4b90eef4"
    "95eea62f133991f0d9d2ce456559b95b0a7916ac05efb244f0d53cc27f0aebc6af529a378ab79bf76811ad9c51e6227d4945f3514ce48eb21afe38d2"
    "0b7f639e423e270be347b0aefc36fe187fff01fdbcb0bf1b0bd2a10000000049454e44ae426082");

/// 2 x 1 RGB at 16 bits a sample, without gamma information.
const std::vector<uint8_t> kSixteenBit = fromHex(
    "89504e470d0a1a0a0000000d49484452000000020000000110020000002bd0349e000000154944415478da6310126a68f8ff9f81c1c6e6c4"
    "09001e18052b0e58aba20000000049454e44ae426082");

/// 3 x 3 RGB, interlaced; the pixel at (x, y) is (10x, 10y, 200).
const std::vector<uint8_t> kInterlaced = fromHex(
    "89504e470d0a1a0a0000000d4948445200000003000000030802000001ae4d127e000000224944415478da0dc6a11100000c8340343afbcf"
    "c358ade01e20f6b1b6f0d717d3660773f307bddeaaa56a0000000049454e44ae426082");

TEST(PngImageTest, FiltersAndBlocksAreUndone)
{
    // decodePng gives an empty result on failure, so each ASSERT_TRUE guards the dereferences
    // after it.
    const auto image = decodePng(kFiltered);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3u);
    EXPECT_EQ(image->height, 2u);
    EXPECT_EQ(pixel(*image, 0, 0), (std::array<uint8_t, 4>{200, 10, 20, 255}));
    EXPECT_EQ(pixel(*image, 2, 0), (std::array<uint8_t, 4>{50, 60, 230, 255}));
    EXPECT_EQ(pixel(*image, 1, 1), (std::array<uint8_t, 4>{0, 255, 255, 255})) << "Paeth";

    const auto dynamic = decodePng(kDynamic);
    ASSERT_TRUE(dynamic);
    // Two corners and one inner pixel of the 24 by 12 image serve as spot checks of the whole
    // inflate and filter path.
    EXPECT_EQ(pixel(*dynamic, 0, 0), (std::array<uint8_t, 4>{30, 0, 0, 255}));
    EXPECT_EQ(pixel(*dynamic, 7, 5), (std::array<uint8_t, 4>{30, 128, 35, 255}));
    EXPECT_EQ(pixel(*dynamic, 23, 11), (std::array<uint8_t, 4>{30, 0, 253, 255}));
}

TEST(PngImageTest, SixteenBitAndInterlacedFilesShowAsAViewerShowsThem)
{
    const auto wide = decodePng(kSixteenBit);
    ASSERT_TRUE(wide);
    EXPECT_EQ(pixel(*wide, 0, 0), (std::array<uint8_t, 4>{0x12, 0x80, 0xFF, 255})) << "the high byte, as sRGB";
    EXPECT_EQ(pixel(*wide, 1, 0), (std::array<uint8_t, 4>{0x00, 0x3C, 0xC8, 255}));

    const auto interlaced = decodePng(kInterlaced);
    ASSERT_TRUE(interlaced);
    // All nine pixels are checked, so every interlace pass must be put back in its place.
    for (uint32_t y = 0; y < 3; ++y)
        for (uint32_t x = 0; x < 3; ++x)
            EXPECT_EQ(pixel(*interlaced, x, y), (std::array<uint8_t, 4>{uint8_t(10 * x), uint8_t(10 * y), 200, 255}))
                << x << "," << y;
}

TEST(PngImageTest, PaletteEntriesCarryTheirTransparency)
{
    const auto image = decodePng(kPalette);
    ASSERT_TRUE(image);
    EXPECT_EQ(pixel(*image, 0, 0), (std::array<uint8_t, 4>{10, 20, 30, 255}));
    // Palette entry 1 keeps its colour and takes alpha 0 from the transparency chunk.
    EXPECT_EQ(pixel(*image, 1, 0), (std::array<uint8_t, 4>{250, 240, 230, 0}));
}

/// The file with one byte of its header changed and the header's checksum made right again, so that only
/// what the header says is wrong.
std::vector<uint8_t> withHeaderByte(std::vector<uint8_t> bytes, size_t at, uint8_t value)
{
    bytes[at] = value;
    // CRC-32 as PNG uses it: start from all ones, take each byte low bit first against the
    // reflected polynomial, and invert at the end.
    uint32_t crc = 0xFFFFFFFFu;
    // Bytes 12 to 28 are the header chunk's type and its 13 data bytes, after the 8-byte signature
    // and 4-byte length. These are what the checksum covers.
    for (size_t i = 12; i < 29; ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    crc ^= 0xFFFFFFFFu;
    // The checksum follows the data at bytes 29 to 32, most significant byte first.
    for (size_t i = 0; i < 4; ++i)
        bytes[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    return bytes;
}

TEST(PngImageTest, DamagedFilesAreRefusedWhole)
{
    struct Row {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Row> rows;
    // An empty file, cuts inside the signature, inside the header chunk and just after it, and one
    // that drops the last 14 bytes, more than the 12-byte end chunk alone.
    for (size_t cut : {size_t{0}, size_t{7}, size_t{20}, size_t{45}, kFiltered.size() - 14})
        rows.push_back({"cut short", std::vector<uint8_t>(kFiltered.begin(), kFiltered.begin() + static_cast<long>(cut))});
    auto badDepth = kFiltered;
    // Byte 24 is the bit depth. 16 is a depth that RGB allows, so only the stale checksum can
    // refuse this file.
    badDepth[24] = 16;
    rows.push_back({"header changed, its checksum not", badDepth});
    // Byte 16 is the top byte of the big-endian width, so 0x7F there gives a width of at least
    // 0x7F000000.
    rows.push_back({"too large to decode", withHeaderByte(kFiltered, 16, 0x7F)}); // a width of two thousand million
    // Bytes 18 and 22 are the third bytes of width and height, so a width of 3 becomes 0x1003 and
    // a height of 2 becomes 0x1002.
    rows.push_back({"more pixels than the reader decodes", withHeaderByte(withHeaderByte(kFiltered, 18, 0x10), 22, 0x10)}); // 4099 x 4098
    // Byte 23, the low byte of the height, goes from 2 to 3 while the data still holds two rows.
    rows.push_back({"fewer rows than the header says", withHeaderByte(kFiltered, 23, 3)});
    rows.push_back({"a depth no PNG has", withHeaderByte(kFiltered, 24, 5)});
    auto badData = kFiltered;
    // Byte 45 lies past the signature and header chunk, which end at byte 33. All its bits are
    // flipped.
    badData[45] ^= 0xFF;
    rows.push_back({"image data damaged", badData});
    auto noPng = kFiltered;
    // Only the second signature byte changes and the chunks stay whole, so only the signature
    // check can refuse this file.
    noPng[1] = 'Q';
    rows.push_back({"no PNG signature", noPng});
    for (const Row& row : rows)
        EXPECT_FALSE(decodePng(row.bytes)) << row.what;
}

} // namespace
} // namespace host::model
