// The table Sipette's probe exports: the plug-in's own state and drawing, as bound inside the loaded module.
#pragma once

#include <cstdint>

#include "sipette/settings/pickup_flags.h"
#include "sipette/settings/sampled_color.h"
#include "sipette/state/pick_state.h"
#include "win32/windows.h"

namespace sipette::probe {

inline constexpr char kProbeSymbol[] = "XTSipetteProbe";

struct ProbeApi {
    SampledColor* (*sampled)();
    PickupFlags* (*flags)();
    PickState* (*state)();
    void (*drawBanner)(HDC dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t scheme);
    /// BlitBitmap with the module's bitmap `id` (0: no bitmap).
    BOOL (*blitBitmap)(HDC dc, int32_t x, int32_t y, int32_t id, DWORD operation);
    void (*openSamplingWindow)();
    void (*closeSamplingWindow)();
    void (*drawSamplePreview)();
    /// FindParagraphStyleByIndex; `failed` tells whether it noted a host failure, which the copy reports.
    int32_t (*findParagraphStyle)(int32_t index, bool* failed);
};

} // namespace sipette::probe
