// The settings file "\Dotwise Settings" in the Windows system directory, and the settings block a
// document may carry: where the working ListSettings comes from before each list action.
#pragma once

#include <cstdint>
#include <string>

#include "dotwise/settings/list_settings.h"
#include "xtapi/types.h"

namespace dotwise {

inline constexpr char kSettingsFileName[] = "\\Dotwise Settings";
/// "VORN" and "pref", read as multi-character constants.
inline constexpr xt::FourLetterCode kSettingsCreator = 0x564F524E;
inline constexpr xt::FourLetterCode kSettingsType = 0x70726566;
/// A file that was there but held less than a whole record, or one the dialog could not have written:
/// above 0, where no host status lies, so that it is never taken for a failed read.
inline constexpr int16_t kStatusDamagedRecord = 1;

/// The system directory followed by the file name.
std::string settingsFilePath();

/// What a file that cannot be read leaves in use, for the message that names it.
enum class SettingsInUse : uint8_t {
    Kept,     // the settings in use stay as they were (before a list action)
    BuiltIn,  // the built-in settings (at start-up)
};

/// Reads the file into `settings` only when it holds a whole record within the dialog's bounds; otherwise
/// `settings` stays as it was and the result says why (the host's open or read status, or
/// kStatusDamagedRecord). A file that is damaged or cannot be read is named to the user with what stays
/// in use; a missing one is not (it is made at the dialog's first OK).
int16_t LoadListSettingsFile(ListSettings& settings, SettingsInUse inUse = SettingsInUse::Kept);

/// Writes the record beside the old file and puts it in the old file's place only once it is whole, so
/// a failed save leaves the saved settings as they were; a failure is told to the user.
int16_t SaveListSettings(const ListSettings& settings);

/// The document's block when it carries a whole one within the dialog's bounds, else the file; neither
/// leaves the record as it was. A damaged block is named to the user before the file is read.
void LoadListSettings(ListSettings& settings);

} // namespace dotwise
