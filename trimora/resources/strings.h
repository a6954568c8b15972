// Trimora's strings: ids from 20001, loaded at id + 100 x the language code, and the texts it keeps in code.
#pragma once

#include <cstdint>
#include <string>

namespace trimora {

enum StringId : int32_t {
    StringCreateTrimmed = 20002,       // "Create Trimmed Document"
    StringCreateFromSelection = 20004, // "Create Document from Selection"
    StringCurrentSpecs = 20011,
    StringPageSpecs = 20012,
    StringBoxSpecs = 20013,
    StringNone = 20014,
    StringDefaultPreset = 20015,       // "default"
    StringPreferencesFile = 20021,     // "Trimora(tm) Preferences"
    StringUndefinedFile = 20022,       // "<undefined>"
    StringSelectColorbar = 20023,
    StringSelectLogo = 20024,
    StringPickTrimColour = 20031,
    StringPickSafetyColour = 20032,
    StringPickBleedColour = 20033,
};

/// The menu texts are the plug-in's own, not taken from the string table.
inline constexpr char kTrimoraMenuItem[] = "Trimora";
inline constexpr char kSettingsItem[] = "Trimora Settings...";
inline constexpr char kCreateTrimmedItem[] = "Create Trimmed Document";
inline constexpr char kDeleteItemsItem[] = "Delete Trimora Items";

/// The string `id` in the language the host last named; the string of the base table when that
/// language has none, so that a language Trimora does not carry still reads its own texts.
std::string loadTrimoraString(int32_t id);

} // namespace trimora
