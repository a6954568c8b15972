// The grid generator, page by page: the guide limit, the margins, the rows, the columns, the baseline
// grid and the labels.
#include "rulora/engine/grids/grid_generator.h"

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/text/measurement_text.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/grids/auto_fit.h"
#include "rulora/engine/grids/grid_labels.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/settings/grid_math.h"
#include "xtapi/box_record.h"

namespace rulora {
namespace {

using namespace gridmath;

/// A guide that would fall within this many raw units before the far margin or edge is not added.
constexpr int64_t kEndAllowance = 10;
/// The most a length the Grids window's fields show (to a thousandth of a point) and read back is off
/// the value it was given: half a thousandth of a point, and the half unit of reading it.
constexpr int64_t kFieldRounding = 34;
constexpr Fixed kThreeQuarters = 0xC000;
constexpr int16_t kHorizontalUnit = 0x73;
constexpr int16_t kVerticalUnit = 0x74;
constexpr int16_t kCountUnit = 0x6B;
constexpr char kTab = 9;
constexpr char kReturn = 13;
constexpr int32_t kMostLabelTabs = 100;

/// The page a run works on and where it lies.
struct GridPage {
    int16_t number = 0;
    Location location{};
    Fixed top = 0;  // the page's top-left corner in spread coordinates
    Fixed left = 0;
    Fixed leftMargin = 0;
    Fixed rightMargin = 0;
};

/// Adds the guides of one grid, or only counts them, skipping one that would stand where the one before
/// it stands (a spacing or gutter of 0).
class GuideRow {
public:
    GuideRow(Axis axis, xt::FourLetterCode colour, bool locked, int16_t page)
        : m_axis(axis), m_colour(colour), m_locked(locked), m_page(page)
    {
    }
    /// A row that counts the guides it would add and adds none.
    static GuideRow counter() { return GuideRow(); }

    void add(int64_t position)
    {
        if (m_count > 0 && position == m_last)
            return;
        if (!m_counting)
            AddGuide(saturate(position), m_colour, m_locked, m_page, m_axis, xt::kGuidePageSet);
        m_last = position;
        ++m_count;
    }

    int64_t count() const { return m_count; }

private:
    GuideRow() : m_counting(true) {}

