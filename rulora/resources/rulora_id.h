// Rulora's plug-in id, also the creator of its grid settings files.
#pragma once

#include "xtapi/types.h"

namespace rulora {

/// The bytes "BBRz" in memory (0x7A524242).
inline constexpr xt::PluginId kRuloraId = xt::fourCC("BBRz");

} // namespace rulora
