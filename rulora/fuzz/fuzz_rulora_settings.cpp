// A Rulora grid settings file of any bytes, as the settings reader takes it: refused whole, or taken with
// every value the window and the grid index by or divide by within its range; auto fit and the block
// presets then run on it without fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "rulora/engine/grids/auto_fit.h"
#include "rulora/settings/grid_settings.h"

namespace {

bool withinLimits(const rulora::GridSettings& s)
{
    const bool fit = s.AutoFit == rulora::FitMarginToMargin || s.AutoFit == rulora::FitEdgeToEdge || s.AutoFit == rulora::FitManual;
    const bool colours = s.HColour >= 0 && s.HColour < rulora::kGridColourCount && s.VColour >= 0 && s.VColour < rulora::kGridColourCount;
    const bool repeats = s.HRepeat >= rulora::kFewestRepeats && s.HRepeat <= rulora::kMostRepeats
        && s.VRepeat >= rulora::kFewestRepeats && s.VRepeat <= rulora::kMostRepeats;
    return fit && colours && repeats && s.Leading >= rulora::kLeastLeading && s.RangeMode >= 0 && s.RangeMode <= 2
        && s.FromPage >= 1 && s.ToPage >= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<rulora::GridSettings> taken = rulora::gridSettingsFromBytes(data, size);
    if (!taken)
        return 0;
    if (!withinLimits(*taken))
        std::abort();
    // The page the grid fits: from the record's own bytes, so that odd pages come too.
    const rulora::PageSize page{(taken->FromPage % 4000 + 1) * rulora::kPoint, (taken->ToPage % 4000 + 1) * rulora::kPoint};
    rulora::GridSettings fitted = *taken;
    rulora::AutoFitGrid(fitted, page, taken->GridPreset % 20);
    if (fitted.HRepeat < 0 || fitted.HRepeat > rulora::kMostRepeats || fitted.VRepeat < 0 || fitted.VRepeat > rulora::kMostRepeats)
        std::abort();
    rulora::GridSettings blocks = *taken;
    rulora::ApplyBlockPreset(blocks, page, static_cast<int16_t>(taken->GridPreset % 12));
    return 0;
}
