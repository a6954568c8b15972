// The scaling engine's entry: the current item of a scale.
#pragma once

#include <cstdint>

namespace amplex {

/// Scales the current item by the settings' factors about the origin that "Scale from" and the item
/// give, recording it for undo first when the selection is being scaled. Does nothing without a
/// current item.
void ScaleSelection();

/// Whether scaling the selection reaches into a linked text chain: the current item is a text box of a
/// chain, or a group that a chain leaves. Changes nothing in the document.
bool SelectionReachesLinkedChain();

} // namespace amplex
