// The mouse in the layout window, the screen's pixels and the small toolbox services, through the
// operations a plug-in calls.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "host/host_context.h"
#include "host/model/colours/colour_table.h"
#include "host/model/composer/font_metrics.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_text.h"
#include "host/tests/item_fixture.h"
#include "win32/standin.h"
#include "win32/windows.h"
#include "xtapi/ops/input.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/text_objects.h"
#include "xtapi/ops/toolbox.h"

namespace host_tests {
namespace {

using namespace xt::op;
using namespace host::model::testdoc;

class InputOpsTest : public ItemTest {};

/// The layout window shows the spread from screen pixel (100, 100), one point a pixel.
TEST_F(InputOpsTest, AScreenPointBecomesAPointOfTheLayoutWindow)
{
    int16_t point[2] = {244, 172}; // vertical, horizontal
    ASSERT_EQ(hostOp<ToolboxOp1941>()(point), 0);
    EXPECT_EQ(point[0], 144);
    EXPECT_EQ(point[1], 72);
    EXPECT_NE(hostOp<ToolboxOp1941>()(nullptr), 0);

    void* record = nullptr;
    ASSERT_EQ(hostOp<XaqOp141>()(&record), 0);
    void* again = nullptr;
    hostOp<XaqOp141>()(&again);
    EXPECT_EQ(record, again) << "one record, which the host and a tracking plug-in share";
    xt::writeAt<uint32_t>(record, 0x00900048, 20);
    EXPECT_EQ(xt::readAt<uint32_t>(host::context().mouseEvent().data(), 20), 0x00900048u);

    const xt::WindowRef window = items().windowRef();
    EXPECT_EQ(hostOp<XsqOp1303>()(window), 0);
    EXPECT_NE(hostOp<XsqOp1303>()(window + 999), 0);
}

/// GetPixel on the screen reads the page as drawn: the pasteboard, the paper, a box's background and
/// its frame, the frontmost item winning; a box without a background lets the paper show.
TEST_F(InputOpsTest, TheScreenShowsTheCurrentSpreadAsItIsDrawn)
{
    host::model::Layout& doc = layout();
    const int16_t red = doc.colours().findByName("Red")->id();
    const int16_t blue = doc.colours().findByName("Blue")->id();
    host::model::Item& back = addBox(doc, 0, rect(100, 100, 200, 200));
    back.setBackground({red, xt::kFixedOne});
    back.setWeight(0);
    host::model::Item& front = addBox(doc, 0, rect(150, 150, 250, 250));
    front.setBackground({blue, xt::kFixedOne / 2});
    front.setWeight(pt(4));
    front.setFrame({xt::kBlackColour, xt::kFixedOne});
    addBox(doc, 0, rect(300, 300, 350, 350)).setBackground({xt::kNoColour, 0});

    HDC screen = GetDC(nullptr);
    const auto at = [&](double x, double y) { return GetPixel(screen, 100 + static_cast<int>(x), 100 + static_cast<int>(y)); };
    EXPECT_EQ(at(-20, 10), 0xE6E6E6u) << "pasteboard";
    EXPECT_EQ(at(10, 10), RGB(255, 255, 255)) << "paper";
    EXPECT_EQ(at(120, 120), RGB(255, 0, 0)) << "the red box";
    EXPECT_EQ(at(180, 180), RGB(128, 128, 255)) << "the blue box at half shade, in front of the red one";
    EXPECT_EQ(at(151, 200), RGB(0, 0, 0)) << "the blue box's frame";
    EXPECT_EQ(at(320, 320), RGB(255, 255, 255)) << "a box without a background";
    EXPECT_EQ(GetPixel(reinterpret_cast<HDC>(0x1234), 0, 0), CLR_INVALID) << "no such device context";

    host::model::makeCurrent(doc, {host::model::PageList::Document, 1});
    EXPECT_EQ(at(120, 120), RGB(255, 255, 255)) << "the window shows page 2 now";
    ReleaseDC(nullptr, screen);
}

/// At the view's scale the screen shows the spread larger or smaller, and a screen point still turns into
/// the spread's own points, so that a hit test finds the item drawn under the cursor.
TEST_F(InputOpsTest, TheScreenFollowsTheViewsScale)
{
    host::model::Layout& doc = layout();
    addBox(doc, 0, rect(100, 100, 200, 200)).setBackground({doc.colours().findByName("Red")->id(), xt::kFixedOne});
    doc.view().setScale(2 * xt::kFixedOne);
    HDC screen = GetDC(nullptr);
    EXPECT_EQ(GetPixel(screen, 100 + 2 * 150, 100 + 2 * 150), RGB(255, 0, 0)) << "the box at twice its size";
    EXPECT_EQ(GetPixel(screen, 100 + 150, 100 + 150), RGB(255, 255, 255)) << "where the box would be at 100 %";
    int16_t point[2] = {100 + 2 * 150, 100 + 2 * 151}; // vertical, horizontal
    ASSERT_EQ(hostOp<ToolboxOp1941>()(point), 0);
    EXPECT_EQ(point[0], 150);
    EXPECT_EQ(point[1], 151);
    doc.view().setScale(xt::kFixedOne / 2);
    EXPECT_EQ(GetPixel(screen, 100 + 75, 100 + 75), RGB(255, 0, 0)) << "at half size";
    ReleaseDC(nullptr, screen);
}

/// What a user sees is sampled: text in its colour over the box, an oval's corners letting the paper
/// through, a turned box where it is turned to, a line along its length, and a picture's own pixels.
TEST_F(InputOpsTest, TheScreenShowsTextShapesLinesAndPictures)
{
    host::model::Layout& doc = layout();
    const int16_t red = doc.colours().findByName("Red")->id();
    const int16_t blue = doc.colours().findByName("Blue")->id();
    HDC screen = GetDC(nullptr);
    const auto at = [&](double x, double y) { return GetPixel(screen, 100 + static_cast<int>(x), 100 + static_cast<int>(y)); };

    host::model::Item& text = addTextBox(doc, 0, rect(20, 20, 80, 300));
    text.setBackground({blue, xt::kFixedOne});
    text.setWeight(0);
    setText(doc, text.ref(), "MMMM     ");
    setType(doc, text.ref(), host::model::kMonoFont, pt(24));
    host::model::storyOfTextBox(doc, text.ref())->setCharacterValue({0, 9}, xt::kCharColour, red);
    int redAlongTheLine = 0;
    int blueBeyondTheWord = 0;
    for (int y = 20; y < 80; ++y) {
        redAlongTheLine += at(30, y) == RGB(255, 0, 0);
        blueBeyondTheWord += at(250, y) == RGB(0, 0, 255);
    }
    EXPECT_GT(redAlongTheLine, 5) << "the first M's stroke";
    EXPECT_EQ(blueBeyondTheWord, 60) << "spaces show the box";

    addBox(doc, 0, rect(100, 20, 200, 120), xt::BoxKind::Plain, xt::shape::kOval).setBackground({red, xt::kFixedOne});
    EXPECT_EQ(at(70, 150), RGB(255, 0, 0)) << "the oval's middle";
    EXPECT_EQ(at(22, 102), RGB(255, 255, 255)) << "its corner";

    host::model::Item& turned = addBox(doc, 0, rect(300, 100, 320, 300));
    turned.setBackground({blue, xt::kFixedOne});
    turned.setAngle(90 * xt::kFixedOne);
    EXPECT_EQ(at(200, 230), RGB(0, 0, 255)) << "turned upright about its centre";
    EXPECT_EQ(at(120, 310), RGB(255, 255, 255)) << "no longer lying flat";
    // Counter-clockwise on the page, whose vertical axis points down: a third of a right angle lifts the
    // right end (to about 287, 260) and lowers the left.
    turned.setAngle(30 * xt::kFixedOne);
    EXPECT_EQ(at(280, 264), RGB(0, 0, 255));
    EXPECT_EQ(at(280, 356), RGB(255, 255, 255)) << "turned the other way it would lie here";

    host::model::Item& line = addLine(doc, 0, point(400, 20), point(400, 300));
    line.setWeight(pt(4));
    line.setFrame({red, xt::kFixedOne});
    EXPECT_EQ(at(150, 401), RGB(255, 0, 0));
    EXPECT_EQ(at(150, 405), RGB(255, 255, 255));

    // A 2 x 1 picture: one opaque dark pixel, one see-through; the box's background shows through the second.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "input-ops-test-picture.png";
    const uint8_t png[] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44, 0x52, 0x00,
        0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x03, 0x00, 0x00, 0x00, 0xC3, 0xFC, 0x8F, 0xB8, 0x00, 0x00, 0x00, 0x06,
        0x50, 0x4C, 0x54, 0x45, 0x0A, 0x14, 0x1E, 0xFA, 0xF0, 0xE6, 0xC4, 0xDC, 0xDB, 0xB1, 0x00, 0x00, 0x00, 0x02, 0x74, 0x52,
        0x4E, 0x53, 0xFF, 0x00, 0xE5, 0xB7, 0x30, 0x4A, 0x00, 0x00, 0x00, 0x0B, 0x49, 0x44, 0x41, 0x54, 0x78, 0xDA, 0x63, 0x60,
        0x60, 0x04, 0x00, 0x00, 0x04, 0x00, 0x02, 0x2C, 0xDE, 0x48, 0xAD, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE,
        0x42, 0x60, 0x82};
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png), sizeof png);
    }
    host::model::Item& picture = addPictureBox(doc, 0, rect(500, 20, 520, 60));
    picture.setBackground({blue, xt::kFixedOne});
    picture.setPictureFile({file.string(), {pt(2), pt(1)}});
    EXPECT_EQ(at(20.5, 500.5), RGB(10, 20, 30)) << "the picture's first pixel";
    EXPECT_EQ(at(21.5, 500.5), RGB(0, 0, 255)) << "see-through: the box behind";
    EXPECT_EQ(at(40, 510), RGB(0, 0, 255)) << "past the picture's edge";
    std::filesystem::remove(file);
    EXPECT_EQ(at(20.5, 500.5), RGB(128, 128, 128)) << "a picture whose file is gone shows grey";
    ReleaseDC(nullptr, screen);
}

