// Placing one guide of the guide half: on its page, or on its spread when it lies off the page, with
// crop marks at both ends and a rule along it when the settings ask for them.
#pragma once

#include <cstdint>

#include "rulora/engine/guides/guide_primitives.h"

namespace rulora {

/// The box the guide generator last divided into rows or columns (0: none); a rule along a guide then
/// spans that box. Kept for one run.
int32_t& distributedBox();

/// Whether a position lies on the page: within its height for a horizontal guide, within its width
/// (the widths of the spread's further pages added) for a vertical one. The selected box's page stands
/// for the page while a box is selected; every position counts as on a master page shown without one.
bool IsOnPage(int16_t page, Fixed position, Axis axis);

/// Adds the guide to the page's list, or to its spread's when it lies off the page or `spreadGuide`
/// asks; a page guide then gets crop marks and a rule as the guide settings ask, unless it is in
/// 'WJK8' or the layout window shows master pages.
void PlaceGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, Axis axis, bool spreadGuide);

/// Two grouped pairs of lines at the guide's ends: a thin registration line from 36 pt outside the page
/// edge to 1 pt inside, and a white 1 pt line from 9 pt outside to 2 pt inside.
void AddCropMarks(Fixed position, Axis axis);

/// A 0.5 pt rule along the guide from edge to edge of the page, or of the divided text box.
void AddGuideRule(Fixed position, Axis axis);

} // namespace rulora
