// The probe's table of Sipette's calls (see probe_api.h).
#include "foundation/plugin/plugin_state.h"
#include "foundation/plugin/skeleton.h"
#include "sipette/tests/probe/probe_api.h"
#include "sipette/ui/banner.h"
#include "sipette/ui/sampling_window.h"

namespace {

BOOL blitModuleBitmap(HDC dc, int32_t x, int32_t y, int32_t id, DWORD operation)
{
    const auto module = static_cast<HINSTANCE>(foundation::pluginState().instance());
    HBITMAP bitmap = id == 0 ? nullptr : LoadBitmapA(module, MAKEINTRESOURCE(id));
    return sipette::BlitBitmap(dc, x, y, bitmap, operation);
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

extern "C" XT_PLUGIN_EXPORT const sipette::probe::ProbeApi XTSipetteProbe{
    .sampled = &sampled,
    .flags = &flags,
    .state = &state,
    .drawBanner = &sipette::DrawBanner,
    .blitBitmap = &blitModuleBitmap,
    .openSamplingWindow = &sipette::openSamplingWindow,
    .closeSamplingWindow = &sipette::closeSamplingWindow,
    .drawSamplePreview = &sipette::DrawSamplePreview,
};