TEST_F(InputOpsTest, ToolboxServices)
{
    char* block = hostOp<ToolboxOp1871>()(0x8000);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block[0x7FFF], 0);
    hostOp<DisposePointer>()(block);

    struct NumberCase {
        const char* text;
        int32_t expected;
    };
    const NumberCase kNumbers[] = {{"12", 12}, {"  7 pages", 7}, {"-3", -3}, {"", 0}, {"x1", 0}, {"99999999999", 0}};
    for (const NumberCase& c : kNumbers) {
        xt::TextObject text = hostOp<NewTextObject>()(c.text, 0, static_cast<int32_t>(std::strlen(c.text)));
        EXPECT_EQ(hostOp<ToolboxOp5034>()(text), c.expected) << c.text;
        hostOp<DisposeTextObject>()(text);
    }

    int32_t saved = -1;
    ASSERT_EQ(hostOp<ToolboxOp2203>()(&saved), 0);
    EXPECT_EQ(hostOp<ToolboxOp2847>()(5), 0);
    int32_t now = 0;
    hostOp<ToolboxOp2203>()(&now);
    EXPECT_EQ(now, 5);
    hostOp<ToolboxOp2847>()(saved);
    hostOp<ToolboxOp2203>()(&now);
    EXPECT_EQ(now, saved) << "the state is given back";
}

/// The mouse button query polls the same timeline as GetAsyncKeyState.
TEST_F(InputOpsTest, TheButtonQueryPollsTheMouseTimeline)
{
    win32::queueKeyChange(VK_LBUTTON, true, 1);
    win32::queueKeyChange(VK_LBUTTON, false, 2);
    EXPECT_EQ(hostOp<ToolboxOp2062>()(), 0);
    EXPECT_NE(hostOp<ToolboxOp2062>()(), 0);
    EXPECT_LT(GetAsyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(hostOp<ToolboxOp2062>()(), 0);
}

} // namespace
} // namespace host_tests
