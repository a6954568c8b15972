// The clone itself, once the dialog is confirmed: the source pages read, the destination prepared,
// room made, and the copy or split run.
#pragma once

#include "twinnel/engine/clone_outcome.h"
#include "twinnel/engine/clone_run.h"

namespace twinnel {

/// Runs the clone the settings describe from the source layout and box, asking the user what it must
/// as it goes. The source is the current layout again at the end. What the clone met, for the user to hear.
CloneOutcome RunClone(const CloneSettings& settings, LayoutRef source, int32_t box, const CloneQuestions& questions);

} // namespace twinnel
