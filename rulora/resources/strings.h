// Rulora's strings: fixed ids from 20001 (the language code is kept and never read) and the texts it
// shows without a string id.
#pragma once

#include <cstdint>
#include <string>

namespace rulora {

enum StringId : int32_t {
    StringFirstGridColour = 20001,   // "Default" .. "White": the 13 grid colour names
    StringPresetFolder = 20014,      // "VORNE Meshel Presets"
    StringRevertFolder = 20015,      // "__revert__"
    StringTooManyGuides = 20016,
    StringMasterRangeTooLong = 20017,
    StringRangeTooLong = 20018,
    StringDeleteInDocument = 20019,
    StringOpenGuides = 20020,
    StringSaveGuides = 20021,
    StringHorizontal = 20022,
    StringVertical = 20023,
    StringFirstGuideColour = 20024,  // "Default" .. "Copper": the 23 guide colour names
};

inline constexpr char kMenuTitle[] = "Grids and Guides";
inline constexpr char kLoadFailed[] = "Sorry, problems loading settings!";
inline constexpr char kSaveFailed[] = "Sorry, problems saving settings!";
inline constexpr char kCreateFailed[] = "Sorry, couldn't save settings!";
inline constexpr char kBaselineGridOff[] = "Baseline grid must be enabled in the Baselines tab.";
inline constexpr char kBaselineLeadingZero[] = "Baseline leading must be set in the Baselines tab.";
inline constexpr char kHostRefused[] =
    "VORNE Rulora could not finish as asked: the application refused a step, so the page may hold only part of it.";

/// The string `id` from the plug-in's own table (at most 255 characters); "" when the table lacks it.
std::string loadRuloraString(int32_t id);

} // namespace rulora
