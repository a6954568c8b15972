// The guide generator, step by step for each page of its range.
#include "rulora/engine/guides/guide_generator.h"

#include <algorithm>
#include <vector>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "foundation/text/tab_block.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/settings/grid_math.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/settings/guide_settings.h"
#include "xtapi/text_records.h"
#include "xtapi/tools.h"

namespace rulora {
namespace {

using namespace gridmath;

// The alignment codes columnTabs writes into each stop: centred when tabPlacement is 0, left for
// any other value.
constexpr int16_t kCentredTab = 1;
constexpr int16_t kLeftTab = 0;

/// What a run reads once at its start.
struct RunFacts {
    Fixed width = 0;
    Fixed height = 0;
    // The tool and box current when the run starts; GuideGenerator puts both back at its end,
    // because columnTabs makes the box current and switches to the content tool.
    int32_t tool = 0;
    int32_t box = 0;
    // Added to every run page number. It is nonzero only on a master spread with a nonzero
    // rangeKind. For example, a current page numbered 5 in place 0 gives 4, so run page 1 becomes
    // page 5.
    int16_t pageOffset = 0;
};

xt::FourLetterCode guideColourOf(int32_t index)
{
    return guideColourCode(index);
}

/// The box's rectangle as the generator takes it: its bounds grown by 1 pt all round.
bool boxEdges(int32_t box, xt::FixedRect& rect)
{
    Fixed bounds[4] = {};
    if (xt::calls::ItemOp224(box, bounds, 0, 0) != 0)
        return false;
    xt::calls::XfsOp617(bounds, -kPt, -kPt);
    // The array holds top, left, bottom, right, in the order the FixedRect fields take them.
    rect = {bounds[0], bounds[1], bounds[2], bounds[3]};
    return true;
}

uint8_t kindOfBox(int32_t box)
{
    // 0xFF stands for "no kind" whenever there is no box or its record can't be read, and
    // divisible() never accepts it.
    if (box == 0)
        return 0xFF;
    auto* record = static_cast<xt::BoxRecord*>(xt::calls::GetBoxRecord(nullptr, box, 0));
    if (!record)
        return 0xFF;
    const uint8_t kind = record->kind;
    xt::calls::ReleaseBoxRecord(record, 0);
    return kind;
}

bool divisible(uint8_t kind)
{
    // Only these kinds of box are divided into rows or columns. Any other kind makes guideSet
    // place nothing for that direction.
    return kind == 0 || kind == 2 || kind == 3 || kind == 4 || kind == 5;
}

void bleedGuides(const RunFacts& facts, int16_t first, int16_t last)
{
    GuideSettings& s = guideSettings();
    const xt::FourLetterCode colour = guideColourOf(s.bleedColor);
    // Each page of the range gets four spread guides, each standing the bleed outside one edge of
    // its spread's rectangle. Pages on special spreads are skipped, as are pages whose spread item
    // or bounds can't be read.
    for (int32_t n = first; n <= last; ++n) {
        const auto page = static_cast<int16_t>(n + facts.pageOffset);
        Location location{};
        GetPageLocation(page, 0, &location);
        if (isSpecialSpread(location.spread))
            continue;
        int32_t pageItem = 0;
        xt::calls::DocumentOp864(documentRef(), location.spread, &pageItem);
        Fixed spread[4] = {};
        if (pageItem == 0 || xt::calls::ItemOp224(pageItem, spread, 0, 0) != 0)
            continue;
        // The guides stand the bleed outside the spread's edges.
        PlaceGuide(saturate(int64_t{spread[1]} - s.bleed), colour, s.locked != 0, page, Axis::Vertical, true);
        PlaceGuide(saturate(int64_t{spread[3]} + s.bleed), colour, s.locked != 0, page, Axis::Vertical, true);
        PlaceGuide(saturate(int64_t{spread[0]} - s.bleed), colour, s.locked != 0, page, Axis::Horizontal, true);
        PlaceGuide(saturate(int64_t{spread[2]} + s.bleed), colour, s.locked != 0, page, Axis::Horizontal, true);
    }
}

/// The "Margins" origin of a page: its top margin, and the margin on its left.
void marginOrigin(int16_t page, Fixed& xOffset, Fixed& yOffset)
{
    Location location{};
    GetPageLocation(page, 0, &location);
    // Whenever the page or its table entry can't be found, the offsets keep the values the caller
    // passed in.
    if (isSpecialSpread(location.spread))
        return;
    const std::vector<xt::PageTableEntry> table = SpreadPageTable(location.spread);
    if (location.pageKey < 0 || static_cast<size_t>(location.pageKey) >= table.size())
        return;
    const xt::PageTableEntry& entry = table[static_cast<size_t>(location.pageKey)];
    // On a master, the second page of the spread has its inside margin on the left; otherwise a
    // right-hand page does.
    const bool insideOnLeft = runState().masterFlag ? location.placeInSpread == 1 : isRightHandPage(page);
    yOffset = entry.marginTop;
    xOffset = insideOnLeft ? entry.marginInside : entry.marginOutside;
}

/// Guides on the baselines of the lines the text selection touches.
void baselineGuides(const RunFacts& facts, int16_t page)
{
    GuideSettings& s = guideSettings();
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    // Guides are placed only for a text box under the content tool that has a non-empty selection.
    if (xt::calls::IsTextBox(facts.box) <= 0 || facts.tool != xt::kContentTool
        || xt::calls::GetBoxTextInfo(facts.box, &story, &start, &end, nullptr) != 0 || start >= end)
        return;
    Fixed bounds[4] = {};
    xt::calls::ItemOp224(facts.box, bounds, 0, 0);
    xt::Handle lines = xt::calls::NewHandle(0);
    if (!lines)
        return;
    int32_t box = facts.box;
    int32_t base = 0;
    if (xt::calls::CopyTextToHandle2828(&box, &base, 0, nullptr, &lines) == 0) {
        // Any trailing bytes short of a whole line record are ignored.
        const int32_t count = xt::calls::GetHandleSize(lines) / static_cast<int32_t>(sizeof(xt::LineRecord));
        for (int32_t i = 0; i < count; ++i) {
            const auto line = xt::readAt<xt::LineRecord>(*lines, static_cast<size_t>(i) * sizeof(xt::LineRecord));
            // The lines the selection touches: from the one holding its start to the one holding its end.
            if (line.end <= start || line.start >= end)
                continue;
            // The line's baseline is measured from the box's top, less 1 pt. For example, a top of
            // 72 pt and a baseline of 14 pt give a guide at 85 pt.
            const Fixed at = saturate(int64_t{bounds[0]} + line.baseline - kPt);
            PlaceGuide(at, guideColourOf(s.guideColor), s.locked != 0, page, Axis::Horizontal, s.onSpread != 0);
        }
    }
    xt::calls::DisposeHandle(lines);
}

void boxEdgeGuides(const RunFacts& facts, int16_t page)
{
    GuideSettings& s = guideSettings();
    // The box is recorded before any check, so a run without a box clears the anchor as well.
    // guideSet then targets the page that holds this item.
    runState().anchorItem = facts.box;
    xt::FixedRect rect{};
    if (facts.box == 0 || !boxEdges(facts.box, rect))
        return;
    const xt::FourLetterCode colour = guideColourOf(s.guideColor);
    const bool locked = s.locked != 0;
    const bool spread = s.onSpread != 0;
    if (s.boxLeft != 0)
        PlaceGuide(rect.left, colour, locked, page, Axis::Vertical, spread);
    if (s.boxTop != 0)
        PlaceGuide(rect.top, colour, locked, page, Axis::Horizontal, spread);
    if (s.boxRight != 0)
        PlaceGuide(rect.right, colour, locked, page, Axis::Vertical, spread);
    if (s.boxBottom != 0)
        PlaceGuide(rect.bottom, colour, locked, page, Axis::Horizontal, spread);
}

/// One direction of the spaced or divided guides.
struct GuideSet {
    Axis axis;
    Fixed spacing;
    int16_t count;
    Fixed offset;
    Fixed pageLength;
    bool distribute;
    // Points at the GuideSettings count (down or across) that dividedGuides reads and then writes
    // back capped.
    int32_t GuideSettings::*parts;
};

/// Guides `spacing` apart from the origin, as many as the count asks (at most 99), on the page.
void spacedGuides(const GuideSet& set, int16_t page, const Location& location)
{
    GuideSettings& s = guideSettings();
    const int32_t count = std::min<int32_t>(set.count, kMostSpacedGuides);
    // The first guide lies one spacing from the origin, not on it. With spacing 36 pt, a count of
    // 3, no offset and a length of 100 pt, guides go at 36 and 72, and 108 is skipped.
    int64_t at = set.spacing;
    for (int32_t k = 0; k < count; ++k, at += set.spacing) {
        if (at + set.offset >= set.pageLength)
            continue;
        Fixed v = set.axis == Axis::Horizontal ? saturate(at) : 0;
        Fixed h = set.axis == Axis::Vertical ? saturate(at) : 0;
        // The distance along the page is passed through the page's location, just as gridPage uses
        // this call to find a page's top-left corner. The offset is added afterwards.
        xt::calls::XsqOp1310(documentRef(), &location, &v, &h);
        const Fixed position = saturate(int64_t{set.axis == Axis::Horizontal ? v : h} + set.offset);
        PlaceGuide(position, guideColourOf(s.guideColor), s.locked != 0, page, set.axis, s.onSpread != 0);
    }
}

/// The box divided into `parts` rows or columns: a guide at each edge and in the middle of each gutter,
/// with the gutter's own edges in the gutter colour. Returns the width of one part.
Fixed dividedGuides(const GuideSet& set, int16_t page, const xt::FixedRect& box, Fixed gutter)
{
    GuideSettings& s = guideSettings();
    const bool rows = set.axis == Axis::Horizontal;
    const Fixed from = rows ? box.top : box.left;
    const Fixed to = rows ? box.bottom : box.right;
    // At least one part is used, so over() is never asked to divide by zero.
    const int32_t asked = std::max(s.*set.parts, 1);
    // The part width is computed from the count asked, before the count is capped. When more parts
    // are asked than the cap allows, the guides cover only the first parts.
    const Fixed part = over(saturate(int64_t{to} - from - int64_t{gutter} * (asked - 1)), asked);
    const Fixed half = gutter / 2;
    // The capped count is written back into the settings, and that changes them for later runs.
    s.*set.parts = std::min(asked, kMostSpacedGuides);
    const int32_t parts = s.*set.parts;
    const xt::FourLetterCode colour = guideColourOf(s.guideColor);
    const xt::FourLetterCode gutterColour = guideColourOf(s.gutterColor);
    const bool locked = s.locked != 0;
    const bool spread = s.onSpread != 0;
    // Every guide stands 1 pt before its exact place. For example, a box from 0 to 300 pt with a
    // gutter of 12 and 3 parts gives parts of 92 and guides at -1, 97, 201 and 299, with gutter
    // guides at 91, 103, 195 and 207.
    int64_t at = int64_t{from} - kPt;
    PlaceGuide(saturate(at), colour, locked, page, set.axis, spread);
    for (int32_t i = 0; i < parts; ++i) {
        const bool end = i == 0 || i == parts - 1;
        // One part alone has no gutter on either side.
        at += parts == 1 ? part : end ? int64_t{part} + half : int64_t{part} + gutter;
        PlaceGuide(saturate(at), colour, locked, page, set.axis, spread);
        if (gutter != 0 && i < parts - 1) {
            PlaceGuide(saturate(at - half), gutterColour, locked, page, set.axis, spread);
            PlaceGuide(saturate(at + half), gutterColour, locked, page, set.axis, spread);
        }
    }
    return part;
}

/// Tab stops for the columns of the divided text box: centred between the column guides, or at an
/// offset from each column's left guide.
void columnTabs(int32_t box, Fixed column, Fixed gutter)
{
    GuideSettings& s = guideSettings();
    xt::calls::SetCurrentBox(box);
    xt::calls::SetCurrentTool(xt::kContentTool);
    int32_t story = 0;
    if (xt::calls::GetBoxTextInfo(box, &story, nullptr, nullptr, nullptr) != 0 || story == 0)
        return;
    // The clamped count is written back into the settings.
    s.across = std::clamp(s.across, 1, kMostTabColumns);
    const Fixed half = gutter / 2;
    const bool centred = s.tabPlacement == 0;
    std::vector<xt::TabEntry> stops;
    for (int32_t i = 0; i < s.across; ++i) {
        // Stop i lies i column widths plus half a gutter in. With a column of 92 and a gutter of
        // 12, centred stops fall at 52, 144 and 236.
        const int64_t columnStart = int64_t{column} * i + half;
        xt::TabEntry stop{};
        stop.alignment = centred ? kCentredTab : kLeftTab;
        stop.fill[0] = stop.fill[1] = foundation::kSpaceFill;
        stop.position = saturate(centred ? columnStart + column / 2 : columnStart + s.tabOffset);
        stops.push_back(stop);
    }
    // The tab block belongs to this function and is freed once it has been set on the selection.
    xt::Handle tabs = foundation::newTabBlock(stops);
    if (!tabs)
        return;
    int32_t start = 0;
    int32_t end = 0;
    if (xt::calls::GetTextSelection(story, &start, &end, 0) == 0)
        xt::calls::SetTextRunAttribute(story, start, end, xt::kParaTabs, reinterpret_cast<intptr_t>(tabs), 0);
    xt::calls::StoryMode1375(1);
    xt::calls::DisposeHandle(tabs);
}

void guideSet(const GuideSet& set, const RunFacts& facts, int16_t page, Fixed gutter)
{
    GuideSettings& s = guideSettings();
    Location location{};
    int16_t target = page;
    // Guides go to the page that holds the anchor item when its location can be read; otherwise
    // they go to the run's own page.
    if (runState().anchorItem != 0 && GetItemLocation(runState().anchorItem, &location) == 0)
        target = location.pageNumber;
    else
        GetPageLocation(page, runState().masterFlag ? 0 : 1, &location);
    // Without a box, or without distribution in this direction, the set falls back to plain spaced
    // guides.
    if (facts.box == 0 || !set.distribute) {
        spacedGuides(set, target, location);
        return;
    }
    if (!divisible(kindOfBox(facts.box)))
        return;
    distributedBox() = facts.box;
    Fixed bounds[4] = {};
    if (xt::calls::ItemOp224(facts.box, bounds, 0, 0) != 0)
        return;
    // The across count is read before dividedGuides caps it, then put back so that columnTabs
    // applies its own limit to the count that was asked.
    const int32_t asked = s.across;
    const Fixed column = dividedGuides(set, target, {bounds[0], bounds[1], bounds[2], bounds[3]}, gutter);
    if (set.axis == Axis::Vertical && s.setTabs != 0 && kindOfBox(facts.box) == kTextBoxKind) {
        s.across = asked;
        columnTabs(facts.box, column, gutter);
    }
}

} // namespace

void GuideGenerator(Fixed horizontalSpacing, Fixed verticalSpacing, int16_t verticalCount, int16_t horizontalCount,
    Fixed xOffset, Fixed yOffset)
{
    GuideSettings& s = guideSettings();
    // Cleared at the start and again at the end, so it names the divided box only while a run is
    // in progress.
    distributedBox() = 0;
    refreshMasterFlag();
    RunFacts facts;
    int16_t current = 0;
    GetCurrentPage(&current);
    if (runState().masterFlag && s.rangeKind != 0) {
        Location location{};
        GetPageLocation(current, 0, &location);
        facts.pageOffset = static_cast<int16_t>(location.pageNumber - (location.placeInSpread == 0 ? 1 : 2));
    }
    const auto first = static_cast<int16_t>(s.firstPage);
    const auto last = static_cast<int16_t>(s.lastPage);
    if (s.guidesOnBleed != 0)
        bleedGuides(facts, first, last);
    const Fixed gutter = s.useGutters != 0 ? s.gutterWidth : 0;
    // A spacing of zero cancels its count, so that no guides pile up on the origin.
    if (verticalSpacing == 0)
        verticalCount = 0;
    if (horizontalSpacing == 0)
        horizontalCount = 0;
    int32_t mode = s.direction;
    // The distribute flags override the chosen direction. Distributing down means rows (horizontal
    // guides), and distributing across means columns.
    if (s.distributeAcross != 0 && s.distributeDown != 0)
        mode = DirectionBoth;
    else if (s.distributeDown != 0)
        mode = DirectionHorizontal;
    else if (s.distributeAcross != 0)
        mode = DirectionVertical;
    facts.tool = xt::calls::GetCurrentTool();
    xt::calls::XdnOp519(documentRef(), &facts.width);
    xt::calls::XdnOp520(documentRef(), &facts.height);
    xt::calls::GetCurrentBox(&facts.box);
    const GuideSet rows{Axis::Horizontal, horizontalSpacing, horizontalCount, yOffset, facts.height, s.distributeDown != 0,
        &GuideSettings::down};
    const GuideSet columns{Axis::Vertical, verticalSpacing, verticalCount, xOffset, facts.width, s.distributeAcross != 0,
        &GuideSettings::across};
    const AnchoredRun anchored(runState().anchorItem);
    for (int32_t n = first; n <= last; ++n) {
        const auto page = static_cast<int16_t>(n + facts.pageOffset);
        // Copied for each page, so that the offsets marginOrigin sets for one page never carry
        // over to the next.
        GuideSet pageRows = rows;
        GuideSet pageColumns = columns;
        if (s.offsetFrom == OffsetFromMargins)
            marginOrigin(page, pageColumns.offset, pageRows.offset);
        if (s.baselineGuides != 0)
            baselineGuides(facts, page);
        boxEdgeGuides(facts, page);
        // With nothing to space or divide, the loop stops after the first page. The baseline and
        // box-edge guides are then placed on that page only.
        if (horizontalCount == 0 && verticalCount == 0 && s.distributeAcross == 0 && s.distributeDown == 0)
            break;
        if (mode == DirectionHorizontal || mode == DirectionBoth)
            guideSet(pageRows, facts, page, gutter);
        if (mode == DirectionBoth || mode == DirectionVertical)
            guideSet(pageColumns, facts, page, gutter);
    }
    xt::calls::SetCurrentBox(facts.box);
    xt::calls::SetCurrentTool(facts.tool);
    distributedBox() = 0;
}

} // namespace rulora
