// Rulora's own resources: its string table, version text, windows, popup menus and bitmaps.
#pragma once

#include <array>

#include "xtapi/records.h"

namespace rulora {

inline constexpr size_t kResourceCount = 76;
extern const std::array<xt::Resource, kResourceCount> kRuloraResources;

} // namespace rulora
