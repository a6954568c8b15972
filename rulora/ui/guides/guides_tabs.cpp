// The Guides window's three tabs: "Guides" (spacings, counts, origin, page or spread, lock, crops, rules),
// "Options" (dividing the selected box, its edges, the text's baselines, tab stops, the bleed) and
// "Function" (the workers), each filled from and read into GuideSettings.
#include <algorithm>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/settings/grid_math.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/colour_lists.h"
#include "rulora/ui/guides/guides_state.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {
namespace {

using gridmath::kPt;

using foundation::dialog::chooseRow;
using foundation::dialog::chosenRow;
using foundation::dialog::isChecked;
using foundation::dialog::readNumber;
using foundation::dialog::setChecked;
using foundation::dialog::setEnabled;
using foundation::dialog::setUpNumberField;
using foundation::dialog::showNumber;
using foundation::dialog::WindowScope;

// Position fields are bounded to plus or minus 4000 points.
constexpr Fixed kMostPosition = 4000 * kPt;
constexpr int32_t kHorizontalUnit = 0x73;
constexpr int32_t kVerticalUnit = 0x74;
constexpr int32_t kCountUnit = 100;
constexpr int32_t kWholeUnit = 0x6B;
// The number of rows the Offset From popup must have; FillGuidesTab reloads the menu when the
// count differs.
constexpr int32_t kOffsetFromRows = 3;

// Pairs a checkbox item with a one-byte flag in GuideSettings, reached through a member pointer,
// so each tab's boxes are read and written in a single loop.
struct Check {
    int32_t item;
    uint8_t GuideSettings::*flag;
};

constexpr Check kGuidesChecks[] = {
    {LockedBox, &GuideSettings::locked},
    {AddCropsBox, &GuideSettings::addCrops},
    {AddRulesBox, &GuideSettings::addRules},
};

constexpr Check kOptionsChecks[] = {
    {BleedBox, &GuideSettings::guidesOnBleed},
    {LeftEdgeBox, &GuideSettings::boxLeft},
    {TopEdgeBox, &GuideSettings::boxTop},
    {RightEdgeBox, &GuideSettings::boxRight},
    {BottomEdgeBox, &GuideSettings::boxBottom},
    {BaselineGuidesBox, &GuideSettings::baselineGuides},
    {SetTabsBox, &GuideSettings::setTabs},
    {AcrossBox, &GuideSettings::distributeAcross},
    {DownBox, &GuideSettings::distributeDown},
    {GuttersBox, &GuideSettings::useGutters},
};

// Each flag ends up as 0 or 1. isChecked also receives the flag's present value along with the
// item.
void readChecks(std::span<const Check> checks)
{
    GuideSettings& s = guideSettings();
    for (const Check& check : checks)
        s.*check.flag = isChecked(check.item, s.*check.flag != 0) ? 1 : 0;
}

void writeChecks(std::span<const Check> checks)
{
    const GuideSettings& s = guideSettings();
    for (const Check& check : checks)
        setChecked(check.item, s.*check.flag != 0);
}

bool radioOn(int32_t item)
{
    return isChecked(item);
}

// The two items are made a radio group before they are set, so exactly one is on: the second when
// secondOn, otherwise the first.
void setRadio(int32_t first, int32_t second, bool secondOn)
{
    xt::calls::DefineRadioGroup(first, second, 0);
    setChecked(first, !secondOn);
    setChecked(second, secondOn);
}

// ---- Guides tab.

void guidesInitItems()
{
    // The spacings allow negative values within plus or minus 4000 points; the counts run from 0
    // to 4000 * kPt in kCountUnit.
    setUpNumberField(HorizontalPosition, kVerticalUnit, -kMostPosition, kMostPosition);
    setUpNumberField(VerticalPosition, kHorizontalUnit, -kMostPosition, kMostPosition);
    setUpNumberField(HorizontalCount, kCountUnit, 0, 4000 * kPt);
    setUpNumberField(VerticalCount, kCountUnit, 0, 4000 * kPt);
    xt::calls::DefineRadioGroup(PageRadio, SpreadRadio, 0);
}

// Every hit clears applied. The colour list, the Offset From popup and the page/spread radios are
// stored at once, and all other items wait for ReadGuidesTab. The handler always returns true.
bool guidesItemHit(const xt::WindowCallbackRecord& record)
{
    GuideSettings& s = guideSettings();
    guidesWindow().applied = false;
    if (record.item == GuideColourList)
        s.guideColor = chosenRow(GuideColourList, s.guideColor);
    else if (record.item == OffsetFromPopup)
        s.offsetFrom = chosenRow(OffsetFromPopup, s.offsetFrom);
    else if (record.item == PageRadio || record.item == SpreadRadio)
        s.onSpread = record.item == SpreadRadio ? 1 : 0;
    return true;
}

// ---- Options tab.

void optionsInitItems()
{
    setUpNumberField(TabOffsetField, kVerticalUnit, 0, kMostPosition);
    setUpNumberField(GutterField, kHorizontalUnit, 0, kMostPosition);
    // The bleed is limited to 36 points, and across and down run from 1 to 16383 whole parts,
    // stored scaled by kPt.
    setUpNumberField(BleedField, kHorizontalUnit, 0, 36 * kPt);
    setUpNumberField(AcrossField, kWholeUnit, kPt, 16383 * kPt);
    setUpNumberField(DownField, kWholeUnit, kPt, 16383 * kPt);
    xt::calls::DefineRadioGroup(BetweenGuidesRadio, OffsetFromGuidesRadio, 0);
}

// Every hit clears applied. Only the five items that can change what is enabled lead to a full
// read and refill of both tabs.
bool optionsItemHit(const xt::WindowCallbackRecord& record)
{
    GuideSettings& s = guideSettings();
    guidesWindow().applied = false;
    const bool enabling = record.item == AcrossBox || record.item == DownBox || record.item == GutterColourList
        || record.item == BleedColourList || record.item == SetTabsBox;
    if (!enabling)
        return true;
    // The Guides tab is read before it is filled again, so that what the user changed there stays.
    ReadGuidesTab();
    ReadOptionsTab();
    if (record.item == GutterColourList)
        s.gutterColor = chosenRow(GutterColourList, s.gutterColor);
    if (record.item == BleedColourList)
        s.bleedColor = chosenRow(BleedColourList, s.bleedColor);
    // The Guides tab is refilled as well because the enabling of its rows follows distributeAcross
    // and distributeDown.
    FillGuidesTab();
    FillOptionsTab();
    return true;
}

/// What the Options tab offers follows the box selected when the window opened.
void enableOptions()
{
    const GuidesWindowState& state = guidesWindow();
    GuideSettings& s = guideSettings();
    const bool box = state.box != 0;
    for (const int32_t item : {AcrossBox, DownBox, LeftEdgeBox, TopEdgeBox, RightEdgeBox, BottomEdgeBox, AcrossLabel,
             DownLabel, PartsLabel, AcrossField, DownField})
        setEnabled(item, box);
    // The gutter items need a box and at least one dividing direction.
    const bool dividing = box && (s.distributeAcross != 0 || s.distributeDown != 0);
    for (const int32_t item : {GutterField, GuttersBox, GutterColourList})
        setEnabled(item, dividing);
    // With no box, the box-only flags are cleared in the settings as well as on screen, so no
    // later Apply or OK reads them back as set.
    if (!box) {
        for (uint8_t* flag : {&s.distributeAcross, &s.distributeDown, &s.boxLeft, &s.boxTop, &s.boxRight, &s.boxBottom,
                 &s.baselineGuides, &s.setTabs})
            *flag = 0;
        for (const int32_t item : {AcrossBox, DownBox, LeftEdgeBox, TopEdgeBox, RightEdgeBox, BottomEdgeBox,
                 BaselineGuidesBox, SetTabsBox})
            setChecked(item, false);
    }
    const bool text = box && state.textSelected;
    // A box without selected text cannot take baseline guides or tab stops, so both flags are
    // cleared even if a preset had them on.
    if (box && !state.textSelected) {
        s.baselineGuides = 0;
        s.setTabs = 0;
        setChecked(BaselineGuidesBox, false);
        setChecked(SetTabsBox, false);
    }
    setEnabled(BaselineGuidesBox, text);
    // Tab stops need text and dividing across. For example, a text box with distributeDown only
    // leaves SetTabsBox and its radios and field disabled.
    const bool tabs = text && s.distributeAcross != 0;
    for (const int32_t item : {SetTabsBox, BetweenGuidesRadio, OffsetFromGuidesRadio, TabOffsetField})
        setEnabled(item, tabs);
    // The bleed items are enabled in every case.
    for (const int32_t item : {BleedBox, BleedField, BleedColourList})
        setEnabled(item, true);
}

// ---- Function tab.

void functionInitItems()
{
    // The To page field runs from page 1 to the page count, in whole units scaled by kPt; a count
    // below 1 is taken as 1, so the upper bound is never below the lower.
    setUpNumberField(ToPageField, kWholeUnit, kPt, std::max<int32_t>(guidesWindow().pageCount, 1) * kPt);
    setUpNumberField(ShiftXField, kHorizontalUnit, -kMostPosition, kMostPosition);
    setUpNumberField(ShiftYField, kVerticalUnit, -kMostPosition, kMostPosition);
    xt::calls::DefineRadioGroup(CopyRadio, DeleteRadio, 0);
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::AcceptEvent, xt::CancelEvent,
    xt::TabEvent22, xt::FieldChanged};

// created records each tab's window in the shared state and closing zeroes it, so the Fill and
// Read functions below do nothing for a tab that is not open.
constexpr foundation::dialog::DialogHandlers kGuidesTab{
    .resourceId = GuidesTabResource,
    .created = [] { guidesWindow().guidesTab = xt::calls::GetCallbackWindow(); },
    .initItems = guidesInitItems,
    .opened = FillGuidesTab,
    .itemHit = guidesItemHit,
    .closing = [] { guidesWindow().guidesTab = 0; },
    .quietEvents = kQuietEvents,
};

constexpr foundation::dialog::DialogHandlers kOptionsTab{
    .resourceId = OptionsTabResource,
    .created = [] { guidesWindow().optionsTab = xt::calls::GetCallbackWindow(); },
    .initItems = optionsInitItems,
    .opened = FillOptionsTab,
    .itemHit = optionsItemHit,
    .closing = [] { guidesWindow().optionsTab = 0; },
    .quietEvents = kQuietEvents,
};

constexpr foundation::dialog::DialogHandlers kFunctionTab{
    .resourceId = FunctionTabResource,
    .created = [] { guidesWindow().functionTab = xt::calls::GetCallbackWindow(); },
    .initItems = functionInitItems,
    .opened = FillFunctionTab,
    .itemHit = [](const xt::WindowCallbackRecord&) {
        guidesWindow().applied = false;
        return true;
    },
    .closing = [] { guidesWindow().functionTab = 0; },
    .quietEvents = kQuietEvents,
};

} // namespace

