// Which attributes the eyedropper copies from one item to another: ten the attribute dialog shows, and
// four that only the presets write. In memory only; the defaults copy the background.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace sipette {

enum PickupFlag : size_t {
    BackgroundColourFlag = 0,
    BackgroundShadeFlag = 1,
    FrameColourFlag = 2,
    FrameShadeFlag = 3,
    AngleFlag = 4,
    RunaroundFlag = 5,
    TextInsetFlag = 6,
    VerticalAlignFlag = 7,
    StyleSequenceFlag = 8,
    DimensionsFlag = 9,
};
inline constexpr size_t kDialogFlagCount = 10;
inline constexpr size_t kPickupFlagCount = 14;

/// The presets of the attribute dialog's three buttons.
enum class PickupPreset : int16_t { Background = 0, Frame = 1, Both = 2 };

using PickupFlags = std::array<uint8_t, kPickupFlagCount>;

PickupFlags& pickupFlags();
void resetPickupFlags();
/// Rewrites all fourteen flags: the preset's own on, every other off.
void SetPickupPreset(PickupPreset preset);

inline bool isOn(const PickupFlags& flags, PickupFlag flag)
{
    return flags[flag] != 0;
}

} // namespace sipette
