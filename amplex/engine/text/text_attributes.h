// Scaling the text of the current text box with the box: point sizes, horizontal scales, leading,
// spacing, indents, rules, tab stops and the items anchored in the text.
#pragma once

#include <cstdint>

namespace amplex {

/// How an item anchored in the text is scaled: the scalers' own entry, which may come back here.
using AnchoredItemScaler = void (*)(int32_t item);

/// Scales the part of the current box's story that this box's scale covers (see story_range.h), and
/// the items anchored in it through `scaleAnchored`. At most one point-size warning is shown per call.
void ScaleTextAttributes(AnchoredItemScaler scaleAnchored);

} // namespace amplex
