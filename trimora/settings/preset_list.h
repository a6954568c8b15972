// The named presets: a list of CropSets kept sorted by name without regard to case, with the changes
// the Presets page makes (add, rename, delete, replace) and the copy "Revert All" goes back to.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "trimora/memory/my_array.h"
#include "trimora/settings/crop_set.h"

namespace trimora {

using PresetList = TMyArray<CropSet>;

inline constexpr int32_t kPresetListStep = 5;
inline constexpr size_t kPresetNameLength = kPresetNameSize - 1;

/// The list, null before set-up made it.
PresetList* presetList();
/// Starts an empty list, replacing any list there was.
PresetList& newPresetList();
void freePresetList();

/// lstrcmpiA of the names at the start of two CropSets (or of a name and a CropSet).
int CompareCropSetNames(const void* a, const void* b);

/// The list's index of the preset named `name` (case ignored), or -1.
int32_t findPreset(std::string_view name);

/// A copy of `source` named `name` (cut to 31 bytes, never inside a character) added to the list; false
/// for an empty name, one the list already holds, or a list as long as the file can number (then `index`
/// is -1).
bool AddCropPreset(const CropSet& source, std::string_view name, int32_t& index);
/// The preset at `selected` takes `name`, unless another preset has it; `index` its new place.
bool RenameCropPreset(int32_t selected, std::string_view name, int32_t& index);
bool DeleteCropPreset(int32_t selected);
/// The preset at `selected` takes the settings of `source`, keeping its name.
bool ReplaceCropPreset(int32_t selected, const CropSet& source);

/// Fills a list or popup with the presets' names; with `withCurrent` one more entry names the settings
/// the dialog opened with ("None" when there is no preset) and is chosen, else `select` is chosen.
void FillCropPresetList(int32_t item, bool withCurrent, int32_t select);

/// The copy of the list "Revert All" goes back to: taken as the settings dialog opens, freed as it closes.
void takePresetClone();
bool hasPresetClone();
/// The list becomes a copy of the clone again; false when there is none or it cannot be copied.
bool revertToPresetClone();
void discardPresetClone();

} // namespace trimora
