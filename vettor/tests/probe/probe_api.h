// The table Vettor's probe exports: the plug-in's own calls, as bound inside the loaded module.
#pragma once

#include <cstdint>
#include <vector>

#include "vettor/engine/find/story_runs.h"

namespace vettor::probe {

inline constexpr char kProbeSymbol[] = "XTVettorProbe";

struct ProbeApi {
    /// storyRuns with the host's listing replaced by `list`; `failed` tells whether it noted a host failure,
    /// which the search then tells the user of.
    std::vector<xt::RunEntry> (*storyRuns)(int32_t story, int32_t (*list)(int32_t, int32_t*, xt::Handle*), bool* failed);
};

} // namespace vettor::probe
