// Cellora's plug-in id, also the creator of its ".prf" settings files.
#pragma once

#include "xtapi/types.h"

namespace cellora {

/// The bytes "BBR3" in memory.
inline constexpr xt::PluginId kCelloraId = xt::fourCC("BBR3");
/// The host's table component "XPTA", which makes and fills table boxes.
inline constexpr xt::FourLetterCode kTableComponent = xt::fourCC("XPTA");

} // namespace cellora
