// Trimora's own resources: strings, version texts, the seeds of its preferences file, windows, a popup
// menu and bitmaps.
#pragma once

#include <array>
#include <cstdint>

#include "xtapi/records.h"

namespace trimora {

inline constexpr xt::FourLetterCode kPresetResource = xt::fourCC("VOCR");
inline constexpr xt::FourLetterCode kGuideColoursResource = xt::fourCC("VOGC");
inline constexpr int16_t kPreferencesResourceId = 20000;
inline constexpr size_t kVersionResourceSize = 50;
inline constexpr size_t kSeedPresetSize = 584;
/// The guide colours a first start seeds ('VOGC' 20000): red, green and blue of the trim guides (blue),
/// of the safety guides (green) and of the bleed guides (red).
inline constexpr std::array<uint16_t, 9> kSeedGuideColourComponents = {0, 0, 0xFFFF, 0, 0xFFFF, 0, 0xFFFF, 0, 0};

inline constexpr size_t kResourceCount = 30;
extern const std::array<xt::Resource, kResourceCount> kTrimoraResources;

} // namespace trimora
