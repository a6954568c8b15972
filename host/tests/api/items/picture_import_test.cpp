// A picture box filled from an image file (ImportPicture): the picture's size read from each format's
// header, the box placing it at 100 % from its top left, and the files and boxes it refuses.
#include <fstream>
#include <string>

#include "host/model/items/pictures/picture_file.h"
#include "host/tests/item_fixture.h"
#include "xtapi/ops/picture_import.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
using namespace std::string_literals;

std::string png(uint32_t width, uint32_t height)
{
    // The s suffix makes each byte literal a std::string that keeps its embedded zero bytes; a
    // plain literal would end at the first zero byte and the data would be cut short.
    std::string bytes = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s;
    // Each side is appended as four bytes, most significant first (shifts 24, 16, 8 and 0, each
    // masked to one byte), so png(120, 60) writes 0 0 0 120 and then 0 0 0 60.
    for (uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>(side >> shift & 0xFF);
    return bytes + "\x08\x06\0\0\0"s;
}

const std::string kGif = "GIF89a\x28\0\x1E\0\xF7\0\0"s;                       // 40 x 30
const std::string kJpeg = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\x01\x01\0\0\x01\0\x01\0\0"s  // an APP0 segment first
                          "\xFF\xC0\0\x11\x08\0\x32\0\x64\x03\x01\x22\0"s;            // 100 x 50
const std::string kTiff = "II*\0\x08\0\0\0\x02\0"s
                          "\0\x01\x03\0\x01\0\0\0\x32\0\0\0"s   // width, a SHORT: 50
                          "\x01\x01\x04\0\x01\0\0\0\x46\0\0\0"s; // height, a LONG: 70
const std::string kEps = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: (atend)\n%%BoundingBox: 10 20 154 92\n"s;

// Builds an expected PictureSize from plain numbers through the fixture's pt conversion, in the
// form readPictureSize returns.
host::model::PictureSize size(double width, double height)
{
    return {pt(width), pt(height)};
}

TEST(PictureSizeTest, EachFormatGivesItsSizeAndDamagedHeadsAreRefused)
{
    struct Case {
        const char* what;
        std::string bytes;
        // Holds either the size a good file must give or the exact refusal text; the whole variant
        // is compared with readPictureSize's result, so a wrong message fails a case just as a
        // wrong size does.
        std::variant<host::model::PictureSize, std::string> size;
    };
    // The EPS size is the spread of the second BoundingBox line, 154 − 10 by 92 − 20. "PNG cut
    // short" keeps 20 of png's 29 bytes (16 before the sizes, 8 of sizes, 5 after), so it stops
    // inside the width. The JPEG cut drops the last 8 bytes, all of them within kJpeg's final
    // literal.
    const Case cases[] = {
        {"PNG", png(120, 60), size(120, 60)},
        {"GIF", kGif, size(40, 30)},
        {"JPEG after an APP0 segment", kJpeg, size(100, 50)},
        {"TIFF", kTiff, size(50, 70)},
        {"EPS whose box comes after (atend)", kEps, size(144, 72)},
        {"PNG of no width", png(0, 60), "the PNG picture gives no usable size"},
        {"PNG cut short", png(120, 60).substr(0, 20), "the PNG file has no image header"},
        {"JPEG cut in its frame header", kJpeg.substr(0, kJpeg.size() - 8), "the JPEG file's frame header is cut short"},
        {"JPEG with a zero segment length", "\xFF\xD8\xFF\xE0\0\0\0\0"s, "the JPEG file is damaged before its frame header"},
        {"TIFF whose directory lies beyond the file", "II*\0\xFF\xFF\0\0"s, "the TIFF file's first directory lies beyond its head"},
        {"TIFF with too many entries", "II*\0\x08\0\0\0\xFF\xFF"s, "the TIFF file's first directory is cut short"},
        {"EPS without a box", "%!PS-Adobe-3.0\n"s, "the EPS file has no bounding box in its first bytes"},
        {"text", "hello", "the file holds no PNG, JPEG, GIF, TIFF or EPS picture"},
        {"nothing", "", "the file holds no PNG, JPEG, GIF, TIFF or EPS picture"},
    };
    for (const Case& c : cases) {
        // The byte view is built from pointer and length, so zero bytes inside c.bytes are counted
        // and the empty case passes a length of zero.
        const auto* bytes = reinterpret_cast<const uint8_t*>(c.bytes.data());
        EXPECT_EQ(host::model::readPictureSize({bytes, c.bytes.size()}), c.size) << c.what;
    }
}

class PictureImportTest : public ItemTest {
protected:
    std::string write(const std::string& name, const std::string& bytes)
    {
        // The temporary stream is closed at the end of this statement, so the whole file is
        // written before its path reaches ImportPicture; binary mode keeps the \r\n and \n bytes
        // in the test data from being translated.
        std::ofstream(sys(name), std::ios::binary) << bytes;
        return sys(name).string();
    }
};

TEST_F(PictureImportTest, APictureBoxShowsTheFilesPictureFromItsTopLeftAt100Percent)
{
    auto& box = addPictureBox(layout(), 0, rect(10, 10, 110, 210));
    // The box's picture fields with an offset, a scale and the colour changed, so the import below
    // must visibly put back the offset and scale while leaving the colour.
    xt::PictureFields moved = box.picture();
    moved.offsets[0] = pt(5);
    moved.scales[1] = pt(0.5);
    moved.colour = 5;
    box.setPicture(moved);
    const std::string logo = write("logo.png", png(120, 60));
    // ImportPicture returns 0 on success; the second argument is the volume, and an unknown one
    // (3) is refused in the next test.
    ASSERT_EQ(hostOp<xt::op::ImportPicture>()(box.ref(), 0, 0, logo.c_str()), 0);
    ASSERT_NE(box.pictureFile(), nullptr);
    EXPECT_EQ(*box.pictureFile(), (host::model::PictureFile{logo, size(120, 60)}));
    // Importing resets the offset to 0 and the scale to kFixedOne, which places the picture at 100
    // % from the box's top left.
    EXPECT_EQ(box.picture().offsets[0], 0);
    EXPECT_EQ(box.picture().scales[1], xt::kFixedOne);

    // Another file replaces the picture; the box's own fields stay.
    const std::string bar = write("bar.eps", kEps);
    ASSERT_EQ(hostOp<xt::op::ImportPicture>()(box.ref(), 0, 0, bar.c_str()), 0);
    EXPECT_EQ(box.pictureFile()->size, size(144, 72));
    EXPECT_EQ(box.picture().colour, 5) << "the colour the picture is printed in stays";
}

TEST_F(PictureImportTest, WhatCannotBeShownIsRefusedAndTheBoxKeepsItsPicture)
{
    auto& box = addPictureBox(layout(), 0, rect(10, 10, 110, 210));
    const std::string logo = write("logo.gif", kGif);
    // The box gets a picture first, so each refused call below can be checked to leave that
    // picture in place.
    ASSERT_EQ(hostOp<xt::op::ImportPicture>()(box.ref(), 0, 0, logo.c_str()), 0);
    // Made with addBox rather than addPictureBox, so it stands for an item that cannot take a
    // picture.
    const int32_t plain = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    auto& locked = addPictureBox(layout(), 0, rect(200, 0, 300, 100));
    locked.setLocked(true);
    const std::string notes = write("notes.txt", "no picture here");
    struct Case {
        const char* what;
        int32_t item;
        int16_t volume;
        std::string path;
    };
    const Case cases[] = {
        {"a file with no picture", box.ref(), 0, notes},
        {"a missing file", box.ref(), 0, sys("gone.png").string()},
        {"a volume the host does not know", box.ref(), 3, logo},
        {"a box that is not a picture box", plain, 0, logo},
        {"a locked box", locked.ref(), 0, logo},
        {"no item", 9999, 0, logo},
    };
    // Each case differs from a good call in one thing only: the file, the volume, the item, or the
    // state of the box.
    for (const Case& c : cases)
        EXPECT_NE(hostOp<xt::op::ImportPicture>()(c.item, c.volume, 0, c.path.c_str()), 0) << c.what;
    // A null path is refused too; it is kept out of the table because Case holds its path as a
    // std::string.
    EXPECT_NE(hostOp<xt::op::ImportPicture>()(box.ref(), 0, 0, nullptr), 0);
    EXPECT_EQ(box.pictureFile()->path, logo) << "the box keeps the picture it had";
    // The locked box was never given a picture, and its refusal leaves it with none.
    EXPECT_EQ(locked.pictureFile(), nullptr);
}

} // namespace
} // namespace host_tests
