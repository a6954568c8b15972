// Whether a run fits what the application holds: everything it would make (marks, guides, folds, arrows
// and their labels, registration marks, the slug and the pictures) within 32,767 pt of the spread's
// origin, and no length it measures longer than that. A run that does not fit makes nothing.
#pragma once

#include "trimora/engine/mark_run.h"

namespace trimora {

bool withinReach(const MarkRun& run);

} // namespace trimora
