// Sipette's plug-in id.
#pragma once

#include "xtapi/types.h"

namespace sipette {

/// The bytes "BBR" then 0xE8 in memory.
inline constexpr xt::PluginId kSipetteId = 0xE8524242;

} // namespace sipette