// Returns at once when the Guides tab is not open.
void FillGuidesTab()
{
    const GuidesWindowState& state = guidesWindow();
    const WindowScope scope(state.guidesTab);
    if (!scope.active())
        return;
    const GuideSettings& s = guideSettings();
    showNumber(HorizontalPosition, s.horizontalSpacing);
    showNumber(HorizontalCount, s.horizontalCount);
    showNumber(VerticalPosition, s.verticalSpacing);
    showNumber(VerticalCount, s.verticalCount);
    setRadio(PageRadio, SpreadRadio, s.onSpread != 0);
    writeChecks(kGuidesChecks);
    // DirectionBoth checks both boxes, and DirectionNone checks neither.
    setChecked(HorizontalBox, s.direction == DirectionHorizontal || s.direction == DirectionBoth);
    setChecked(VerticalBox, s.direction == DirectionVertical || s.direction == DirectionBoth);
    const bool box = state.box != 0;
    // With a box selected, dividing down disables the horizontal row, dividing across disables the
    // vertical row, and dividing both ways also disables Offset From.
    for (const int32_t item : {HorizontalBox, HorizontalPosition, HorizontalCount})
        setEnabled(item, !(box && s.distributeDown != 0));
    for (const int32_t item : {VerticalBox, VerticalPosition, VerticalCount})
        setEnabled(item, !(box && s.distributeAcross != 0));
    setEnabled(OffsetFromPopup, !(box && s.distributeAcross != 0 && s.distributeDown != 0));
    fillColourList(GuideColourList, ColourTable::Guide);
    chooseRow(GuideColourList, s.guideColor);
    int32_t offsetRows = 0;
    // The menu is loaded again when the count cannot be read or is not 3, before the stored row is
    // chosen.
    if (xt::calls::GetListCount(OffsetFromPopup, &offsetRows) != 0 || offsetRows != kOffsetFromRows)
        xt::calls::SetPopupMenuResource(OffsetFromPopup, nullptr, OffsetFromMenu);
    chooseRow(OffsetFromPopup, s.offsetFrom);
}

