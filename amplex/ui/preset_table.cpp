// FitToListTable: one kind per preset of the list, read from the files whenever the list changes.
#include "amplex/ui/preset_table.h"

#include <array>
#include <string>

#include "amplex/settings/palette_state.h"
#include "amplex/settings/settings.h"
#include "amplex/settings/settings_file.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/memory/handle_array.h"
#include "foundation/presets/preset_entry.h"
#include "foundation/presets/presets.h"

namespace amplex::ui {
namespace {

// The palette list that FillPresetPopup rebuilds.
constexpr int32_t kPaletteList = 3;

// What the table keeps for each preset: its fit-to kind, and whether it scales by size rather than
// by percent.
struct PresetFacts {
    int16_t kind = FitToNotOffered;
    bool sizePreset = false;
};

// At most kMaxFitToPresets entries; count tells how many of them were filled by the last reload.
struct FitToListTable {
    std::array<PresetFacts, kMaxFitToPresets> entries{};
    int16_t count = 0;
};

FitToListTable& table()
{
    static FitToListTable held;
    return held;
}

// Zero when no preset list is loaded.
int32_t presetCount()
{
    const xt::Handle list = foundation::presetList();
    return list ? foundation::HandleArrayCount(list) : 0;
}

// Null for any index outside the current list.
const foundation::PresetEntry* presetAt(int32_t index)
{
    if (index < 0 || index >= presetCount())
        return nullptr;
    return static_cast<const foundation::PresetEntry*>(
        foundation::HandleArrayElement(foundation::presetList(), static_cast<uint16_t>(index)));
}

// The preset's file inside the preset folder, joined with a backslash.
std::string presetPath(const foundation::PresetEntry& entry)
{
    return foundation::presetFolderPath() + "\\" + entry.name;
}

/// Reads preset `index` into a cleared record; false when it could not be read in full.
bool readPreset(int32_t index, ScaleSettings& scratch)
{
    scratch = ScaleSettings{};
    const foundation::PresetEntry* entry = presetAt(index);
    return entry && settingsFile().read(&scratch, presetPath(*entry).c_str()) == 0;
}

} // namespace

// Rebuilds the table from the files. The count is capped at kMaxFitToPresets, and presets past the
// cap are not read. A preset that cannot be read gets the default facts (FitToNotOffered, not a
// size preset) and the reload goes on.
void ReloadAllPresets()
{
    auto& held = table();
    const int32_t count = presetCount();
    held.count = static_cast<int16_t>(count < kMaxFitToPresets ? count : kMaxFitToPresets);
    for (int32_t i = 0; i < held.count; ++i) {
        ScaleSettings scratch;
        const bool read = readPreset(i, scratch);
        held.entries[static_cast<size_t>(i)] = read ? PresetFacts{scratch.FitToListKind, scratch.ScaleByPercent == 0}
                                                    : PresetFacts{};
    }
}

// Derives the kind from the preset itself. A percent preset is not offered, a size preset scaling
// the selection fits selections, and any other size preset fits documents. The table changes only
// after the file was rewritten and when the index lies inside the table.
void SetPresetFitToKind(int32_t index)
{
    ScaleSettings scratch;
    if (!readPreset(index, scratch))
        return;
    if (scratch.ScaleByPercent != 0)
        scratch.FitToListKind = FitToNotOffered;
    else
        scratch.FitToListKind = scratch.ScaleWhat == ScaleWhatSelection ? FitToSelections : FitToDocuments;
    const foundation::PresetEntry* entry = presetAt(index);
    if (settingsFile().create(&scratch, presetPath(*entry).c_str()) != 0)
        return;
    if (index < table().count)
        table().entries[static_cast<size_t>(index)].kind = scratch.FitToListKind;
}

// False for an index outside the table, including one past a table older than the list.
bool IsSizePreset(int32_t index)
{
    return index >= 0 && index < table().count && table().entries[static_cast<size_t>(index)].sizePreset;
}

// FitToNotOffered for an index outside the table.
int16_t presetFitToKind(int32_t index)
{
    if (index < 0 || index >= table().count)
        return FitToNotOffered;
    return table().entries[static_cast<size_t>(index)].kind;
}

// Rebuilds the palette's preset popup. It does nothing without a palette window or when drawing
// cannot begin, and loads folders and table first when no preset list exists. The popup lists
// "Current", then each FitToSelections preset with its list index as the row value, and the first
// row is selected.
void FillPresetPopup()
{
    const xt::WindowRef palette = *paletteState().windowSlot();
    if (palette == 0 || xt::calls::BeginWindowDrawing(palette) != 0)
        return;
    if (!foundation::presetList()) {
        foundation::InitPresetFolders(true);
        ReloadAllPresets();
    }
    int32_t rows = 0;
    xt::calls::GetListCount(kPaletteList, &rows);
    // Always deletes row 0, once per old row, since the remaining rows move up after each removal.
    for (int32_t i = 0; i < rows; ++i)
        xt::calls::DeleteListItem(kPaletteList, 0);
    auto append = [](const char* name, int32_t value) {
        int32_t row = -1;
        // row receives the index of the inserted row, which the text and value calls then address.
        xt::calls::InsertListItem(kPaletteList, -3, &row);
        xt::TextObject text = xt::calls::NewTextObject(name, 0, static_cast<int32_t>(std::char_traits<char>::length(name)));
        xt::calls::SetListEntryText(kPaletteList, row, text);
        xt::calls::DisposeTextObject(text);
        xt::calls::SetListEntryValue(kPaletteList, row, value);
    };
    append("Current", kCurrentPresetChoice);
    // The table may be older than the list; pair a name with a kind only where both exist.
    const int32_t shown = table().count < presetCount() ? table().count : presetCount();
    for (int32_t i = 0; i < shown; ++i) {
        if (table().entries[static_cast<size_t>(i)].kind == FitToSelections)
            append(presetAt(i)->name, i);
    }
    xt::calls::SetListSelection(kPaletteList, 0);
    xt::calls::EndWindowDrawing();
}

} // namespace amplex::ui
