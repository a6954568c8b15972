// The guide generator: guides on the bleed, guides repeated at a spacing from the page, its margins or
// the ruler, guides on the selected text's baselines and the selected box's edges, guides dividing the
// selected box into rows and columns, and tab stops for the columns of a selected text box.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

/// A run over the pages of the guide settings' range. The counts are whole numbers; the offsets the
/// origin the window worked out. Changes only `across` and `down` of the settings (held to what it made).
void GuideGenerator(Fixed horizontalSpacing, Fixed verticalSpacing, int16_t verticalCount, int16_t horizontalCount,
    Fixed xOffset, Fixed yOffset);

/// Most guides a spacing makes in one direction, and most rows or columns a box is divided into.
inline constexpr int32_t kMostSpacedGuides = 99;
/// Most tab stops a divided text box takes.
inline constexpr int32_t kMostTabColumns = 19;

} // namespace rulora
