// Cellora's own resources: its string table, version text, windows, popup menus and logo.
#pragma once

#include <array>

#include "xtapi/records.h"

namespace cellora {

inline constexpr size_t kResourceCount = 18;
extern const std::array<xt::Resource, kResourceCount> kCelloraResources;

} // namespace cellora
