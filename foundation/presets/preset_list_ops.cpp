// The Presets page's operations on the preset list: fill the control, save, rename, delete, replace, use.
#include <algorithm>
#include <cstring>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/memory/handle_array.h"
#include "foundation/presets/preset_names.h"
#include "foundation/presets/preset_state.h"
#include "foundation/presets/presets.h"

namespace foundation {

namespace {

using detail::presetState;

// Passed as the position for InsertListItem, so each row is added after the rows already there, in
// list order.
constexpr int32_t kAfterLastRow = -3;
constexpr int32_t kRedrawOff = 0;
constexpr int32_t kRedrawOn = 1;

// Names longer than kPresetNameSize - 1 are cut. The last byte stays zero from the
// value-initialised key, so the key's name is always terminated.
PresetEntry keyFor(const std::string& fileName)
{
    PresetEntry key{};
    std::strncpy(key.name, fileName.c_str(), kPresetNameSize - 1);
    return key;
}

/// Puts `entry` where the sorted list keeps its order, rather than sorting the whole list again; its
/// index, or -1 when the list cannot grow.
int16_t insertInOrder(xt::Handle list, const PresetEntry& entry)
{
    // Only the index that the search writes to `at` is used, as the insertion place. Whether the
    // search found a match is ignored.
    uint16_t at = 0;
    HandleArraySearch(list, &entry, &ComparePresetNames, &at);
    if (HandleArrayInsert(list, &entry, at) != 1)
        return kPresetIndexNone;
    return static_cast<int16_t>(at);
}

/// The selected row of list control `item` in the window being drawn, or -1 when none lies in the list.
int32_t selectedRow(int32_t item)
{
    // A failing GetListSelection and a row at or past the list's count both give -1. Callers
    // therefore index the list only with a row it holds.
    int32_t selection = -1;
    if (xt::calls::GetListSelection(item, &selection) != 0)
        return -1;
    if (selection < 0 || selection >= HandleArrayCount(presetState().list()))
        return -1;
    return selection;
}


// The row is inserted before its text object is made. When NewTextObject fails, the row stays
// empty, but row numbers still match list indices.
void addRows(int32_t item, xt::Handle list)
{
    // The host allocates for each text object, so the list stays locked while rows point into it.
    const uint8_t state = xt::calls::GetHandleState(list);
    xt::calls::LockHandle(list);
    for (uint16_t i = 0; i < HandleArrayCount(list); ++i) {
        const auto* entry = static_cast<const PresetEntry*>(HandleArrayElement(list, i));
        int32_t row = 0;
        xt::calls::InsertListItem(item, kAfterLastRow, &row);
        xt::TextObject text = xt::calls::NewTextObject(entry->name, 0, static_cast<int32_t>(strnlen(entry->name, kPresetNameSize)));
        if (!text)
            continue;
        xt::calls::SetListEntryText(item, row, text);
        xt::calls::DisposeTextObject(text);
    }
    // Restores the earlier handle state rather than unlocking, so a list that was already locked
    // stays locked.
    xt::calls::SetHandleState(list, state);
}

// A name already in the list is refused unless it belongs to the selected entry itself. The
// comparison ignores case, so renaming "alpha" to "Alpha" finds the selection's own index and goes
// ahead.
bool renameSelected(int32_t item, const std::string& fileName, int16_t* newIndex)
{
    xt::Handle list = presetState().list();
    const int32_t selection = selectedRow(item);
    if (selection < 0)
        return false;
    const PresetEntry key = keyFor(fileName);
    uint16_t found = 0;
    if (HandleArraySearch(list, &key, &ComparePresetNames, &found) && found != selection)
        return false;
    const std::string oldPath = presetState().presetPath(*detail::entryName(list, selection));
    // The file is renamed on disk first. A nonzero status returns false with the list untouched.
    if (xt::calls::ToolboxOp2012(0, 0, oldPath.c_str(), fileName.c_str()) != 0)
        return false;
    // The entry moves to where its new name sorts; its old place makes room for it.
    PresetEntry renamed = *static_cast<const PresetEntry*>(HandleArrayElement(list, static_cast<uint16_t>(selection)));
    std::memcpy(renamed.name, key.name, kPresetNameSize);
    HandleArrayDelete(list, static_cast<uint16_t>(selection));
    // The new index is worked out after the old entry is removed, so it is the renamed entry's
    // place in the shortened list.
    const int16_t index = insertInOrder(list, renamed);
    if (newIndex)
        *newIndex = index;
    return true;
}

// Always returns false, after sending the afterDeleteOrRefusedSave notification.
bool refuseSave()
{
    presetState().notify(presetState().config().settings.afterDeleteOrRefusedSave);
    return false;
}

// Copies at most capacity - 1 characters and always terminates the string. An 11-character name
// with capacity 8 comes back as 7 characters. Callers must pass a nonzero capacity.
void giveBackName(const std::string& fileName, char* name, size_t capacity)
{
    const size_t length = std::min(fileName.size(), capacity - 1);
    std::memcpy(name, fileName.data(), length);
    name[length] = '\0';
}

} // namespace

// Does nothing without a list or when window drawing cannot begin. Otherwise it clears the rows
// and rebuilds them with redraw off. The selection is restored only when it lies inside the list.
void FillPresetList(xt::WindowRef window, int32_t item, int32_t selection)
{
    xt::Handle list = presetState().list();
    if (!list || xt::calls::BeginWindowDrawing(window) != 0)
        return;
    xt::calls::ListOp1600(item, kRedrawOff);
    dialog::clearRows(item);
    addRows(item, list);
    if (selection >= 0 && selection < HandleArrayCount(list))
        xt::calls::SetListSelection(item, selection);
    xt::calls::ListOp1600(item, kRedrawOn);
    xt::calls::EndWindowDrawing();
}

namespace detail {

// The caller's buffer gets the converted file name before the duplicate check. A refusal for a
// duplicate therefore still gives back that name, with newIndex set to kPresetIndexNone. Only
// after settings.create writes the file does the entry join the sorted list.
bool savePresetAs(const void* record, size_t size, char* name, size_t capacity, int16_t* newIndex)
{
    auto& state = presetState();
    const PresetSettings& settings = state.config().settings;
    if (!state.list() || !name || capacity == 0 || !settings.create || size != settings.recordSize)
        return refuseSave();
    const std::optional<std::string> fileName = presetFileName(std::string_view(name, strnlen(name, capacity)));
    if (!fileName)
        return refuseSave();
    giveBackName(*fileName, name, capacity);
    PresetEntry key = keyFor(*fileName);
    uint16_t existing = 0;
    if (HandleArraySearch(state.list(), &key, &ComparePresetNames, &existing)) {
        if (newIndex)
            *newIndex = kPresetIndexNone;
        return refuseSave();
    }
    const std::string path = state.presetPath(*fileName);
    if (settings.create(settings.file, record, path.c_str()) != 0)
        return refuseSave();
    // A file the list cannot hold would be a preset nobody sees: take it away again.
    const int16_t index = insertInOrder(state.list(), key);
    if (index == kPresetIndexNone) {
        xt::calls::DeleteFile(0, 0, path.c_str());
        return refuseSave();
    }
    if (newIndex)
        *newIndex = index;
    state.notify(settings.afterSaveOrRename);
    return true;
}

} // namespace detail

// The notification goes out after EndWindowDrawing, and only when the rename succeeded.
bool RenamePreset(xt::WindowRef window, int32_t item, const char* newName, int16_t* newIndex)
{
    auto& state = presetState();
    if (!state.list() || !newName)
        return false;
    const std::optional<std::string> fileName = presetFileName(newName);
    if (!fileName || xt::calls::BeginWindowDrawing(window) != 0)
        return false;
    const bool renamed = renameSelected(item, *fileName, newIndex);
    xt::calls::EndWindowDrawing();
    if (renamed)
        state.notify(state.config().settings.afterSaveOrRename);
    return renamed;
}

// The caller's index receives the selection even when it is -1. The file is deleted first, and the
// list entry goes only when that succeeded.
bool DeletePreset(xt::WindowRef window, int32_t item, int16_t* index)
{
    auto& state = presetState();
    if (!state.list() || xt::calls::BeginWindowDrawing(window) != 0)
        return false;
    const int32_t selection = selectedRow(item);
    if (index)
        *index = static_cast<int16_t>(selection);
    bool deleted = false;
    if (selection >= 0) {
        const std::string path = state.presetPath(*detail::entryName(state.list(), selection));
        deleted = xt::calls::DeleteFile(0, 0, path.c_str()) == 0
            && HandleArrayDelete(state.list(), static_cast<uint16_t>(selection)) == 1;
    }
    xt::calls::EndWindowDrawing();
    if (deleted)
        state.notify(state.config().settings.afterDeleteOrRefusedSave);
    return deleted;
}

// `size` is set to the configured record size even when there is no working callback and the
// result is null.
const void* detail::workingRecord(size_t* size)
{
    const PresetSettings& settings = presetState().config().settings;
    *size = settings.recordSize;
    return settings.working ? settings.working(settings.file) : nullptr;
}

// Overwrites the selected preset's file with `record` under its existing name. The list and its
// order do not change, and no notification is sent.
bool detail::saveSelectedPreset(const void* record, size_t size, xt::WindowRef window, int32_t item)
{
    auto& state = presetState();
    const PresetSettings& settings = state.config().settings;
    if (!state.list() || !settings.write || size != settings.recordSize || xt::calls::BeginWindowDrawing(window) != 0)
        return false;
    const int32_t selection = selectedRow(item);
    bool written = false;
    if (selection >= 0) {
        const std::string path = state.presetPath(*detail::entryName(state.list(), selection));
        written = settings.write(settings.file, record, path.c_str()) == 0;
    }
    xt::calls::EndWindowDrawing();
    return written;
}

// The window and item are not used. An index outside the list, or a missing read callback, gives
// kPresetMissing. Otherwise the read callback's result is returned.
int16_t LoadPresetAt(xt::WindowRef, int32_t, int32_t index)
{
    auto& state = presetState();
    const std::optional<std::string> name = detail::entryName(state.list(), index);
    if (!name || !state.config().settings.read)
        return kPresetMissing;
    return state.config().settings.read(state.config().settings.file, state.presetPath(*name).c_str());
}

} // namespace foundation
