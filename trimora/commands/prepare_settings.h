// The working settings a settings dialog opens with: those of the selected box, of the page's stored
// marks, or the page sizes remembered from the last page run.
#pragma once

#include <cstdint>

#include "trimora/settings/crop_set.h"
#include "xtapi/box_record.h"

namespace trimora {

/// Sets the mode, the working CropSet (and the saved copy) and the box's stamp in the plug-in's state.
/// True only for a box without stored marks.
bool PrepareDialogSettings();

/// A box's safety size for its size and the inset its marks keep: the centred size, or, where that
/// would be under 72 pt and so read as an inset, the inset of each side itself.
Fixed safetyForBox(Fixed boxSize, Fixed inset);

} // namespace trimora
