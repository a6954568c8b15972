// The hatched banner of the dialogs and BlitBitmap.
#include "sipette/ui/banner.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"

namespace sipette {
namespace {

// Nine one-pixel frames, each one pixel further in, so the innermost lies 8 pixels inside the
// rectangle.
constexpr int32_t kFrames = 9;
// A scheme hatch of -1 reuses g_lastHatch, the hatch of the last scheme that set one.
constexpr int32_t kKeepHatch = -1;

/// A scheme's background, hatch style, the colour of its outer frame and how each inner one grows.
struct BannerScheme {
    COLORREF background;
    int32_t hatch;                // kKeepHatch: the style drawn last
    std::array<int32_t, 3> start; // red, green, blue
    std::array<int32_t, 3> step;
};

constexpr COLORREF kSilver = 0xC0C0C0;
constexpr COLORREF kWhite = 0xFFFFFF;
// CLR_INVALID marks a scheme whose background is its start colour rather than a fixed colour.
constexpr COLORREF kComputed = CLR_INVALID; // the background is the scheme's start colour

// Indexed by the scheme number DrawBanner takes; schemes 3 and 4 set no hatch of their own.
constexpr std::array<BannerScheme, kBannerSchemeCount> kSchemes = {{
    {kSilver, 2, {0x80, 0x80, 0x80}, {8, 8, 8}},
    {kComputed, 5, {0x40, 0x60, 0xA0}, {8, 8, 4}},
    {kWhite, 3, {0xA0, 0xA0, 0xA0}, {6, 6, 6}},
    {kSilver, kKeepHatch, {0x60, 0x60, 0x80}, {8, 8, 8}},
    {kComputed, kKeepHatch, {0x80, 0x40, 0x40}, {8, 4, 4}},
}};

// Starts at scheme 0's hatch, so a keep-hatch scheme drawn before any other uses hatch 2.
int32_t g_lastHatch = 2;

COLORREF rgb(const std::array<int32_t, 3>& c)
{
    // COLORREF keeps red in the low byte: {0x40, 0x60, 0xA0} becomes 0xA06040.
    return static_cast<COLORREF>(c[0] | c[1] << 8 | c[2] << 16);
}

void fillEdge(HDC dc, const RECT& edge, HBRUSH brush)
{
    FillRect(dc, &edge, brush);
}

void drawFrame(HDC dc, const RECT& outer, int32_t inset, HBRUSH brush)
{
    // Four one-pixel strips inside the inset rectangle: with top 20, left 10 and inset 8, the top
    // strip covers row 28 to 29 and starts at x 18.
    const LONG l = outer.left + inset, t = outer.top + inset, r = outer.right - inset, b = outer.bottom - inset;
    fillEdge(dc, {l, t, r, t + 1}, brush);
    fillEdge(dc, {l, b - 1, r, b}, brush);
    fillEdge(dc, {l, t, l + 1, b}, brush);
    fillEdge(dc, {r - 1, t, r, b}, brush);
}

void drawVersion(HDC dc, int32_t top, int32_t right)
{
    // The buffer has one char more than the text length, so the text stays terminated; strnlen
    // caps the length at kVersionTextLength.
    char version[foundation::kVersionTextLength + 1] = {};
    foundation::ReadVersionText(version);
    const size_t length = strnlen(version, foundation::kVersionTextLength);
    // The font is selected only if it was created, and the old one is restored before the new one
    // is deleted.
    HFONT font = CreateFontA(-10, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "arial");
    HGDIOBJ before = font ? SelectObject(dc, font) : nullptr;
    SetBkMode(dc, TRANSPARENT);
    int32_t width = 0;
    // The text width is summed char by char, so the text can end 12 pixels left of the right edge;
    // its top lies 8 below the banner's top.
    for (size_t i = 0; i < length; ++i) {
        INT advance = 0;
        GetCharWidth32A(dc, static_cast<UINT>(static_cast<unsigned char>(version[i])),
            static_cast<UINT>(static_cast<unsigned char>(version[i])), &advance);
        width += advance;
    }
    TextOutA(dc, right - 12 - width, top + 8, version, static_cast<int>(length));
    if (font) {
        SelectObject(dc, before);
        DeleteObject(font);
    }
}

} // namespace

void DrawBanner(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t scheme)
{
    // A null dc or a scheme outside 0 to kBannerSchemeCount - 1 draws nothing.
    if (!dc || scheme < 0 || scheme >= kBannerSchemeCount)
        return;
    const BannerScheme& look = kSchemes[static_cast<size_t>(scheme)];
    // The clip keeps every frame and the version text inside the rectangle; it is removed and
    // deleted at the end.
    HRGN clip = CreateRectRgn(left, top, right, bottom);
    SelectClipRgn(dc, clip);
    // SetBkColor sets the colour GDI fills between hatch lines when the background mode is opaque.
    SetBkColor(dc, look.background == kComputed ? rgb(look.start) : look.background);
    // The hatch lasts across calls: scheme 3 drawn after scheme 1 uses hatch 5.
    if (look.hatch != kKeepHatch)
        g_lastHatch = look.hatch;
    std::array<int32_t, 3> colour = look.start;
    const RECT outer{left, top, right, bottom};
    for (int32_t inset = 0; inset < kFrames; ++inset) {
        // If a brush cannot be created, that frame is skipped but its colour still steps.
        if (HBRUSH brush = CreateHatchBrush(g_lastHatch, rgb(colour))) {
            drawFrame(dc, outer, inset, brush);
            DeleteObject(brush);
        }
        // Each channel grows by its step and stops at 255; in scheme 0 it runs 0x80, 0x88 and so
        // on up to 0xC0 for the ninth frame.
        for (size_t c = 0; c < colour.size(); ++c)
            colour[c] = std::min(colour[c] + look.step[c], 255);
    }
    // Scheme 0 gets no version text.
    if (scheme != 0)
        drawVersion(dc, top, right);
    SelectClipRgn(dc, nullptr);
    if (clip)
        DeleteObject(clip);
}

BOOL BlitBitmap(HDC dc, int32_t x, int32_t y, HBITMAP bitmap, DWORD operation)
{
    // A missing dc or bitmap returns 0 before any memory DC is made.
    if (!dc || !bitmap)
        return 0;
    HDC memory = CreateCompatibleDC(dc);
    if (!memory)
        return 0;
    BOOL result = 0;
    BITMAP size{};
    // A bitmap is a GDI object of its own kind here; the calls that take any object take it so.
    const auto object = reinterpret_cast<HGDIOBJ>(bitmap);
    // A bitmap whose size GetObjectA cannot read is not copied, and 0 is returned.
    if (GetObjectA(object, 24, &size) != 0) {
        HGDIOBJ selected = SelectObject(memory, object);
        if (!selected || selected == HGDI_ERROR) {
            // A failed select shows a message box and returns 0; otherwise the whole bitmap is
            // copied from its origin at its own width and height.
            MessageBoxA(nullptr, "Select Object failed: out of memory?", "Error Selecting Bitmap!", MB_OK);
        } else {
            result = BitBlt(dc, x, y, size.bmWidth, size.bmHeight, memory, 0, 0, operation);
        }
    }
    // The memory DC is deleted on every path once it has been created.
    DeleteDC(memory);
    return result;
}

void drawBannerOverItem(int32_t item, int32_t scheme)
{
    xt::WindowRect place{};
    // Any nonzero result from WindowOp1540 stops here without drawing; otherwise place gives the
    // banner's rectangle.
    if (xt::calls::WindowOp1540(item, &place) != 0)
        return;
    // The window comes from XdwOp1714; with no window or no DC nothing is drawn, and the DC taken
    // is released after the banner is drawn.
    HWND window = static_cast<HWND>(xt::calls::XdwOp1714());
    HDC dc = window ? GetDC(window) : nullptr;
    if (!dc)
        return;
    DrawBanner(dc, place.left, place.top, place.right, place.bottom, scheme);
    ReleaseDC(window, dc);
}

} // namespace sipette
