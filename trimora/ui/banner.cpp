// PaintBanner through the Windows layer's drawing calls.
#include "trimora/ui/banner.h"

#include <algorithm>
#include <cstring>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"

namespace trimora::ui {
namespace {

// Nine frames going lighter inward from grey 54 in steps of 17, so the innermost is 54 + 17 * 8 =
// 190. The 255 cap in drawFrames only matters once kFrames exceeds 12.
constexpr int kFrames = 9;
constexpr int kFirstGrey = 54;
constexpr int kGreyStep = 17;
constexpr int kTextHeight = 10;
constexpr int kTextRightGap = 12;
constexpr int kTextTop = 8;

// Frame i is inset i pixels on every side, so the frames nest one pixel apart; each brush is
// deleted as soon as its frame is drawn.
void drawFrames(HDC dc, const RECT& area)
{
    for (int i = 0; i < kFrames; ++i) {
        const auto grey = static_cast<BYTE>(std::min(kFirstGrey + kGreyStep * i, 255));
        HBRUSH brush = CreateSolidBrush(RGB(grey, grey, grey));
        const RECT frame{area.left + i, area.top + i, area.right - i, area.bottom - i};
        FrameRect(dc, &frame, brush);
        DeleteObject(brush);
    }
}

void drawVersion(HDC dc, const RECT& area)
{
    // The buffer is zeroed and one byte longer than the version text can be, and strnlen is
    // bounded as well, so the length never runs past the buffer.
    char version[foundation::kVersionTextLength + 1] = {};
    foundation::ReadVersionText(version);
    const int length = static_cast<int>(strnlen(version, foundation::kVersionTextLength));
    // If the 10-pixel Arial font cannot be made, the text is drawn in whatever font the device
    // context already holds.
    HFONT font = CreateFontA(kTextHeight, 0, 0, 0, 0, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, DEFAULT_PITCH, "arial");
    HGDIOBJ previous = font ? SelectObject(dc, font) : nullptr;
    // A transparent background keeps the frames and banner visible behind the letters.
    SetBkMode(dc, TRANSPARENT);
    SIZE extent{};
    GetTextExtentPoint32A(dc, version, length, &extent);
    // The text is right-aligned, its right edge 12 pixels in from the area's right and its top 8
    // pixels below the area's top.
    TextOutA(dc, area.right - kTextRightGap - extent.cx, area.top + kTextTop, version, length);
    if (font) {
        // The previous object is selected back before the font is deleted, so the device context
        // is not left holding a deleted font.
        SelectObject(dc, previous);
        DeleteObject(font);
    }
}

} // namespace

void PaintBanner(int32_t item)
{
    xt::WindowRect place{};
    // A non-zero result means no rectangle was obtained, and nothing is drawn.
    if (xt::calls::WindowOp1540(item, &place) != 0)
        return;
    auto* window = static_cast<HWND>(xt::calls::XdwOp1714());
    // The device context is taken from the window handle the call returns, and the function
    // returns without drawing if none is given.
    HDC dc = GetDC(window);
    if (!dc)
        return;
    const RECT area{place.left, place.top, place.right, place.bottom};
    // Every frame lies inside the rectangle and the version text ends within it, so nothing needs clipping.
    drawFrames(dc, area);
    drawVersion(dc, area);
    // Both helpers have finished before the device context is released.
    ReleaseDC(window, dc);
}

} // namespace trimora::ui
