// The preset list.
#include "trimora/settings/preset_list.h"

#include <cstring>
#include <string>

#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/text/text_helpers.h"
#include "trimora/resources/strings.h"
#include "trimora/settings/preferences.h"
#include "trimora/settings/trimora_state.h"
#include "win32/windows.h"

namespace trimora {
namespace {

// g_list is the list every function here works on; g_clone is the copy revertToPresetClone
// restores from, and freePresetList drops both.
std::unique_ptr<PresetList> g_list;
std::unique_ptr<PresetList> g_clone;

constexpr int32_t kRedrawOff = 0;
constexpr int32_t kRedrawOn = 1;

/// A name as a preset keeps it: its first 31 bytes, cut where a character ends.
std::string cutName(std::string_view name)
{
    // The length kept is what foundation::characterBoundary gives for kPresetNameLength, so a
    // stored name never ends partway through a character.
    return std::string(name.substr(0, foundation::characterBoundary(name, kPresetNameLength)));
}

// A linear scan using lstrcmpiA, the same case-blind comparison the list sorts by; Add and Rename
// refuse a name already held, so at most one index matches.
int32_t indexOfName(const PresetList& list, const std::string& name)
{
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (lstrcmpiA(name.c_str(), list.at(i).name) == 0)
            return i;
    }
    return -1;
}

// The string id for the extra row FillCropPresetList adds; any mode with the ModeBox bit, such as
// ModeBoxWithMarks (6), gives StringBoxSpecs.
int32_t currentEntry()
{
    const int16_t mode = state().mode;
    if (mode == ModePageMarks)
        return StringPageSpecs;
    if (isBoxMode(mode))
        return StringBoxSpecs;
    return StringCurrentSpecs;
}

} // namespace

PresetList* presetList()
{
    return g_list.get();
}

PresetList& newPresetList()
{
    g_list = std::make_unique<PresetList>(kPresetListStep, &CompareCropSetNames, &CompareCropSetNames);
    return *g_list;
}

void freePresetList()
{
    g_list.reset();
    g_clone.reset();
}

int CompareCropSetNames(const void* a, const void* b)
{
    return lstrcmpiA(static_cast<const char*>(a), static_cast<const char*>(b));
}

int32_t findPreset(std::string_view name)
{
    // The name is cut as a stored one would be, so a name longer than kPresetNameLength finds the
    // preset saved under its first bytes.
    return g_list ? indexOfName(*g_list, cutName(name)) : -1;
}

bool AddCropPreset(const CropSet& source, std::string_view name, int32_t& index)
{
    index = -1;
    const std::string cut = cutName(name);
    // Any of these failures leaves index at -1: an empty cut name, no list, a full list or a name
    // already held.
    if (cut.empty() || !g_list || g_list->Count() >= kMostPresets || indexOfName(*g_list, cut) >= 0)
        return false;
    CropSet preset = source;
    setText(preset.name, cut);
    if (g_list->append(preset) == UMyArray::kNoIndex)
        return false;
    // Sorting can move the new entry, so its index is looked up by name afterwards.
    g_list->Sort();
    index = indexOfName(*g_list, cut);
    notePreferencesChanged();
    return true;
}

bool RenameCropPreset(int32_t selected, std::string_view name, int32_t& index)
{
    const std::string cut = cutName(name);
    if (cut.empty() || !g_list || selected < 0 || selected >= g_list->Count())
        return false;
    // The only holder allowed is the preset itself, so a change of case alone, such as "letter" to
    // "Letter", succeeds.
    const int32_t holder = indexOfName(*g_list, cut);
    if (holder >= 0 && holder != selected)
        return false;
    setText(g_list->at(selected).name, cut);
    g_list->Sort();
    index = indexOfName(*g_list, cut);
    notePreferencesChanged();
    return true;
}

bool DeleteCropPreset(int32_t selected)
{
    if (!g_list || selected < 0 || selected >= g_list->Count())
        return false;
    g_list->RemoveAt(selected);
    notePreferencesChanged();
    return true;
}

bool ReplaceCropPreset(int32_t selected, const CropSet& source)
{
    if (!g_list || selected < 0 || selected >= g_list->Count())
        return false;
    CropSet replaced = source;
    // The selected preset's name bytes overwrite those copied from source, so the name and the
    // sort order stay as they were.
    std::memcpy(replaced.name, g_list->at(selected).name, sizeof replaced.name);
    g_list->at(selected) = replaced;
    notePreferencesChanged();
    return true;
}

void FillCropPresetList(int32_t item, bool withCurrent, int32_t select)
{
    using namespace foundation::dialog;
    // Redraw is switched off only when no current row follows; the withCurrent path returns
    // without calling ListOp1600.
    if (!withCurrent)
        xt::calls::ListOp1600(item, kRedrawOff);
    clearRows(item);
    const int32_t count = g_list ? g_list->Count() : 0;
    for (int32_t i = 0; i < count; ++i)
        appendRow(item, textOf(g_list->at(i).name));
    if (withCurrent) {
        // The current row lands after the presets, at index count, and is chosen; an empty list
        // labels it StringNone.
        appendRow(item, loadTrimoraString(count > 0 ? currentEntry() : StringNone));
        chooseRow(item, count);
        return;
    }
    if (select >= 0 && select < count)
        chooseRow(item, select);
    xt::calls::ListOp1600(item, kRedrawOn);
}

void takePresetClone()
{
    // With no list the clone becomes null; any earlier clone is freed either way.
    g_clone.reset(g_list ? g_list->Clone() : nullptr);
}

bool hasPresetClone()
{
    return g_clone != nullptr;
}

bool revertToPresetClone()
{
    if (!g_clone)
        return false;
    // The clone is copied rather than moved, so it stays for a later revert; if Clone gives null,
    // g_list is unchanged.
    std::unique_ptr<PresetList> copy(g_clone->Clone());
    if (!copy)
        return false;
    g_list = std::move(copy);
    notePreferencesChanged();
    return true;
}

void discardPresetClone()
{
    g_clone.reset();
}

} // namespace trimora
