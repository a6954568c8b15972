// Guide colour swatches and the colour picker.
#include "trimora/ui/guide_swatches.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/text_objects.h"
#include "trimora/resources/strings.h"
#include "trimora/settings/preferences.h"
#include "trimora/settings/trimora_state.h"
#include "xtapi/dialogs.h"
#include "xtapi/file_dialogs.h"

namespace trimora::ui {
namespace {

// A swatch's page item, its slot in guideColors.colours and the string id of the picker's prompt.
struct Swatch {
    int32_t item;
    GuideColourSlot slot;
    int32_t prompt;
};

constexpr Swatch kSwatches[] = {
    {13, GuideColourBleed, StringPickBleedColour},
    {22, GuideColourTrim, StringPickTrimColour},
    {31, GuideColourSafety, StringPickSafetyColour},
};

// Each channel is stored in 16 bits and only its high byte is shown: 0xFFFF gives 255 and 0x8000
// gives 128.
COLORREF colourOf(GuideColourSlot slot)
{
    const auto& rgb = state().guideColors.colours[slot];
    return RGB(static_cast<BYTE>(rgb[0] >> 8), static_cast<BYTE>(rgb[1] >> 8), static_cast<BYTE>(rgb[2] >> 8));
}

void drawSwatch(const Swatch& swatch)
{
    xt::WindowRect place{};
    // A non-zero result from WindowOp1540 leaves the swatch undrawn.
    if (xt::calls::WindowOp1540(swatch.item, &place) != 0)
        return;
    auto* window = static_cast<HWND>(xt::calls::XdwOp1714());
    // The DC is taken from the window XdwOp1714 gives and released after drawing; without a DC
    // nothing is drawn.
    HDC dc = GetDC(window);
    if (!dc)
        return;
    DrawColorSwatch(dc, RECT{place.left, place.top, place.right, place.bottom}, colourOf(swatch.slot));
    ReleaseDC(window, dc);
}

void frame(HDC dc, RECT rect, COLORREF colour)
{
    // A brush is made for each frame and deleted right after it is used.
    HBRUSH brush = CreateSolidBrush(colour);
    FrameRect(dc, &rect, brush);
    DeleteObject(brush);
}

} // namespace

void DrawColorSwatch(HDC dc, const RECT& rect, COLORREF colour)
{
    // One pixel of black, then one of white inside it, then the colour filling the rest; a 20 × 12
    // rectangle gets a 16 × 8 fill.
    frame(dc, rect, RGB(0, 0, 0));
    frame(dc, RECT{rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1}, RGB(255, 255, 255));
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT inside{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
    FillRect(dc, &inside, brush);
    DeleteObject(brush);
}

void drawGuideSwatches()
{
    for (const Swatch& swatch : kSwatches)
        drawSwatch(swatch);
}

// The picker starts from the stored colour. The prompt's text object is disposed whatever the
// answer. Only a confirmed answer stores the colour, applies the guide colours, marks the
// preferences changed and redraws that one swatch. A swatch item returns true even when the picker
// is cancelled.
bool pickGuideColour(int32_t item)
{
    for (const Swatch& swatch : kSwatches) {
        if (swatch.item != item)
            continue;
        auto& rgb = state().guideColors.colours[swatch.slot];
        xt::PickedColour picked{rgb[0], rgb[1], rgb[2]};
        const std::string prompt = loadTrimoraString(swatch.prompt);
        xt::TextObject text = xt::calls::NewTextObject(prompt.c_str(), 0, static_cast<int32_t>(prompt.size()));
        const int32_t answer = xt::calls::PickColour(text, &picked);
        if (text)
            xt::calls::DisposeTextObject(text);
        if (answer == xt::kChooserConfirmed) {
            rgb = {picked.red, picked.green, picked.blue};
            applyGuideColors(state().guideColors);
            notePreferencesChanged();
            drawSwatch(swatch);
        }
        return true;
    }
    return false;
}

} // namespace trimora::ui
