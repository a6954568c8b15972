// Turning guides into rules for a print, and taking them off after it.
#include "rulora/commands/print_guides.h"

#include <vector>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/printing.h"
#include "foundation/binding/host_failures.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/commands/guide_commands.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/rule_lines.h"
#include "rulora/resources/window_ids.h"
#include "xtapi/box_record.h"
#include "xtapi/colour_records.h"

namespace rulora {
namespace {

constexpr Fixed kPt = 0x10000;
constexpr int32_t kWatchCursor = -1;
constexpr int32_t kNormalCursor = 0;
constexpr int32_t kTextBoxKind = 3;
constexpr int16_t kRectangleShape = 5;
constexpr int16_t kMarginBoxColour = xt::kBlueColour;
constexpr uint16_t kNewBoxFlag = 0x0001;
constexpr size_t kPrintBufferSize = 256;

enum GuideClass : int32_t { HostGuide = 1, GridGuide = 2, PluginGuide = 3, OtherGuide = 4 };

bool classWanted(const PrintGuidesOptions& options, int32_t guideClass)
{
    switch (guideClass) {
    case HostGuide: return options.hostGuides;
    case GridGuide: return options.gridGuides;
    case PluginGuide: return options.pluginGuides;
    default: return options.otherGuides;
    }
}

/// The page margins as a box drawn in blue; 0 when the host refused it.
int32_t addMarginBox(const Location& location, Fixed width, Fixed height)
{
    Fixed top = 0;
    Fixed bottom = 0;
    Fixed left = 0;
    Fixed right = 0;
    DocXdgOp512(&top, &bottom, &left, &right);
    xt::BoxRecord* record = NewBoxRecordFor(kTextBoxKind, kRectangleShape, 1);
    if (!record)
        return 0;
    xt::FixedRect rect{top, left, height - bottom, width - right};
    DocXsqOp1311(&location, &rect);
    record->geometry.rect = rect;
    xt::writeAt(record, uint8_t{0}, 0x66);
    record->frameShade = kPt;
    record->frameColour = kMarginBoxColour;
    record->weight = kPt / 2;
    xt::writeAt(record, int16_t{0}, 0x30);
    xt::writeAt(record, static_cast<uint16_t>(xt::readAt<uint16_t>(record, 4) | kNewBoxFlag), 4);
    const int32_t box = InsertBoxRecord(record, 0, 0, 1);
    FreeBoxRecord(record, 1);
    return box;
}

void keepRule(std::vector<int32_t>& rules, int32_t item)
{
    if (item != 0)
        rules.push_back(item);
}

/// A rule in each listed guide's place (the list gives each 1 pt past its place), for the classes asked.
void addGuideRules(const Location& location, Fixed width, Fixed height, xt::Handle list, std::vector<int32_t>& rules)
{
    const PrintGuidesOptions& options = printGuides().options;
    const int32_t size = xt::calls::GetHandleSize(list);
    if (size < static_cast<int32_t>(sizeof(xt::GuideListHeader)))
        return;
    const auto header = xt::readAt<xt::GuideListHeader>(*list);
    const int32_t total = header.verticalCount + header.horizontalCount;
    Fixed edges[4] = {0, height, 0, 0};  // top and bottom of the page, in spread coordinates
    DocXsqOp1310(&location, &edges[0], &edges[2]);
    DocXsqOp1310(&location, &edges[1], &edges[3]);
    Fixed left = 0;
    Fixed right = width;
    Fixed zero = 0;
    DocXsqOp1310(&location, &zero, &left);
    zero = 0;
    DocXsqOp1310(&location, &zero, &right);
    for (int32_t i = 0; i < total; ++i) {
        const size_t at = xt::kGuideListEntries + static_cast<size_t>(i) * sizeof(xt::GuideEntry);
        if (static_cast<size_t>(size) < at + sizeof(xt::GuideEntry))
            break;
        const auto entry = xt::readAt<xt::GuideEntry>(*list, at);
        const int32_t guideClass = GuideClassOf(entry.colour);
        if (!classWanted(options, guideClass))
            continue;
        const Fixed place = entry.position - xt::kGuideListShift;
        const bool vertical = i < header.verticalCount;
        const RuleLine rule = vertical ? RuleLine{edges[0], place, edges[1], place, kPt / 2, xt::kBlackColour, static_cast<int16_t>(guideClass)}
                                       : RuleLine{place, left, place, right, kPt / 2, xt::kBlackColour, static_cast<int16_t>(guideClass)};
        keepRule(rules, addRuleLine(rule));
    }
}

/// The baseline grid's lines across the page; a grid of no increment has none.
void addBaselineRules(const Location& location, Fixed width, Fixed height, std::vector<int32_t>& rules)
{
    Fixed increment = 0;
    Fixed start = 0;
    DocXpgOp982(&increment);
    DocXpgOp978(&start);
    if (increment <= 0)
        return;
    for (int64_t y = start; y < height; y += increment) {
        Fixed v = static_cast<Fixed>(y);
        Fixed left = 0;
        DocXsqOp1310(&location, &v, &left);
        Fixed right = width;
        Fixed again = static_cast<Fixed>(y);
        DocXsqOp1310(&location, &again, &right);
        keepRule(rules, addRuleLine({v, left, v, right, kPt / 4, xt::kBlackColour, 0}));
    }
}

/// Whether the item is still there: a rule the user deleted meanwhile is no failure to delete. Two
/// questions, so that one the host fails cannot pass for an answer.
bool stillThere(int32_t item)
{
    const foundation::UnwatchedCalls asking;
    Location location{};
    if (GetItemLocation(item, &location) == 0)
        return true;
    Fixed bounds[4] = {};
    return xt::calls::ItemOp224(item, bounds, 0, 0) == 0;
}

void deleteItem(int32_t item)
{
    if (item != 0 && stillThere(item))
        CallItemOp198(item, 0);
}

/// Takes one job's rules off in their own layout, which may no longer be the current one.
void deleteJobRules(const PrintJobRules& job)
{
    int16_t current = -1;
    xt::calls::GetCurrentDocument(&current);
    const bool elsewhere = current != job.document;
    if (elsewhere && xt::calls::XgdOp675(job.document) != 0)
        return;
    for (const int32_t rule : job.rules)
        deleteItem(rule);
    deleteItem(job.marginBox);
    int16_t page = 0;
    GetCurrentPage(&page);
    NotifyDocumentChanged(page);
    if (elsewhere && current >= 0)
        xt::calls::XgdOp675(current);
}

/// Whether no job prints any more (printed, cancelled, or none started).
bool printingIsOver()
{
    int16_t over = 0;
    xt::calls::XpsOp1133(&over);
    return over != 0;
}

} // namespace

PrintGuidesState& printGuides()
{
    static PrintGuidesState state;
    return state;
}

int32_t GuideClassOf(uint32_t colour)
{
    if (colour == 0)
        return HostGuide;
    const int16_t index = ColorIndexOfCode(colour);
    if (index == 0)
        return OtherGuide;
    return index < kFirstGuideColourIndex ? GridGuide : PluginGuide;
}

void ConvertGuidesToRules()
{
    PrintGuidesState& state = printGuides();
    PrintJobRules made;
    xt::calls::GetCurrentDocument(&made.document);
    xt::calls::SetCursorKind(kWatchCursor);
    const int32_t tool = xt::calls::GetCurrentTool();
    int16_t page = 0;
    GetCurrentPage(&page);
    Fixed width = 0;
    Fixed height = 0;
    DocXdnOp519(&width);
    DocXdnOp520(&height);
    Location location{};
    GetPageLocation(page, 0, &location);
    xt::Handle list = xt::calls::NewHandle(0);
    if (list && DocGuideOp2627(page, xt::kGuidePageSet, &list) == 0) {
        if (state.options.masterGuides)
            made.marginBox = addMarginBox(location, width, height);
        addGuideRules(location, width, height, list, made.rules);
        if (state.options.baselineGrid)
            addBaselineRules(location, width, height, made.rules);
    }
    if (list)
        xt::calls::DisposeHandle(list);
    if (!state.convertOnly) {
        // The rules are this job's until it is over, whatever jobs are started before then.
        state.jobs.push_back(std::move(made));
        char buffer[kPrintBufferSize] = {};
        DocXpsOp2244(buffer);
        XpsCall2247(buffer);
        xt::calls::XpsOp3409(documentRef());
    }
    xt::calls::SetCursorKind(kNormalCursor);
    if (tool >= 0)
        xt::calls::SetCurrentTool(tool);
    NotifyDocumentChanged(page);
}

void DeletePrintRules()
{
    PrintGuidesState& state = printGuides();
    if (state.jobs.empty())
        return;
    const RefusalNotice notice;
    const size_t over = printingIsOver() ? state.jobs.size() : 1;
    const std::vector<PrintJobRules> ended(state.jobs.begin(), state.jobs.begin() + static_cast<ptrdiff_t>(over));
    state.jobs.erase(state.jobs.begin(), state.jobs.begin() + static_cast<ptrdiff_t>(over));
    for (const PrintJobRules& job : ended)
        deleteJobRules(job);
}

void PrintGuidesCommand()
{
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    printGuides().cancelled = false;
    printGuides().convertOnly = false;
    if (!foundation::dialog::runModalDialog(PrintGuidesWindow) || printGuides().cancelled)
        return;
    ConvertGuidesToRules();
}

} // namespace rulora
