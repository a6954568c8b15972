// Twinnel's commands, as the menu runs them, and what they tell the user.
#pragma once

#include "twinnel/engine/clone_outcome.h"
#include "twinnel/engine/common/layouts.h"

namespace twinnel {

/// "Twinnel...": the clone dialog on the source layout, then the clone it asks for, then what it met.
void RunCloneCommand(LayoutRef source);

/// Tells the user what the clone met: each snag in the order met, then a refused step no snag explained.
void TellCloneOutcome(const CloneOutcome& outcome);

} // namespace twinnel
