// "VORNE Edit Guides" (20005): one guide's colour, position and lock, and whether it gets crop marks or a
// rule, opened at the idle call after the user acted on the guide.
#include "rulora/ui/edit_guides_dialog.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/grid_math.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/colour_lists.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {

// One record, made on the first call, is shared by every handler below and by whatever reads it
// once the window closes. Its fields keep their values from one opening to the next.
EditGuidesDialog& editGuidesDialog()
{
    static EditGuidesDialog dialog;
    return dialog;
}

namespace {

using gridmath::kPt;

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::isChecked;
using foundation::dialog::readNumber;
using foundation::dialog::setChecked;

// Item numbers within the dialog resource EditGuidesResource.
enum EditGuidesItem : int32_t {
    ColourList = 3,
    LockedCheck = 4,
    AddCropsCheck = 5,
    PositionField = 6,
    ColourLabel = 8,
    AddRuleCheck = 11,
    AxisLabel = 12,
};

constexpr int32_t kHorizontalUnit = 0x73;

void onOpened()
{
    const EditGuidesDialog& edited = editGuidesDialog();
    const GuideSettings& s = guideSettings();
    // The position may run from -4000 * kPt to 4000 * kPt.
    foundation::dialog::setUpNumberField(PositionField, kHorizontalUnit, -4000 * kPt, 4000 * kPt);
    foundation::dialog::showNumber(PositionField, edited.position);
    setChecked(LockedCheck, s.locked != 0);
    setChecked(AddCropsCheck, s.addCrops != 0);
    setChecked(AddRuleCheck, s.addRules != 0);
    // The label and the list both follow gridColour, so the row chosen below indexes the grid
    // table or the guide table to match.
    foundation::dialog::setStaticText(ColourLabel, edited.gridColour ? "Grid Color:" : "Guide Color:");
    fillColourList(ColourList, edited.gridColour ? ColourTable::Grid : ColourTable::Guide);
    // The same stored guideColor row is selected whichever table fills the list.
    chooseRow(ColourList, s.guideColor);
    // The axis the position is measured along: across for a vertical guide, down for a horizontal one.
    foundation::dialog::setStaticText(AxisLabel, loadRuloraString(edited.horizontal ? StringVertical : StringHorizontal));
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    // The colour is stored on every hit, not only at OK. Cancel only sets cancelled, so a colour
    // picked before Cancel stays in the settings.
    if (record.item == ColourList)
        guideSettings().guideColor = chosenRow(ColourList, guideSettings().guideColor);
    // Every item hit is answered with true.
    return true;
}

foundation::dialog::OkAnswer onOk()
{
    EditGuidesDialog& edited = editGuidesDialog();
    GuideSettings& s = guideSettings();
    // The lock, crop and rule switches and the position are stored only here; closing with Cancel
    // leaves them as they were.
    s.locked = isChecked(LockedCheck, s.locked != 0) ? 1 : 0;
    s.addCrops = isChecked(AddCropsCheck, s.addCrops != 0) ? 1 : 0;
    s.addRules = isChecked(AddRuleCheck, s.addRules != 0) ? 1 : 0;
    s.guideColor = chosenRow(ColourList, s.guideColor);
    // The position goes back into the shared record rather than the guide settings, for whatever
    // reads it after the window closes.
    edited.position = readNumber(PositionField, edited.position);
    return foundation::dialog::OkAnswer::Close;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::FieldChanged};

// beforeResource clears cancelled at each opening, so a Cancel from an earlier opening cannot
// carry over. Only the cancel handler sets it again.
constexpr foundation::dialog::DialogHandlers kEditGuides{
    .resourceId = EditGuidesResource,
    .beforeResource = [] { editGuidesDialog().cancelled = false; },
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = onOk,
    .cancel = [] { editGuidesDialog().cancelled = true; },
    .closing = [] {},
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t EditGuidesCallback(void* block)
{
    // Every event of this window goes through the dispatcher with the handler table above.
    return foundation::dialog::dispatchDialogEvent(ui::kEditGuides, block);
}

} // namespace rulora
