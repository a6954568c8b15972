// The attribute copier's flags and presets.
#include "sipette/settings/pickup_flags.h"

namespace sipette {
namespace {

// Only the background colour and shade (flags 0 and 1) start on; the other twelve start off.
constexpr PickupFlags kDefaultFlags = {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

} // namespace

PickupFlags& pickupFlags()
{
    // Made on first call and then shared by every caller until the host quits.
    static PickupFlags flags = kDefaultFlags;
    return flags;
}

void resetPickupFlags()
{
    pickupFlags() = kDefaultFlags;
}

void SetPickupPreset(PickupPreset preset)
{
    PickupFlags& flags = pickupFlags();
    // Clearing first leaves every flag outside the preset off, the four preset-only ones included;
    // Frame, for example, ends with just flags 2 and 3 on.
    flags.fill(0);
    const bool background = preset == PickupPreset::Background || preset == PickupPreset::Both;
    const bool frame = preset == PickupPreset::Frame || preset == PickupPreset::Both;
    flags[BackgroundColourFlag] = flags[BackgroundShadeFlag] = background ? 1 : 0;
    flags[FrameColourFlag] = flags[FrameShadeFlag] = frame ? 1 : 0;
}

} // namespace sipette
