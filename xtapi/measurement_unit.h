// The unit the user measures in (GetMeasurementUnit): a host preference the plug-ins read to choose
// their steps. Millimetres and centimetres are the metric ones.
#pragma once

#include <cstdint>

namespace xt {

enum HostUnit : int16_t {
    HostUnitInches = 0,
    HostUnitMillimetres = 1,
    HostUnitPicas = 2,
    HostUnitPoints = 3,
    HostUnitDecimalInches = 4,
    HostUnitCiceros = 5,
    HostUnitAgates = 6,
    HostUnitCentimetres = 7,
};

/// GetModifierKeys: the first modifier (Shift) and the second (Alt).
inline constexpr int32_t kFirstModifierKey = 1;
inline constexpr int32_t kSecondModifierKey = 2;

} // namespace xt
