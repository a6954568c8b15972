// Vettor's own resources: its menu strings, version text, two windows, bitmaps and XTQQ 100.
#pragma once

#include <array>

#include "xtapi/records.h"

namespace vettor {

inline constexpr size_t kResourceCount = 19;
extern const std::array<xt::Resource, kResourceCount> kVettorResources;

} // namespace vettor
