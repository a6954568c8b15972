// The Grids window's page range, its check against the document, and the steps over all its tabs.
#include <algorithm>
#include <string>

#include "foundation/binding/calls/lists.h"
#include "foundation/dialog/dialog_fields.h"
#include "rulora/settings/auto_fit.h"
#include "rulora/engine/grids/grid_generator.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"
#include "rulora/ui/message_boxes.h"

namespace rulora::ui {
namespace {

using foundation::dialog::chosenRow;
using foundation::dialog::readNumber;
using foundation::dialog::setEnabled;
using foundation::dialog::showNumber;
using foundation::dialog::WindowScope;

constexpr Fixed kOne = 0x10000;

/// The last page a range may name: the document's, or the pages of the master spread shown.
int32_t lastPageThereIs()
{
    const GridsWindowState& state = gridsWindow();
    if (gridRunContext().masterSpread)
        return state.twoPageMaster ? 2 : 1;
    return state.pageCount;
}

} // namespace

void ReadRange()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.dialog);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    s.RangeMode = static_cast<int16_t>(std::clamp<int32_t>(chosenRow(RangePopup, s.RangeMode), RangeCurrentPage, RangeDocument));
    switch (s.RangeMode) {
    case RangeCurrentPage:
        // A master spread's pages are counted within the spread.
        s.FromPage = s.ToPage = gridRunContext().masterSpread ? state.placeInSpread : state.currentPage;
        break;
    case RangePages:
        s.FromPage = readNumber(FirstPageField, s.FromPage * kOne) / kOne;
        s.ToPage = readNumber(LastPageField, s.ToPage * kOne) / kOne;
        break;
    default:
        s.FromPage = 1;
        s.ToPage = lastPageThereIs();
        break;
    }
    gridRunContext().addToCurrentGuides = foundation::dialog::isChecked(AddToCurrentBox);
}

void UpdateRangeFields()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.dialog);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    s.RangeMode = static_cast<int16_t>(std::clamp<int32_t>(chosenRow(RangePopup, s.RangeMode), RangeCurrentPage, RangeDocument));
    const bool pages = s.RangeMode == RangePages;
    for (const int32_t item : {FirstPageField, LastPageField, RangeTilde})
        setEnabled(item, pages);
    if (!pages)
        return;
    s.FromPage = std::max(readNumber(FirstPageField, s.FromPage * kOne) / kOne, 1);
    s.ToPage = readNumber(LastPageField, s.ToPage * kOne) / kOne;
    if (s.ToPage < 1 || s.ToPage < s.FromPage)
        s.ToPage = lastPageThereIs();
    showNumber(FirstPageField, s.FromPage * kOne);
    showNumber(LastPageField, s.ToPage * kOne);
}

bool validateRange(RangeFix fix)
{
    GridSettings& s = gridSettings();
    if (s.RangeMode != RangePages)
        return true;
    const bool master = gridRunContext().masterSpread;
    const int32_t last = lastPageThereIs();
    if (s.ToPage <= last)
        return true;
    if (master && !gridsWindow().twoPageMaster)
        return true;
    ShowPluginMessage(loadRuloraString(master ? StringMasterRangeTooLong : StringRangeTooLong));
    if (fix == RangeFix::CorrectField) {
        s.ToPage = last;
        const WindowScope scope(gridsWindow().dialog);
        if (scope.active())
            showNumber(LastPageField, s.ToPage * kOne);
    }
    return false;
}

void ReadAllTabs()
{
    ReadGridsTab();
    ReadBaselinesTab();
    ReadMarginsTab();
    ReadRange();
}

void WriteAllTabs()
{
    WriteGridsTab();
    WriteBaselinesTab();
    WriteMarginsTab();
}

void autoFitFromTabs()
{
    ReadGridsTab();
    ReadBaselinesTab();
    ReadMarginsTab();
    AutoFitGrid(gridSettings(), gridRunContext().page, gridsWindow().lastEditedField);
    WriteGridsTab();
}

} // namespace rulora::ui
