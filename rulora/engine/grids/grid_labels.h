// The grid's measurement labels: text boxes beside the columns, the rows and the baseline grid that
// show where each grid block starts, tagged so that a later grid or delete finds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "rulora/engine/document/current_document.h"

namespace rulora {

enum class LabelAlignment : int16_t { Left = 0, Right = 2 };

struct MeasureLabel {
    xt::FixedRect bounds;        // on the page, in points from its top-left corner
    std::string text;
    LabelAlignment alignment = LabelAlignment::Left;
    Fixed leading = 0;
    std::vector<Fixed> tabStops;  // from the label's left edge
};

/// Makes the label on the current page (which holds `location`): a text box in 7 pt type, tagged as a
/// measurement label. A label with no room (an empty rectangle) is not made.
void addMeasureLabel(const Location& location, const MeasureLabel& label);

} // namespace rulora
