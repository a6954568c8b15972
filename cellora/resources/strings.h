// Cellora's strings: fixed ids (the language code is kept and never read) and its messages.
#pragma once

#include <cstdint>
#include <string>

namespace cellora {

enum StringId : int32_t {
    StringPresetFolder = 3,       // "VORNE Cellora Presets"
    StringBackupFolder = 4,       // "_tempdata"
    StringName = 6,               // "Cellora"
    StringDefaultFill = 7,        // "--"
    StringPresetFolderCopy = 8,
    StringBackupFolderCopy = 9,
};

inline constexpr char kMenuItemLabel[] = "Cellora...";

inline constexpr char kNoTextSelected[] = "No text selected.";
inline constexpr char kNoTabsDetected[] = "No TABS detected. Check your Delimiter setting.";
inline constexpr char kSelectTextFirst[] = "First, select some text.";
inline constexpr char kWrapLimit[] = "Text wrap exceeds limit of 2000 characters";
inline constexpr char kHostRefused[] = "Cellora could not finish the table as asked: the application refused a step.";
/// "Cellora" and the trademark sign of the code page the Windows layer uses.
inline constexpr char kTableRefused[] =
    "Cellora\x99 encountered a problem while creating the table. Try adjusting the Table and Column settings.";

inline constexpr char kGroupedWithOthers[] = "Cellora changed nothing: the text box is grouped with other items, and a "
                                             "table's rules and stripes are grouped with its text box alone. Ungroup the "
                                             "box, then run Cellora again.";

inline constexpr char kRowsHeldAtReach[] = "Cellora made the table box, but a row could not grow to hold its text: the "
                                           "table would reach past 32767 pt, where the application places nothing.";

/// The refusal of a table box whose `rows` rows would end at `bottom` (a Fixed, in 64 bits), past the
/// farthest point the application places an item at.
std::string tableBoxTooFarDown(int32_t rows, int64_t bottom);
/// The same for `columns` columns ending at `right`.
std::string tableBoxTooFarAcross(int32_t columns, int64_t right);
/// The refusal of a table box of `columns` columns, more than the `most` a table takes.
std::string tableBoxTooManyColumns(int32_t columns, int32_t most);

/// The preset `name` could not be copied into the backup folder, so "Revert All" is not offered.
std::string presetNotBackedUp(const std::string& name);

/// "Cellora made no new table of 3 rows and 1 column: a table needs at least 1 row and 2 columns."
std::string newTableRefused(int16_t rows, int16_t columns);

/// The string `id` from the plug-in's own table; "" when the table lacks it.
std::string loadCelloraString(int32_t id);

} // namespace cellora
