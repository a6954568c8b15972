// "VORNE Edit Guides" (20005): one guide's colour, position and lock, and whether it gets crop marks or a
// rule, opened at the idle call after the user acted on the guide.
#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/engine/guides/edited_guide.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/startup/handlers.h"
#include "rulora/ui/colour_lists.h"

namespace rulora::ui {
namespace {

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::isChecked;
using foundation::dialog::readNumber;
using foundation::dialog::setChecked;

enum EditGuidesItem : int32_t {
    ColourList = 3,
    LockedCheck = 4,
    AddCropsCheck = 5,
    PositionField = 6,
    ColourLabel = 8,
    AddRuleCheck = 11,
    AxisLabel = 12,
};

constexpr Fixed kPt = 0x10000;
constexpr int32_t kHorizontalUnit = 0x73;

/// The guide colour index of a colour code, and whether it is one of the grid colours.
int32_t colourIndexOf(xt::FourLetterCode code, bool& grid)
{
    const int16_t index = ColorIndexOfCode(code);
    grid = index > 0 && index < kFirstGuideColourIndex;
    if (grid)
        return index;
    return index >= kFirstGuideColourIndex ? index - kFirstGuideColourIndex : 0;
}

void onCreated()
{
    EditedGuide& edited = editedGuide();
    GuideSettings& s = guideSettings();
    const auto record = xt::readAt<xt::GuideEntry>(*edited.list,
        xt::kGuideListEntries + static_cast<size_t>(edited.index) * sizeof(xt::GuideEntry));
    s.locked = (record.flags & 0x1) != 0 ? 1 : 0;
    s.addCrops = 0;
    distributedBox() = 0;
    const Fixed listed = record.position;
    // A small rectangle on the guide finds its page and its place there.
    xt::FixedRect probe = edited.secondGroup ? xt::FixedRect{listed, kPt, listed + 2, 2 * kPt}
                                             : xt::FixedRect{kPt, listed, 2 * kPt, listed + 2};
    DocXsqOp1312(&probe);
    s.guideColor = colourIndexOf(record.colour, edited.gridColour);
    edited.position = (edited.secondGroup ? probe.top : probe.left) - xt::kGuideListShift;
}

void onOpened()
{
    const EditedGuide& edited = editedGuide();
    const GuideSettings& s = guideSettings();
    foundation::dialog::setUpNumberField(PositionField, kHorizontalUnit, -4000 * kPt, 4000 * kPt);
    foundation::dialog::showNumber(PositionField, edited.position);
    setChecked(LockedCheck, s.locked != 0);
    setChecked(AddCropsCheck, s.addCrops != 0);
    setChecked(AddRuleCheck, s.addRules != 0);
    foundation::dialog::setStaticText(ColourLabel, edited.gridColour ? "Grid Color:" : "Guide Color:");
    fillColourList(ColourList, edited.gridColour ? ColourTable::Grid : ColourTable::Guide);
    chooseRow(ColourList, s.guideColor);
    // The axis the position is measured along: across for a vertical guide, down for a horizontal one.
    foundation::dialog::setStaticText(AxisLabel, loadRuloraString(edited.secondGroup ? StringVertical : StringHorizontal));
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    if (record.item == ColourList)
        guideSettings().guideColor = chosenRow(ColourList, guideSettings().guideColor);
    return true;
}

foundation::dialog::OkAnswer onOk()
{
    EditedGuide& edited = editedGuide();
    GuideSettings& s = guideSettings();
    s.locked = isChecked(LockedCheck, s.locked != 0) ? 1 : 0;
    s.addCrops = isChecked(AddCropsCheck, s.addCrops != 0) ? 1 : 0;
    s.addRules = isChecked(AddRuleCheck, s.addRules != 0) ? 1 : 0;
    s.guideColor = chosenRow(ColourList, s.guideColor);
    edited.position = readNumber(PositionField, edited.position);
    return foundation::dialog::OkAnswer::Close;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::FieldChanged};

constexpr foundation::dialog::DialogHandlers kEditGuides{
    .resourceId = EditGuidesResource,
    .beforeResource = [] { editedGuide().cancelled = false; },
    .created = onCreated,
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = onOk,
    .cancel = [] { editedGuide().cancelled = true; },
    .closing = [] {},
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t EditGuidesCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kEditGuides, block);
}

} // namespace rulora
