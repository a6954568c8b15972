// Running the settings dialog.
#pragma once

namespace trimora::ui {

/// Opens "Trimora" on the working settings the command prepared; true when it closed with OK, the working
/// settings then being the ones to apply.
bool runSettingsDialog();

} // namespace trimora::ui