void ReadGuidesTab()
{
    const WindowScope scope(guidesWindow().guidesTab);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    s.horizontalSpacing = readNumber(HorizontalPosition, s.horizontalSpacing);
    s.horizontalCount = readNumber(HorizontalCount, s.horizontalCount);
    s.verticalSpacing = readNumber(VerticalPosition, s.verticalSpacing);
    s.verticalCount = readNumber(VerticalCount, s.verticalCount);
    s.onSpread = radioOn(SpreadRadio) ? 1 : 0;
    const bool horizontal = isChecked(HorizontalBox);
    const bool vertical = isChecked(VerticalBox);
    // The two boxes map back to one value: both give Both, one gives that direction, and neither
    // gives None.
    s.direction = horizontal && vertical ? DirectionBoth : horizontal ? DirectionHorizontal : vertical ? DirectionVertical : DirectionNone;
    readChecks(kGuidesChecks);
    s.guideColor = chosenRow(GuideColourList, s.guideColor);
    s.offsetFrom = chosenRow(OffsetFromPopup, s.offsetFrom);
}

void FillOptionsTab()
{
    const WindowScope scope(guidesWindow().optionsTab);
    if (!scope.active())
        return;
    const GuideSettings& s = guideSettings();
    fillColourList(GutterColourList, ColourTable::Guide);
    fillColourList(BleedColourList, ColourTable::Guide);
    chooseRow(GutterColourList, s.gutterColor);
    chooseRow(BleedColourList, s.bleedColor);
    showNumber(GutterField, s.gutterWidth);
    showNumber(TabOffsetField, s.tabOffset);
    showNumber(BleedField, s.bleed);
    // across and down are whole counts, shown multiplied by kPt and divided back on read, so a
    // count of 3 is shown as 3 * kPt and read back as 3.
    showNumber(AcrossField, s.across * kPt);
    showNumber(DownField, s.down * kPt);
    setRadio(BetweenGuidesRadio, OffsetFromGuidesRadio, s.tabPlacement != 0);
    writeChecks(kOptionsChecks);
    // enableOptions comes last so it can clear checks that writeChecks has just set when no box or
    // no text allows them.
    enableOptions();
}

