// The settings dialog ("Dotwise..."), on the working ListSettings.
#pragma once

namespace dotwise {

/// Opens the dialog filled from the working settings; OK writes the items back into them and gives
/// true; Cancel, or a dialog the host could not open, leaves them as they were.
bool runSettingsDialog();

} // namespace dotwise
