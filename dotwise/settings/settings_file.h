// The settings file "\Dotwise Settings" in the Windows system directory, and the settings block a
// document may carry: where the working ListSettings comes from before each list action.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "dotwise/settings/list_settings.h"
#include "foundation/settings/unread_file.h"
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

/// Reads the file into `settings` only when it holds a whole record within the dialog's bounds; otherwise
/// `settings` stays as it was and the result says why (the host's open or read status, or
/// kStatusDamagedRecord).
int16_t LoadListSettingsFile(ListSettings& settings);

/// Why a read of the file that gave `status` took nothing, as the user is told it; nothing when the
/// record was taken or there was no file, which is the state before the dialog's first OK and no news.
std::optional<foundation::NotTaken> notTakenFor(int16_t status);

/// Writes the record beside the old file and puts it in the old file's place only once it is whole, the
/// old file stepping aside until then, so a failed save leaves the saved settings as they were; the
/// host's status of the failed step, else 0.
int16_t SaveListSettings(const ListSettings& settings);

/// Where LoadListSettings found the record, and what it could not take.
struct SettingsLoad {
    /// The document carried a block that holds no record the dialog could have written.
    bool damagedBlock = false;
    /// The file's read (see LoadListSettingsFile) when the block was not taken, else 0.
    int16_t fileStatus = 0;
};

/// The document's block when it carries a whole one within the dialog's bounds, else the file; neither
/// leaves the record as it was.
SettingsLoad LoadListSettings(ListSettings& settings);

} // namespace dotwise
