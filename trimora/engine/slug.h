// The slug below the marks (document name, date, notes, scale line, CMYK legend), the registration marks
// and the logo and colour-bar pictures: the last step of a run.
#pragma once

#include "trimora/engine/mark_run.h"

namespace trimora {

void DrawSlug(MarkRun& run);
/// A registration mark centred at (x, y): a circle of 6 pt radius and two 18 pt lines through it.
void AddRegistrationMark(MarkRun& run, Fixed x, Fixed y);

} // namespace trimora
