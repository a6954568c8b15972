// The probe's table of Sipette's calls (see probe_api.h).
#include "foundation/binding/host_failures.h"
#include "foundation/plugin/plugin_state.h"
#include "foundation/plugin/skeleton.h"
#include "sipette/engine/attributes/style_sequence.h"
#include "sipette/tests/probe/probe_api.h"
#include "sipette/ui/banner.h"
#include "sipette/ui/sampling_window.h"

namespace {

// Loads the bitmap `id` from the plug-in's own module instance, so ids resolve against this
// module's resources; id 0 passes a null bitmap, which BlitBitmap answers with 0 without drawing.
BOOL blitModuleBitmap(HDC dc, int32_t x, int32_t y, int32_t id, DWORD operation)
{
    const auto module = static_cast<HINSTANCE>(foundation::pluginState().instance());
    HBITMAP bitmap = id == 0 ? nullptr : LoadBitmapA(module, MAKEINTRESOURCE(id));
    return sipette::BlitBitmap(dc, x, y, bitmap, operation);
}

int32_t findParagraphStyle(int32_t index, bool* failed)
{
    // The watch is made before the call so that a host failure noted during
    // FindParagraphStyleByIndex is seen, and failed() is read while the watch still lives.
    const foundation::HostFailureWatch watch;
    const int32_t sheet = sipette::FindParagraphStyleByIndex(index);
    *failed = watch.failed();
    return sheet;
}

sipette::SampledColor* sampled()
{
    return &sipette::sampledColor();
}

sipette::PickupFlags* flags()
{
    return &sipette::pickupFlags();
}

sipette::PickState* state()
{
    return &sipette::pickState();
}

} // namespace

// extern "C" keeps this symbol unmangled, so the name in kProbeSymbol finds it when the fixture
// resolves the table.
extern "C" XT_PLUGIN_EXPORT const sipette::probe::ProbeApi XTSipetteProbe{
    .sampled = &sampled,
    .flags = &flags,
    .state = &state,
    .drawBanner = &sipette::DrawBanner,
    .blitBitmap = &blitModuleBitmap,
    .openSamplingWindow = &sipette::openSamplingWindow,
    .closeSamplingWindow = &sipette::closeSamplingWindow,
    .drawSamplePreview = &sipette::DrawSamplePreview,
    .findParagraphStyle = &findParagraphStyle,
};
