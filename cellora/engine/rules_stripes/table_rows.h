// The rows of a tabbed table as paragraph formats: their height, their tab stops, the type fitted to the
// box, the rules below and the stripe bands above.
#pragma once

#include <cstdint>
#include <vector>

#include "cellora/engine/tabbed_text/text_place.h"
#include "cellora/engine/table_layout.h"
#include "cellora/settings/table_settings.h"

namespace cellora {

/// The height of a row: its leading (auto: size x the auto factor + size) and its space before and after.
xt::Fixed lineHeight(const Place& place);

/// Shrinks the text's size (or its width) by `ratio`; never below a readable size.
void fitTableText(const Place& place, const TableSettings& s, double ratio);

struct RuleGeometry {
    xt::Fixed leftIndent = 0;
    xt::Fixed rightIndent = 0;
    xt::Fixed offset = 0;
    xt::Fixed lineHeight = 0;
    xt::Fixed ruleWeight = 0;  // 0 when horizontal rules are off
};

/// A rule below every row but the last, stripe bands above the rows by their counts (horizontal stripes),
/// and the double rule one row from the bottom.
void drawRows(const Place& place, const TableSettings& s, const RuleGeometry& g);

} // namespace cellora
