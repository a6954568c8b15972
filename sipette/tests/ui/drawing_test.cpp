// What the dialogs and the sampling window draw: the hatched banner with the version text, bitmaps
// copied, and the swatches of the sampled colour.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/host_context.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/tests/sipette_fixture.h"
#include "win32/standin.h"

namespace sipette::testing {
namespace {

using Kind = win32::DrawnShape::Kind;

class DrawingTest : public SipetteTest {
protected:
    std::vector<win32::DrawnShape> drawnOnScreen(void (*draw)(const probe::ProbeApi&, HDC))
    {
        win32::clearWindowDrawing(nullptr);
        HDC screen = GetDC(nullptr);
        // As in a window callback: the plug-in's own resources are the current ones.
        host::loader::PluginRegistry::Scope scope(m_host->context().plugins(), m_host->context().plugins().modules().front().get());
        draw(*m_probe, screen);
        ReleaseDC(nullptr, screen);
        return win32::windowDrawing(nullptr);
    }
};

/// Nine hatched frames, each a pixel further in and a step lighter, then the version text 8 pixels
/// down and 12 from the right edge; scheme 0 writes no text, and nothing falls outside the rectangle.
TEST_F(DrawingTest, TheBannerIsNineHatchedFramesAndTheVersion)
{
    const auto shapes = drawnOnScreen([](const probe::ProbeApi& probe, HDC dc) { probe.drawBanner(dc, 10, 20, 210, 60, 3); });
    const auto fills = std::count_if(shapes.begin(), shapes.end(), [](const auto& s) { return s.kind == Kind::Fill && s.hatch >= 0; });
    EXPECT_EQ(fills, 9 * 4);
    for (const auto& shape : shapes) {
        EXPECT_GE(shape.rect.left, 10);
        EXPECT_LE(shape.rect.right, 210);
    }
    ASSERT_EQ(shapes.back().kind, Kind::Text);
    EXPECT_EQ(shapes.back().text, "8.0");
    EXPECT_EQ(shapes.back().rect.right, 210 - 12);
    EXPECT_EQ(shapes.back().rect.top, 20 + 8);
    EXPECT_EQ(shapes.back().fontFace, "arial");
    EXPECT_TRUE(shapes.back().transparent);
    const auto innermostTop = shapes[shapes.size() - 5]; // the ninth frame's top edge, before its other three
    EXPECT_EQ(innermostTop.rect.left, 10 + 8) << "the ninth frame lies eight pixels in";
    EXPECT_EQ(innermostTop.rect.top, 20 + 8);
    EXPECT_EQ(innermostTop.rect.bottom, 20 + 9) << "one pixel high";

    const auto plain = drawnOnScreen([](const probe::ProbeApi& probe, HDC dc) { probe.drawBanner(dc, 10, 20, 210, 60, 0); });
    EXPECT_TRUE(std::none_of(plain.begin(), plain.end(), [](const auto& s) { return s.kind == Kind::Text; }));
}

TEST_F(DrawingTest, BlitBitmapCopiesTheWholeBitmapOrNothing)
{
    const auto shapes = drawnOnScreen([](const probe::ProbeApi& probe, HDC dc) {
        EXPECT_NE(probe.blitBitmap(dc, 5, 7, SamplingLogoBitmap, SRCCOPY), 0);
        EXPECT_EQ(probe.blitBitmap(dc, 5, 7, 0, SRCCOPY), 0) << "no bitmap";
        EXPECT_EQ(probe.blitBitmap(nullptr, 5, 7, SamplingLogoBitmap, SRCCOPY), 0) << "no device context";
    });
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].kind, Kind::Blit);
    EXPECT_EQ(shapes[0].bitmap, SamplingLogoBitmap);
    EXPECT_EQ(shapes[0].rect.left, 5);
    EXPECT_EQ(shapes[0].rect.right - shapes[0].rect.left, 180);
}

/// The sampling window paints white with the logo at its right; the preview shows the colour and two
/// lighter steps, and the word in the colour.
TEST_F(DrawingTest, TheSamplingWindowShowsTheColourAndTwoLighterSteps)
{
    m_probe->openSamplingWindow();
    HWND window = m_probe->state()->samplingWindow;
    ASSERT_NE(window, nullptr);
    RECT client{};
    GetClientRect(window, &client);
    const auto& painted = win32::windowDrawing(window);
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(painted.back().kind, Kind::Blit);
    EXPECT_EQ(painted.back().rect.left, client.right - 190);

    win32::clearWindowDrawing(window);
    SampledColor& colour = *m_probe->sampled();
    colour.setRgb({componentOf8Bit(64), componentOf8Bit(128), componentOf8Bit(255)});
    m_probe->drawSamplePreview();
    const auto shapes = win32::windowDrawing(window);
    ASSERT_EQ(shapes.size(), 4u);
    const LONG h = client.bottom;
    EXPECT_EQ(shapes[0].colour, RGB(64, 128, 255));
    EXPECT_EQ(shapes[0].rect.left, 12);
    EXPECT_EQ(shapes[0].rect.bottom, h - 12);
    EXPECT_EQ(shapes[1].colour, RGB(160, 192, 255));
    EXPECT_EQ(shapes[1].rect.left, h);
    EXPECT_EQ(shapes[2].colour, RGB(208, 224, 255));
    EXPECT_EQ(shapes[3].kind, Kind::Text);
    EXPECT_EQ(shapes[3].text, "TEXT");
    EXPECT_EQ(shapes[3].colour, RGB(64, 128, 255));
    EXPECT_EQ(shapes[3].fontFace, "Times New Roman");
    m_probe->closeSamplingWindow();
    EXPECT_EQ(m_probe->state()->samplingWindow, nullptr);
}

} // namespace
} // namespace sipette::testing
