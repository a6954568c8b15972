// What the user is told when a settings file cannot be read, saved or made.
#pragma once

#include "cellora/settings/settings_file.h"
#include "foundation/settings/settings_file.h"

namespace cellora {

inline constexpr char kLoadFailed[] = "Sorry, problems loading settings!";
inline constexpr char kSaveFailed[] = "Sorry, problems saving settings!";
inline constexpr char kCreateFailed[] = "Sorry, couldn't save settings!";

/// Tells the user of each failure of the settings file from now on: a file that cannot be read is named,
/// the settings staying as they were.
void tellSettingsProblems();

/// Tells the user of a "Default.prf" that was there at start and could not be taken.
void tellDefaultSettingsRead(const DefaultSettingsRead& read);

} // namespace cellora
