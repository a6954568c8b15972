// Trimora's own resources: strings, version texts, the seeds of its preferences file, windows, a popup
// menu and bitmaps.
#pragma once

#include <array>

#include "xtapi/records.h"

namespace trimora {

inline constexpr xt::FourLetterCode kPresetResource = xt::fourCC("VOCR");
inline constexpr xt::FourLetterCode kGuideColoursResource = xt::fourCC("VOGC");
inline constexpr int16_t kPreferencesResourceId = 20000;
inline constexpr size_t kVersionResourceSize = 50;
inline constexpr size_t kSeedPresetSize = 584;

inline constexpr size_t kResourceCount = 30;
extern const std::array<xt::Resource, kResourceCount> kTrimoraResources;

} // namespace trimora
