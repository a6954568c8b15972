// Sipette's resource table: its dialogs, the sampling window, bitmaps, cursors, the tool's icon and the version.
#pragma once

#include <array>

#include "xtapi/records.h"

namespace sipette {

inline constexpr size_t kResourceCount = 16;

extern const std::array<xt::Resource, kResourceCount> kSipetteResources;

} // namespace sipette
