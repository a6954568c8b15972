// The colours of Trimora's guide kinds: three colours of three 16-bit components (trim, safety, bleed),
// kept as the 18-byte record of the preferences file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "trimora/resources/resources.h"

namespace trimora {

enum GuideColourSlot : size_t { GuideColourTrim = 0, GuideColourSafety = 1, GuideColourBleed = 2 };

struct GuideColors {
    std::array<std::array<uint16_t, 3>, 3> colours;  // red, green, blue of trim, safety and bleed guides
};
inline constexpr size_t kGuideColorsSize = 18;
static_assert(sizeof(GuideColors) == kGuideColorsSize);

/// The colours a first start seeds.
inline constexpr GuideColors kSeedGuideColors = [] {
    GuideColors seed{};
    for (size_t i = 0; i < kSeedGuideColourComponents.size(); ++i)
        seed.colours[i / 3][i % 3] = kSeedGuideColourComponents[i];
    return seed;
}();
static_assert(sizeof kSeedGuideColourComponents == kGuideColorsSize);

/// Gives each of the six guide kinds its colour: colour 1 the trim kinds, 2 the safety kinds, 3 the bleed kinds.
void applyGuideColors(const GuideColors& colours);

} // namespace trimora
