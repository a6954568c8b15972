// The Presets page (20005): the preset list, the "Name:" field and "Replace", "Delete", "Save",
// "Rename" and "Revert All". Changes stay whether the dialog ends with OK or Cancel; a refused action beeps.
#include <string>

#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/tab_pages.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// The item numbers of the Presets page's resource.
enum PresetsItem : int32_t {
    PresetList = 1,
    NameField = 3,
    ReplaceButton = 4,
    DeleteButton = 5,
    SaveButton = 6,
    RenameButton = 7,
    RevertButton = 8,
};

int32_t selected()
{
    // -1 when no row of the list is chosen.
    return chosenRow(PresetList, -1);
}

/// The name as typed; the preset list cuts it where a character ends.
std::string typedName()
{
    return fieldText(NameField);
}

void UpdatePresetButtons()
{
    // Replace and Delete need a chosen row, Save needs a typed name, Rename needs both, and Revert
    // All needs a kept copy of the list. It runs after every action and every typed change so the
    // buttons follow the state.
    const bool chosen = selected() >= 0;
    const bool named = !typedName().empty();
    setEnabled(ReplaceButton, chosen);
    setEnabled(DeleteButton, chosen);
    setEnabled(SaveButton, named);
    setEnabled(RenameButton, chosen && named);
    setEnabled(RevertButton, hasPresetClone());
}

void refill(int32_t select)
{
    // Rebuilds the list with row select chosen (-1 chooses none); the buttons are then updated
    // because the selection changed.
    FillCropPresetList(PresetList, false, select);
    UpdatePresetButtons();
}

void refuse()
{
    MessageBeep(0);
}

/// Every page's values into the working settings before they are kept in a preset.
void pullPages()
{
    readPages();
}

void onSave()
{
    // The pages are read first so that the preset keeps what is on screen and not the values of
    // the last page switch.
    pullPages();
    int32_t index = -1;
    if (!AddCropPreset(state().working, typedName(), index))
        return refuse();
    // Chooses the row the new preset landed on, as AddCropPreset reports it.
    refill(index);
}

void onReplace()
{
    // Reads the pages for the same reason as Save. Names are unchanged, so the list is not rebuilt
    // and only the buttons are updated.
    pullPages();
    if (!ReplaceCropPreset(selected(), state().working))
        return refuse();
    UpdatePresetButtons();
}

void onDelete()
{
    const int32_t row = selected();
    if (!DeleteCropPreset(row))
        return refuse();
    const int32_t count = presetList() ? presetList()->Count() : 0;
    // Keeps the same row chosen, or the last row when the deleted one was last. With three
    // presets, deleting row 2 leaves a count of 2 and chooses row 1. Deleting the only preset
    // leaves a count of 0 and chooses -1.
    refill(row < count ? row : count - 1);
}

void onRename()
{
    int32_t index = -1;
    // Only the name changes here, so the pages are not read. The row to choose afterwards comes
    // back in index.
    if (!RenameCropPreset(selected(), typedName(), index))
        return refuse();
    refill(index);
}

void onRevert()
{
    if (!revertToPresetClone())
        return refuse();
    // After the list is restored, the first row is chosen.
    refill(0);
}

void onListChosen()
{
    const int32_t row = selected();
    if (row >= 0 && presetList() && row < presetList()->Count())
        setFieldText(NameField, textOf(presetList()->at(row).name));
    UpdatePresetButtons();
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    switch (record.item) {
    case PresetList:
        onListChosen();
        break;
    case SaveButton:
        onSave();
        break;
    case ReplaceButton:
        onReplace();
        break;
    case DeleteButton:
        onDelete();
        break;
    case RenameButton:
        onRename();
        break;
    case RevertButton:
        onRevert();
        break;
    default:
        // Any other item only updates the buttons. Every hit is reported as answered.
        UpdatePresetButtons();
        break;
    }
    return true;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::ClosingEvent};

constexpr foundation::dialog::DialogHandlers kPresetsPage{
    .resourceId = PresetsTabResource,
    .created = [] { tabWindow(PresetsPage) = xt::calls::GetCallbackWindow(); },
    .opened = [] { refill(-1); },
    .itemHit = onItemHit,
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace trimora::ui

namespace trimora {

int32_t PresetsTabCallback(void* record)
{
    auto& event = *static_cast<xt::WindowCallbackRecord*>(record);
    // Typing in the Name field is answered here, before the shared dispatch, so that Save and
    // Rename are enabled or disabled at once.
    if (event.event == xt::FieldChanged) {
        ui::UpdatePresetButtons();
        event.handled = 1;
        return 0;
    }
    // With an empty transfer, the page's fill and read events are only marked handled. The page's
    // actions work on the preset list, not on the working record.
    return ui::dispatchTabEvent(ui::kPresetsPage, {}, record);
}

} // namespace trimora