    Axis m_axis = Axis::Vertical;
    xt::FourLetterCode m_colour = 0;
    bool m_locked = false;
    int16_t m_page = 0;
    bool m_counting = false;
    int64_t m_last = 0;
    int64_t m_count = 0;
};

/// One grid along its axis: from `from` to `to` (spread coordinates), start, spacing, gutter, count;
/// `fitted` when auto fit made it fill that length.
struct GridRun1D {
    int64_t from;
    int64_t to;
    Fixed start;
    Fixed spacing;
    Fixed gutter;
    int32_t repeat;
    bool fitted;
};

/// How far before the far margin or edge a guide counts as standing on it. Auto fit makes the grid fill
/// its length, but its spacing and gutter come back from the window's fields rounded, and the roundings
/// add up over the grid: the far edge of the last row can lie that much short of the margin. The
/// allowance stays under half the smallest step, so that no guide truly short of the margin is lost. A
/// grid typed by hand was never meant to end on the margin: a guide just short of it is one of its own.
int64_t endAllowance(const GridRun1D& run)
{
    if (!run.fitted)
        return kEndAllowance;
    const int64_t summed = 2 * int64_t{std::max(run.repeat, 0)} + 1;
    int64_t allowance = kEndAllowance + summed * kFieldRounding;
    for (const int64_t step : {int64_t{run.spacing}, int64_t{run.gutter}}) {
        if (step > 0)
            allowance = std::min(allowance, std::max(kEndAllowance, step / 2));
    }
    return allowance;
}

void addGridGuides(const GridRun1D& run, GuideRow& row)
{
    const int64_t end = run.to - endAllowance(run);
    int64_t at = run.from + run.start;
    if (run.start != 0)
        row.add(at);
    for (int32_t i = 0; i < run.repeat; ++i) {
        at += run.spacing;
        if (at < end)
            row.add(at);
        at += run.gutter;
        if (at < end)
            row.add(at);
    }
    at += run.spacing;
    if (at < end && run.start != 0)
        row.add(at);
}

bool betweenMargins(const GridSettings& s)
{
    return s.AutoFit == FitMarginToMargin;
}


GridRun1D rowsOf(const GridSettings& s, const GridPage& page, Fixed height)
{
    const bool margins = betweenMargins(s);
    const int64_t from = int64_t{page.top} + (margins ? s.MarginTop : 0);
    const int64_t to = int64_t{page.top} + height - (margins ? s.MarginBottom : 0);
    return {from, to, s.HStart, s.HSpacing, s.HGutter, s.HRepeat, fitsByMode(s.AutoFit)};
}

GridRun1D columnsOf(const GridSettings& s, const GridPage& page, Fixed width)
{
    const bool margins = betweenMargins(s);
    const int64_t from = int64_t{page.left} + (margins ? page.leftMargin : 0);
    const int64_t to = int64_t{page.left} + width - (margins ? page.rightMargin : 0);
    return {from, to, s.VStart, s.VSpacing, s.VGutter, s.VRepeat, fitsByMode(s.AutoFit)};
}

void addRows(const GridSettings& s, const GridPage& page, Fixed height)
{
    GuideRow row(Axis::Horizontal, gridColourCode(s.HColour), s.HMovable == 0, page.number);
    addGridGuides(rowsOf(s, page, height), row);
}

void addColumns(const GridSettings& s, const GridPage& page, Fixed width)
{
    GuideRow row(Axis::Vertical, gridColourCode(s.VColour), s.VMovable == 0, page.number);
    addGridGuides(columnsOf(s, page, width), row);
}

/// The guides the grid makes on the page.
int64_t gridGuideCount(const GridSettings& s, const GridRunContext& context, const GridPage& page)
{
    int64_t count = 0;
    if (s.HorizontalOn != 0) {
        GuideRow rows = GuideRow::counter();
        addGridGuides(rowsOf(s, page, context.page.height), rows);
        count += rows.count();
    }
    if (s.VerticalOn != 0) {
        GuideRow columns = GuideRow::counter();
        addGridGuides(columnsOf(s, page, context.page.width), columns);
        count += columns.count();
    }
    return count;
}

/// The baseline grid's first line: below the top margin (or edge) by the leading, or by three quarters
/// of the first line's type size.
Fixed baselineStart(const GridSettings& s)
{
    const int64_t top = betweenMargins(s) ? s.MarginTop : 0;
    const int64_t first = s.FirstLineSize < 1 ? s.Leading : multiply(kThreeQuarters, s.FirstLineSize);
    return saturate(top + first);
}

void addLineCountLabel(const GridSettings& s, const GridPage& page, Fixed height, Fixed start)
{
    const int64_t room = int64_t{height} - start;
    if (room <= 0 || s.Leading <= 0)
        return;
    const int64_t lines = room / s.Leading;
    MeasureLabel label;
    const int64_t left = (betweenMargins(s) ? page.leftMargin : 0) + int64_t{s.VStart} - 24 * kPoint;
    const int64_t top = int64_t{start} - 6 * kPoint;
    label.bounds = {saturate(top), saturate(left), saturate(top + room), saturate(left + 24 * kPoint)};
    for (int64_t line = 1; line <= lines; ++line)
        label.text += foundation::MeasurementToCString(kCountUnit, times(kPoint, line)) + kReturn;
    label.alignment = LabelAlignment::Right;
    label.leading = s.Leading;
    addMeasureLabel(page.location, label);
}

void addBaselines(const GridSettings& s, const GridPage& page, Fixed height)
{
    const Fixed start = baselineStart(s);
    xt::calls::XpgOp983(documentRef(), s.Leading);
    xt::calls::XpgOp979(documentRef(), start);
    if (s.LineCounts != 0)
        addLineCountLabel(s, page, height, start);
}

void addColumnLabel(const GridSettings& s, const GridPage& page, Fixed width)
{
    const bool margins = betweenMargins(s);
    const int64_t left = (margins ? page.leftMargin : 0) + int64_t{s.VStart};
    const int64_t room = int64_t{width} - (margins ? 2 * int64_t{page.leftMargin} : 0) - s.VStart;
    const int64_t top = (margins ? int64_t{s.MarginTop} : 0) - 13 * kPoint;
    MeasureLabel label;
    label.bounds = {saturate(top), saturate(left), saturate(top + 12 * kPoint), saturate(left + room)};
    const int64_t step = int64_t{s.VSpacing} + s.VGutter;
    for (int32_t i = 0; i < s.VRepeat; ++i) {
        const int64_t at = step * i;
        if (at < room)
            label.text += foundation::MeasurementToCString(kHorizontalUnit, saturate(at + left)) + kTab;
        if (i >= 1 && i <= kMostLabelTabs)
            label.tabStops.push_back(saturate(at));
    }
    label.leading = 9 * kPoint;
    addMeasureLabel(page.location, label);
}

void addRowLabel(const GridSettings& s, const GridPage& page, Fixed width, Fixed height)
{
    const bool margins = betweenMargins(s);
    const int64_t left = int64_t{width} - (margins ? page.rightMargin : 0);
    const int64_t top = (margins ? int64_t{s.MarginTop} : 0) + s.HStart;
    const int64_t room = int64_t{height} - (margins ? 2 * int64_t{s.MarginTop} : 0) - s.HStart;
    MeasureLabel label;
    label.bounds = {saturate(top), saturate(left), saturate(top + room), saturate(left + 36 * kPoint)};
    const int64_t step = int64_t{s.HSpacing} + s.HGutter;
    for (int32_t i = 0; i < s.HRepeat; ++i) {
        const int64_t at = step * i;
        if (at < room)
            label.text += foundation::MeasurementToCString(kVerticalUnit, saturate(at + top)) + kReturn;
    }
    label.leading = saturate(step);
    addMeasureLabel(page.location, label);
}

/// Writes the margins into the master of the page: the entry of its spread's page table that the page
/// takes, handed back to the host.
void applyMargins(const GridSettings& s, const Location& location)
{
    int32_t pageItem = 0;
    xt::calls::DocumentOp864(documentRef(), location.spread, &pageItem);
    if (pageItem == 0)
        return;
    void* record = xt::calls::GetBoxRecord(nullptr, pageItem, 0);
    if (!record)
        return;
    auto handle = static_cast<xt::Handle>(record);
    const size_t at = xt::kPageTableEntries + static_cast<size_t>(location.pageKey) * sizeof(xt::PageTableEntry);
    if (location.pageKey >= 0 && xt::calls::GetHandleSize(handle) >= static_cast<int32_t>(at + sizeof(xt::PageTableEntry))) {
        auto entry = xt::readAt<xt::PageTableEntry>(*handle, at);
        entry.marginTop = s.MarginTop;
        entry.marginBottom = s.MarginBottom;
        entry.marginInside = s.MarginInside;
        entry.marginOutside = s.MarginOutside;
        xt::writeAt(*handle, entry, at);
        xt::calls::BoxRecordOp3010(record, pageItem, 0, 0);
    }
    xt::calls::ReleaseBoxRecord(record, 1);
}

/// The guides the page holds after the grid: its own as well with "Add to current guides".
int64_t guidesAfterGrid(const GridSettings& s, const GridRunContext& context, const GridPage& page)
{
    int64_t guides = gridGuideCount(s, context, page);
    if (context.addToCurrentGuides) {
        guides += GuideList(page.number, Axis::Horizontal, xt::kGuidePageSet).count()
            + GuideList(page.number, Axis::Vertical, xt::kGuidePageSet).count();
    }
    return guides;
}

GridPage gridPage(const GridSettings& s, const GridRunContext& context, int16_t number)
{
    GridPage page;
    page.number = number;
    GetPageLocation(number, 0, &page.location);
    Fixed v = 0;
    Fixed h = 0;
    xt::calls::XsqOp1310(documentRef(), &page.location, &v, &h);
    page.top = v;
    page.left = h;
    // A left-hand page of facing pages has its inside margin on the right.
    const bool leftHand = context.facingPages && !isRightHandPage(number);
    page.leftMargin = leftHand ? s.MarginOutside : s.MarginInside;
    page.rightMargin = leftHand ? s.MarginInside : s.MarginOutside;
    return page;
}

void gridOnPage(const GridSettings& s, const GridRunContext& context, const GridPage& page)
{
    const Fixed width = context.page.width;
    const Fixed height = context.page.height;
    if (s.ApplyMargins != 0 && !isSpecialSpread(page.location.spread))
        applyMargins(s, page.location);
    if (s.HorizontalOn != 0)
        addRows(s, page, height);
    if (s.VerticalOn != 0)
        addColumns(s, page, width);
    if (s.BaselineGridOn != 0)
        addBaselines(s, page, height);
    if (s.VMeasurement != 0 && s.VerticalOn != 0)
        addColumnLabel(s, page, width);
    if (s.HMeasurement != 0 && s.HorizontalOn != 0)
        addRowLabel(s, page, width, height);
}

/// On a master spread the run's page numbers count from the spread's first page.
int16_t masterOffset(int16_t current)
{
    Location location{};
    GetPageLocation(current, 0, &location);
    return static_cast<int16_t>(location.pageNumber - (location.placeInSpread == 0 ? 1 : 2));
}

/// Brings page `p` of the run into the window and gives the page the window then shows.
int16_t showRunPage(int32_t p, int16_t offset)
{
    TestPageOp868(static_cast<int16_t>(p + offset));
    int16_t number = 0;
    GetCurrentPage(&number);
    return number;
}

/// The first page of the run that would pass the limit; a run that passes none completes.
GridOutcome checkGuideLimit(const GridSettings& s, const GridRunContext& context, int16_t offset)
{
    for (int32_t p = s.FromPage; p <= s.ToPage; ++p) {
        const int16_t number = showRunPage(p, offset);
        const int64_t guides = guidesAfterGrid(s, context, gridPage(s, context, number));
        if (guides > kMostGuidesOnPage)
            return {GridRun::RefusedAtGuideLimit, number, guides};
    }
    return {};
}

} // namespace

GridOutcome GridGenerator(const GridSettings& s, const GridRunContext& context)
{
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    const AnchoredRun anchored(box);
    int16_t current = 0;
    GetCurrentPage(&current);
    refreshMasterFlag();
    const int16_t offset = context.masterSpread ? masterOffset(current) : 0;
    const GridOutcome outcome = checkGuideLimit(s, context, offset);
    if (outcome.run == GridRun::Completed) {
        for (int32_t p = s.FromPage; p <= s.ToPage; ++p) {
            const int16_t number = showRunPage(p, offset);
            if (!context.addToCurrentGuides)
                ClearPageGuides(number);
            gridOnPage(s, context, gridPage(s, context, number));
        }
    }
    TestPageOp868(current);
    return outcome;
}

} // namespace rulora
