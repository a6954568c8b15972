// The sampling window and its preview of the sampled colour.
#include "sipette/ui/sampling_window.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/plugin/plugin_state.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/settings/sampled_color.h"
#include "sipette/state/pick_state.h"
#include "sipette/ui/banner.h"

namespace sipette {
namespace {

constexpr int32_t kSwatchMargin = 12;
constexpr int32_t kWindowTop = 50;
constexpr int32_t kLogoFromRight = 190;

HINSTANCE moduleInstance()
{
    return static_cast<HINSTANCE>(foundation::pluginState().instance());
}

COLORREF colourOf(int32_t r, int32_t g, int32_t b)
{
    // Packs the components the way COLORREF does, with red in the low byte: (255, 128, 0) gives
    // 0x0080FF.
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}

void fillSwatch(HDC dc, const RECT& swatch, COLORREF colour)
{
    // A brush that cannot be made leaves the swatch unpainted; a brush that is made is deleted
    // after use.
    if (HBRUSH brush = CreateSolidBrush(colour)) {
        FillRect(dc, &swatch, brush);
        DeleteObject(brush);
    }
}

void writeSampleWord(HDC dc, COLORREF colour)
{
    SetTextColor(dc, colour);
    SetBkMode(dc, TRANSPARENT);
    // The negative height asks for a character height of 36 logical units. If the font cannot be
    // made, the text goes out in the DC's current font.
    HFONT font = CreateFontA(-36, 0, 0, 0, 600, 0, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
    HGDIOBJ before = font ? SelectObject(dc, font) : nullptr;
    TextOutA(dc, 130, 4, "TEXT", 4);
    if (font) {
        // The previous font is selected back before ours is deleted, since a font still selected
        // into a DC should not be deleted.
        SelectObject(dc, before);
        DeleteObject(font);
    }
}

} // namespace

void openSamplingWindow()
{
    void* host = nullptr;
    xt::calls::GetHostWindowHandle(&host);
    RECT client{};
    GetClientRect(static_cast<HWND>(host), &client);
    HWND window = CreateDialogParamA(moduleInstance(), MAKEINTRESOURCE(SamplingWindowResource), static_cast<HWND>(host),
        &SamplingWindowProc, 0);
    // The handle is stored even when creation failed, so DrawSamplePreview then finds null and
    // draws nothing.
    pickState().samplingWindow = window;
    if (!window) {
        Beep(0, 0);
        return;
    }
    RECT own{};
    GetWindowRect(window, &own);
    const LONG width = own.right - own.left;
    const LONG height = own.bottom - own.top;
    // The window is centred across the host's client width: a client right of 1000 and a width of
    // 300 give x = 350.
    const auto x = static_cast<int16_t>(client.right / 2 - width / 2);
    MoveWindow(window, x, kWindowTop, width, height, FALSE);
    ShowWindow(window, SW_SHOW);
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
}

void closeSamplingWindow()
{
    PickState& state = pickState();
    if (state.samplingWindow)
        DestroyWindow(state.samplingWindow);
    state.samplingWindow = nullptr;
}

INT_PTR CALLBACK SamplingWindowProc(HWND window, UINT message, WPARAM, LPARAM)
{
    if (message != WM_PAINT)
        return 0;
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(window, &paint);
    if (!dc)
        return 0;
    RECT client{};
    GetClientRect(window, &client);
    SetBkColor(dc, 0xFFFFFF);
    fillSwatch(dc, client, 0xFFFFFF);
    // The logo sits kLogoFromRight pixels left of the right edge, at the top.
    BlitBitmap(dc, client.right - kLogoFromRight, 0, LoadBitmapA(moduleInstance(), MAKEINTRESOURCE(SamplingLogoBitmap)), SRCCOPY);
    EndPaint(window, &paint);
    return 0;
}

void DrawSamplePreview()
{
    HWND window = pickState().samplingWindow;
    if (!window)
        return;
    HDC dc = GetDC(window);
    if (!dc)
        return;
    RECT client{};
    GetClientRect(window, &client);
    const LONG h = client.bottom - client.top;
    const SampledColor& colour = sampledColor();
    int32_t r = eightBitOf(colour.red), g = eightBitOf(colour.green), b = eightBitOf(colour.blue);
    // The swatches are squares sized from the client height: with h = 100, each is 76 wide (12 to
    // 88), and each next one starts a margin past the last.
    RECT swatch{kSwatchMargin, kSwatchMargin, h - kSwatchMargin, h - kSwatchMargin};
    fillSwatch(dc, swatch, colourOf(r, g, b));
    // The word keeps the unlightened colour, taken before the loop changes r, g and b.
    const COLORREF sample = colourOf(r, g, b);
    for (int step = 0; step < 2; ++step) {
        // Each step moves a component halfway towards 256: 0 gives 128 and then 192, while 255
        // stays 255.
        r = (r + 256) / 2;
        g = (g + 256) / 2;
        b = (b + 256) / 2;
        swatch = {swatch.right + kSwatchMargin, swatch.top, swatch.right + h - kSwatchMargin, swatch.bottom};
        fillSwatch(dc, swatch, colourOf(r, g, b));
    }
    writeSampleWord(dc, sample);
    ReleaseDC(window, dc);
}

} // namespace sipette
