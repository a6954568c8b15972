// The working settings a settings dialog opens with: those of the selected box, of the page's stored
// marks, or the page sizes remembered from the last page run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "trimora/settings/crop_set.h"
#include "xtapi/box_record.h"

namespace trimora {

/// What preparing the dialog found that the user is to hear of.
struct PreparedSettings {
    /// The box is wider or taller than the application measures: no settings can hold it, and the dialog
    /// is not to open.
    bool boxTooLarge = false;
    /// The size of a block kept with the box or page in no layout Trimora knows, left unread.
    std::optional<size_t> unknownBlock;
};

/// Sets the mode, the working CropSet (and the saved copy) and the box's stamp in the plug-in's state.
PreparedSettings PrepareDialogSettings();

/// A box's safety size for its size and the inset its marks keep: the centred size, or, where that
/// would be under 72 pt and so read as an inset, the inset of each side itself.
Fixed safetyForBox(Fixed boxSize, Fixed inset);

} // namespace trimora
