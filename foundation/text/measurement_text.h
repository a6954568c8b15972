// Measurements as the user reads them, and fonts by their family names: the host's texts for them
// turned into strings a plug-in can lay out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "xtapi/types.h"

namespace foundation {

/// `value` formatted in the host's unit `unit`; a non-breaking space (0xCA) of the host's text becomes a
/// plain space. Empty when the host cannot format it.
std::string MeasurementToCString(int32_t unit, xt::Fixed value);

inline constexpr int16_t kNoFont = -1;

/// The host's font id of the family named `name`; kNoFont when the host has no such family.
int16_t FontIdFromName(std::string_view name);

} // namespace foundation
