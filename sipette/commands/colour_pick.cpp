// The colour pick: sampling the screen under the cursor until the press, then the new colours.
#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/items.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "sipette/commands/eyedropper_click.h"
#include "sipette/commands/mouse_polling.h"
#include "sipette/engine/colour/colour_builder.h"
#include "sipette/engine/colour/colour_name.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/settings/sampled_color.h"
#include "sipette/state/pick_state.h"
#include "sipette/ui/sampling_window.h"

namespace sipette {
namespace {

/// Reads the screen pixel under the cursor; a new colour becomes the sample and the preview shows it.
void sampleUnderCursor()
{
    const POINT at = cursorOnScreen();
    HDC screen = GetDC(nullptr);
    const COLORREF colour = GetPixel(screen, at.x, at.y);
    ReleaseDC(nullptr, screen);
    PickState& state = pickState();
    if (colour == state.lastSample || colour == CLR_INVALID)
        return;
    state.lastSample = colour;
    sampledColor().setRgb({componentOf8Bit(GetRValue(colour)), componentOf8Bit(GetGValue(colour)), componentOf8Bit(GetBValue(colour))});
    DrawSamplePreview();
}

void makeWithoutDialog()
{
    SampledColor& colour = sampledColor();
    std::array<uint16_t, 3> rgb = colour.rgb();
    std::array<uint16_t, 4> cmyk{};
    xt::calls::RgbToCmyk(rgb.data(), cmyk.data());
    colour.setCmyk(cmyk);
    ColorNameText(colour);
    CreateSampledColors();
}

void makeThroughDialog()
{
    PickState& state = pickState();
    state.cancelled = false;
    if (!foundation::dialog::runModalDialog(ColourDialogWindow) || state.cancelled)
        return;
    CreateSampledColors();
}

} // namespace

void pickColour()
{
    PickState& state = pickState();
    // A second click while the sampling window still shows belongs to the pick that opened it.
    if (state.samplingWindow)
        return;
    const int32_t backTo = state.lastTool;
    bool pressed = waitForRelease();
    if (pressed) {
        openSamplingWindow();
        pressed = waitForPress(&sampleUnderCursor);
    }
    const bool alt = altKeyDown();
    closeSamplingWindow();
    xt::calls::SetCurrentTool(backTo);
    if (!pressed || !waitForRelease())
        return;
    if (alt)
        makeWithoutDialog();
    else
        makeThroughDialog();
}

} // namespace sipette
