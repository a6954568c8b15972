// Trimora's state.
#include "trimora/settings/trimora_state.h"

namespace trimora {

TrimoraState& state()
{
    // A function-local static made on first call and shared by every caller; trimoraStartUp resets
    // it by assigning a fresh TrimoraState.
    static TrimoraState kept;
    return kept;
}

// Only the eight size and position fields travel; putRememberedSizes writes the same eight back
// and leaves the rest of the CropSet alone.
RememberedSizes rememberedSizesOf(const CropSet& c)
{
    return {c.bleedWidth, c.bleedHeight, c.trimWidth, c.trimHeight, c.safetyWidth, c.safetyHeight, c.verticalPosition,
        c.horizontalPosition};
}

void putRememberedSizes(const RememberedSizes& r, CropSet& c)
{
    c.bleedWidth = r.bleedWidth;
    c.bleedHeight = r.bleedHeight;
    c.trimWidth = r.trimWidth;
    c.trimHeight = r.trimHeight;
    c.safetyWidth = r.safetyWidth;
    c.safetyHeight = r.safetyHeight;
    c.verticalPosition = r.verticalPosition;
    c.horizontalPosition = r.horizontalPosition;
}

} // namespace trimora
