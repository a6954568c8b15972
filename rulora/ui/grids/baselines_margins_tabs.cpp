// The "Baselines" (21102) and "Margins" (21103) tabs: their fields and switches into and out of
// GridSettings; neither answers item hits.
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/settings/grid_math.h"
#include "rulora/settings/grid_run_context.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {
namespace {

using gridmath::kPt;

using foundation::dialog::isChecked;
using foundation::dialog::readNumber;
using foundation::dialog::setChecked;
using foundation::dialog::setUpNumberField;
using foundation::dialog::showNumber;
using foundation::dialog::WindowScope;

constexpr int32_t kTextSizeUnit = 0x6D;
constexpr int32_t kHorizontalUnit = 0x73;
constexpr int32_t kVerticalUnit = 0x74;

/// The first line's size counts only while the rows are not locked to the baseline grid.
bool lockedToBaseline(const GridSettings& s)
{
    // All three must hold. For example, with both switches on but Leading 0, the tab counts as not
    // locked and the first line's size is read.
    return s.LockToBaseline != 0 && s.BaselineGridOn != 0 && s.Leading != 0;
}

void baselinesInitItems()
{
    // The first line's size may be 0; the leading must be at least 2 * kPt. Both are capped at 720
    // * kPt.
    setUpNumberField(FirstLineSizeField, kTextSizeUnit, 0, 720 * kPt);
    setUpNumberField(LeadingField, kTextSizeUnit, 2 * kPt, 720 * kPt);
}

void marginsInitItems()
{
    // Margins may be negative, from -1000 * kPt to 1000 * kPt. Top and bottom use the vertical
    // unit; inside and outside use the horizontal unit.
    setUpNumberField(MarginTopField, kVerticalUnit, -1000 * kPt, 1000 * kPt);
    setUpNumberField(MarginInsideField, kHorizontalUnit, -1000 * kPt, 1000 * kPt);
    setUpNumberField(MarginOutsideField, kHorizontalUnit, -1000 * kPt, 1000 * kPt);
    setUpNumberField(MarginBottomField, kVerticalUnit, -1000 * kPt, 1000 * kPt);
}

// Shared by both tabs' handler tables.
constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::AcceptEvent, xt::CancelEvent,
    xt::TabEvent22, xt::FieldChanged};

// created stores the tab's window so the Read and Write functions below can reach it. closing sets
// it back to 0, and they then leave the settings untouched.
constexpr foundation::dialog::DialogHandlers kBaselinesTab{
    .resourceId = BaselinesTabResource,
    .created = [] { gridsWindow().baselinesTab = xt::calls::GetCallbackWindow(); },
    .initItems = baselinesInitItems,
    .opened = WriteBaselinesTab,
    .itemHit = [](const xt::WindowCallbackRecord&) {
        // Any change on this tab means the last Apply no longer matches what the window shows.
        gridsWindow().applied = false;
        return true;
    },
    .closing = [] { gridsWindow().baselinesTab = 0; },
    .quietEvents = kQuietEvents,
};

constexpr foundation::dialog::DialogHandlers kMarginsTab{
    .resourceId = MarginsTabResource,
    .created = [] { gridsWindow().marginsTab = xt::calls::GetCallbackWindow(); },
    .initItems = marginsInitItems,
    .opened = WriteMarginsTab,
    .itemHit = [](const xt::WindowCallbackRecord&) {
        gridsWindow().applied = false;
        return true;
    },
    .closing = [] { gridsWindow().marginsTab = 0; },
    .quietEvents = kQuietEvents,
};

} // namespace

void ReadBaselinesTab()
{
    const WindowScope scope(gridsWindow().baselinesTab);
    // If the tab's window is not active, the settings keep their stored values.
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    // Leading and BaselineGridOn are read before lockedToBaseline tests them, so the test sees
    // what the tab shows now. LockToBaseline itself comes from the Grids tab.
    s.Leading = readNumber(LeadingField, s.Leading);
    s.BaselineGridOn = isChecked(BaselineGridBox, s.BaselineGridOn != 0) ? 1 : 0;
    s.LineCounts = isChecked(LineCountsBox, s.LineCounts != 0) ? 1 : 0;
    // While locked, FirstLineSize is stored as 0, whatever its field holds.
    s.FirstLineSize = lockedToBaseline(s) ? 0 : readNumber(FirstLineSizeField, s.FirstLineSize);
}

void WriteBaselinesTab()
{
    const WindowScope scope(gridsWindow().baselinesTab);
    if (!scope.active())
        return;
    const GridSettings& s = gridSettings();
    // Shows the stored FirstLineSize with no lock test, so a locked record shows 0 here.
    showNumber(FirstLineSizeField, s.FirstLineSize);
    showNumber(LeadingField, s.Leading);
    setChecked(BaselineGridBox, s.BaselineGridOn != 0);
    setChecked(LineCountsBox, s.LineCounts != 0);
}

void ReadMarginsTab()
{
    const WindowScope scope(gridsWindow().marginsTab);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    s.MarginTop = readNumber(MarginTopField, s.MarginTop);
    s.MarginInside = readNumber(MarginInsideField, s.MarginInside);
    s.MarginOutside = readNumber(MarginOutsideField, s.MarginOutside);
    s.MarginBottom = readNumber(MarginBottomField, s.MarginBottom);
    s.ApplyMargins = isChecked(ApplyMarginsBox, s.ApplyMargins != 0) ? 1 : 0;
}

void WriteMarginsTab()
{
    const WindowScope scope(gridsWindow().marginsTab);
    if (!scope.active())
        return;
    const GridSettings& s = gridSettings();
    // The run context's facing-pages flag decides whether the two side margins are labelled
    // inside/outside or left/right. Their stored fields are the same either way.
    const bool facing = gridRunContext().facingPages;
    foundation::dialog::setStaticText(InsideLabel, facing ? "Inside:" : "Left:");
    foundation::dialog::setStaticText(OutsideLabel, facing ? "Outside:" : "Right:");
    showNumber(MarginTopField, s.MarginTop);
    showNumber(MarginInsideField, s.MarginInside);
    showNumber(MarginOutsideField, s.MarginOutside);
    showNumber(MarginBottomField, s.MarginBottom);
    setChecked(ApplyMarginsBox, s.ApplyMargins != 0);
}

} // namespace rulora::ui

namespace rulora {

// Entry point for the Baselines tab's events.
int32_t BaselinesTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kBaselinesTab, block);
}

// Entry point for the Margins tab's events.
int32_t MarginsTabCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kMarginsTab, block);
}

} // namespace rulora
