// The main dialog's Presets popup: the presets by name and, last, the entry for the settings the dialog
// opened with.
#pragma once

#include <cstdint>

namespace trimora::ui {

void fillPresetsPopup(int32_t popup);
/// The chosen preset, or for the last entry the settings the dialog opened with, becomes the working one.
void usePresetsPopupRow(int32_t popup);
/// Frees the copy of the preset list the dialog opened with.
void closePresetsClone();

} // namespace trimora::ui
