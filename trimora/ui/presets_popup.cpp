// The Presets popup over the preset list.
#include "trimora/ui/presets_popup.h"

#include "foundation/dialog/dialog_fields.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"

namespace trimora::ui {

void fillPresetsPopup(int32_t popup)
{
    // Lists the presets by name, followed by the entry for the settings the dialog opened with.
    FillCropPresetList(popup, true, -1);
}

void usePresetsPopupRow(int32_t popup)
{
    // A row of -1 means nothing is chosen. With three presets, rows 0 to 2 copy that preset and
    // row 3 (the last entry) restores the opened settings. A missing list counts as zero presets,
    // so any row of 0 or more restores the opened settings, and a negative row leaves the working
    // record as it was.
    const int32_t row = foundation::dialog::chosenRow(popup, -1);
    TrimoraState& kept = state();
    const PresetList* list = presetList();
    const int32_t presets = list ? list->Count() : 0;
    if (row >= 0 && row < presets)
        kept.working = list->at(row);
    else if (row >= presets)
        kept.working = kept.opened;
}

void closePresetsClone()
{
    discardPresetClone();
}

} // namespace trimora::ui