void ReadOptionsTab()
{
    const WindowScope scope(guidesWindow().optionsTab);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    s.gutterWidth = readNumber(GutterField, s.gutterWidth);
    s.tabOffset = readNumber(TabOffsetField, s.tabOffset);
    s.bleed = readNumber(BleedField, s.bleed);
    s.across = readNumber(AcrossField, s.across * kPt) / kPt;
    s.down = readNumber(DownField, s.down * kPt) / kPt;
    s.tabPlacement = radioOn(OffsetFromGuidesRadio) ? 1 : 0;
    readChecks(kOptionsChecks);
    s.gutterColor = chosenRow(GutterColourList, s.gutterColor);
    s.bleedColor = chosenRow(BleedColourList, s.bleedColor);
}

void FillFunctionTab()
{
    const WindowScope scope(guidesWindow().functionTab);
    if (!scope.active())
        return;
    const GuideSettings& s = guideSettings();
    xt::calls::SetPopupMenuResource(FunctionGuidesPopup, nullptr, FunctionGuidesMenu);
    chooseRow(FunctionGuidesPopup, s.functionGuides);
    for (int32_t radio = CopyRadio; radio <= DeleteRadio; ++radio)
        setChecked(radio, radio == CopyRadio + s.functionMode - FunctionCopy);
    setChecked(AutoMirrorBox, s.autoMirror != 0);
    showNumber(ToPageField, s.copyToPage * kPt);
    showNumber(ShiftXField, s.shiftX);
    showNumber(ShiftYField, s.shiftY);
}

void ReadFunctionTab()
{
    const WindowScope scope(guidesWindow().functionTab);
    if (!scope.active())
        return;
    GuideSettings& s = guideSettings();
    s.functionGuides = static_cast<int16_t>(chosenRow(FunctionGuidesPopup, s.functionGuides));
    // The last checked radio sets the mode; when none is checked, functionMode keeps its value.
    for (int32_t radio = CopyRadio; radio <= DeleteRadio; ++radio) {
        if (isChecked(radio))
            s.functionMode = static_cast<int16_t>(FunctionCopy + radio - CopyRadio);
    }
    s.autoMirror = isChecked(AutoMirrorBox, s.autoMirror != 0) ? 1 : 0;
    // The page number is divided back from kPt with integer division, so any fraction is dropped.
    s.copyToPage = readNumber(ToPageField, s.copyToPage * kPt) / kPt;
    s.shiftX = readNumber(ShiftXField, s.shiftX);
    s.shiftY = readNumber(ShiftYField, s.shiftY);
}

} // namespace rulora::ui

namespace rulora {

// Each tab callback passes its event block to the shared dispatcher together with that tab's
// handler table.
int32_t GuidesTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGuidesTab, block);
}

int32_t OptionsTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kOptionsTab, block);
}

int32_t FunctionTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kFunctionTab, block);
}

} // namespace rulora
