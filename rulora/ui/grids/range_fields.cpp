// The Grids window's page range, its check against the document, and the steps over all its tabs.
#include <algorithm>
#include <string>

#include "foundation/dialog/dialog_fields.h"
#include "foundation/text/text_helpers.h"
#include "rulora/engine/grids/auto_fit.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/ui/grids/grids_pages.h"
#include "rulora/ui/grids/grids_state.h"

namespace rulora::ui {
namespace {

using foundation::dialog::WindowScope;

constexpr RangeItems kRangeItems{RangePopup, FirstPageField, LastPageField, RangeTilde};

} // namespace

// Maps the three range fields of the settings to a PageRange; setRange does the reverse and
// narrows the row to int16_t for RangeMode.
PageRange rangeOf(const GridSettings& s)
{
    return {s.RangeMode, s.FromPage, s.ToPage};
}

void setRange(GridSettings& s, const PageRange& range)
{
    s.RangeMode = static_cast<int16_t>(range.row);
    s.FromPage = range.first;
    s.ToPage = range.last;
}

// While the dialog is not open, the scope is inactive and the settings stay as they are. Otherwise
// the fields are read relative to the current page, or to the place in the spread on a master
// spread, and the Add-to-current box is copied into the run context.
void ReadRange()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.dialog);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    PageRange range = rangeOf(s);
    // A master spread's pages are counted within the spread.
    readRange(kRangeItems, range, state.shown(), gridRunContext().masterSpread ? state.placeInSpread : state.currentPage);
    setRange(s, range);
    gridRunContext().addToCurrentGuides = foundation::dialog::isChecked(AddToCurrentBox);
}

void UpdateRangeFields()
{
    GridsWindowState& state = gridsWindow();
    const WindowScope scope(state.dialog);
    if (!scope.active())
        return;
    GridSettings& s = gridSettings();
    PageRange range = rangeOf(s);
    updateRangeFields(kRangeItems, range, state.shown());
    setRange(s, range);
}

// Only a Pages range can fail, and only when ToPage passes the last page shown. A master spread
// that is not two pages long passes anyway. Example with 8 pages and ToPage 9: a warning is shown,
// CorrectField sets ToPage to 8 and shows it if the dialog is open, and the result is false. Any
// other fix warns and returns false without changing anything.
bool validateRange(RangeFix fix)
{
    GridSettings& s = gridSettings();
    if (s.RangeMode != RangePages)
        return true;
    const GridsWindowState& state = gridsWindow();
    const bool master = gridRunContext().masterSpread;
    const int32_t last = state.shown().lastPage();
    if (s.ToPage <= last)
        return true;
    if (master && !state.twoPageMaster)
        return true;
    const std::string message = loadRuloraString(master ? StringMasterRangeTooLong : StringRangeTooLong);
    foundation::WarningBox(message.c_str());
    if (fix == RangeFix::CorrectField) {
        s.ToPage = last;
        const WindowScope scope(state.dialog);
        if (scope.active())
            showLastPage(kRangeItems, s.ToPage);
    }
    return false;
}

// The range is read last, after the three tabs.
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

// The three tabs are read so AutoFitGrid works on current values and knows the last edited field.
// Only the Grids tab is written back, and the page range is neither read nor written here.
void autoFitFromTabs()
{
    ReadGridsTab();
    ReadBaselinesTab();
    ReadMarginsTab();
    AutoFitGrid(gridSettings(), gridRunContext().page, gridsWindow().lastEditedField);
    WriteGridsTab();
}

} // namespace rulora::ui
