// The Positions page (20002): where the trim area stands (a position or centred, across and down), the
// spacing, thickness and length of the marks, and "Reset Ruler Origin".
#include <array>

#include "foundation/binding/calls/windows.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/field_bindings.h"
#include "trimora/ui/tab_pages.h"
#include "xtapi/dialogs.h"

namespace trimora::ui {
namespace {

// Eight bindings, each tying an item of the page to a CropSet field by its offset, so that
// fillPositions and readPositions walk the same table and a field added here moves in both
// directions. Items 3 and 4 are the vertical pair and 7 and 8 the horizontal pair. The vertical
// position is measured in vertical units, and the across position, spacing, thickness and length
// in horizontal units, each from 0 to kLongestLength. As on the Reg Marks page, the last value of
// a Radio entry names its second item (5 and 9).
constexpr std::array<FieldBinding, 8> kFields = {{
    {3, FieldKind::Length, offsetof(CropSet, verticalPosition), 0, xt::UnitVertical, 0, kLongestLength},
    {4, FieldKind::Radio, offsetof(CropSet, verticalCenter), 0, 0, 0, 0, 5},
    {7, FieldKind::Length, offsetof(CropSet, horizontalPosition), 0, xt::UnitHorizontal, 0, kLongestLength},
    {8, FieldKind::Radio, offsetof(CropSet, horizontalCenter), 0, 0, 0, 0, 9},
    {13, FieldKind::Length, offsetof(CropSet, markSpacing), 0, xt::UnitHorizontal, 0, kLongestLength},
    {15, FieldKind::Length, offsetof(CropSet, markThickness), 0, xt::UnitHorizontal, 0, kLongestLength},
    {17, FieldKind::Length, offsetof(CropSet, markLength), 0, xt::UnitHorizontal, 0, kLongestLength},
    {19, FieldKind::Flag, offsetof(CropSet, resetRulerOrigin)},
}};

void fillPositions()
{
    // Copies the working record into the page's items through the table; it runs when the page
    // opens and whenever the page is filled again.
    fillFields(kFields, state().working);
}

void readPositions()
{
    readFields(kFields, state().working);
}

// The Reg Marks page lists the same draw events but leaves out ClosingEvent, and that page has a
// closing handler of its own.
constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::ClosingEvent};

// created stores the callback window so that refillPages and readPages can reach this page.
// itemHit changes nothing, so edits reach the working record only when the page is read: on
// leaving, on accept or through readPages.
constexpr foundation::dialog::DialogHandlers kPositionsPage{
    .resourceId = PositionsTabResource,
    .created = [] { tabWindow(PositionsPage) = xt::calls::GetCallbackWindow(); },
    .initItems = [] { setUpFields(kFields); },
    .opened = fillPositions,
    .itemHit = [](const xt::WindowCallbackRecord&) { return true; },
    .quietEvents = kQuietEvents,
};

} // namespace

PageTransfer positionsTransfer()
{
    // The same pair serves dispatchTabEvent here and transferOf in tab_pages.cpp.
    return {&fillPositions, &readPositions};
}

} // namespace trimora::ui

namespace trimora {

int32_t PositionsTabCallback(void* record)
{
    // Page events go to the fill and read pair, and every other event goes to the page's handlers.
    return ui::dispatchTabEvent(ui::kPositionsPage, ui::positionsTransfer(), record);
}

} // namespace trimora
