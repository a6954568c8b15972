// A click with the eyedropper tool: it samples a screen colour into new colours, or with Alt held in a
// document copies attributes from one item to another.
#pragma once

#include <cstdint>

namespace sipette {

/// Handler of ToolClickMessage: acts only for Sipette's own tool. Returns 0.
int32_t EyedropperClick(void* block);

/// The colour pick: the sampling window follows the cursor until the press, then the colours are made,
/// through the Create New Color dialog unless Alt is held at the press.
void pickColour();
/// The attribute pick: the press on the source, then on the target, then the copy, through the attribute
/// dialog unless Alt is held at the second press.
void pickAttributes();

} // namespace sipette
