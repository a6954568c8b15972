// Rules in the place of guides, margins and baselines, and taking them off.
#include "rulora/engine/guides/print_rules.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/host_failures.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/rule_lines.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/settings/grid_math.h"
#include "xtapi/box_record.h"
#include "xtapi/colour_records.h"

namespace rulora {
namespace {

using gridmath::kPt;

constexpr int16_t kRectangleShape = 5;
constexpr int16_t kMarginBoxColour = xt::kBlueColour;

// Classes as GuideClassOf answers them. Each guide's class is also stored as the mark of its rule,
// so a rule shows which kind of guide it replaced.
enum GuideClass : int32_t { HostGuide = 1, GridGuide = 2, PluginGuide = 3, OtherGuide = 4 };

// Class 4, and any value outside 1–3, falls to the other-guides option.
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
    // The margins start at zero, so any margin XdgOp512 does not write counts as no margin.
    Fixed top = 0;
    Fixed bottom = 0;
    Fixed left = 0;
    Fixed right = 0;
    xt::calls::XdgOp512(documentRef(), &top, &bottom, &left, &right);
    void* blank = nullptr;
    // If the call fails or gives a null record, no box is made and there is nothing to release.
    if (xt::calls::NewBoxRecord(documentRef(), kTextBoxKind, kRectangleShape, &blank) != 0 || !blank)
        return 0;
    auto* record = static_cast<xt::BoxRecord*>(blank);
    // The order is top, left, bottom, right. Bottom and right are measured in from the far edges:
    // a 792 pt tall page with a 36 pt bottom margin gives a bottom of 756 pt.
    xt::FixedRect rect{top, left, height - bottom, width - right};
    // The rect goes through XsqOp1311 with the page's location before it is stored, so the record
    // holds the adjusted values.
    xt::calls::XsqOp1311(documentRef(), &location, &rect);
    record->geometry.rect = rect;
    record->makerByte = 0;
    record->frameShade = kPt;
    record->frameColour = kMarginBoxColour;
    // The frame is half a point wide. The background is switched off below, so only the outline
    // shows.
    record->weight = kPt / 2;
    record->mark = 0;
    // The OR keeps the record's other flags.
    record->itemFlags |= xt::kNoBackground;
    int32_t box = 0;
    xt::calls::InsertBox(documentRef(), record, 0, 0, 1, &box);
    // The record is released whatever InsertBox did. The box is returned as InsertBox left it,
    // starting from 0.
    xt::calls::ReleaseBoxRecord(record, 1);
    return box;
}

// Zero means the host refused the item, so only real items are handed to deletePrintRules.
void keepRule(std::vector<int32_t>& rules, int32_t item)
{
    if (item != 0)
        rules.push_back(item);
}

/// A rule in each listed guide's place (the list gives each 1 pt past its place), for the classes asked.
void addGuideRules(const PrintGuidesOptions& options, const Location& location, Fixed width, Fixed height, xt::Handle list,
    std::vector<int32_t>& rules)
{
    const int32_t size = xt::calls::GetHandleSize(list);
    // A handle shorter than its header counts as a list with no guides.
    if (size < static_cast<int32_t>(sizeof(xt::GuideListHeader)))
        return;
    const auto header = xt::readAt<xt::GuideListHeader>(*list);
    const int32_t total = header.verticalCount + header.horizontalCount;
    Fixed edges[4] = {0, height, 0, 0};  // top and bottom of the page, in spread coordinates
    xt::calls::XsqOp1310(documentRef(), &location, &edges[0], &edges[2]);
    xt::calls::XsqOp1310(documentRef(), &location, &edges[1], &edges[3]);
    Fixed left = 0;
    Fixed right = width;
    Fixed zero = 0;
    xt::calls::XsqOp1310(documentRef(), &location, &zero, &left);
    zero = 0;
    xt::calls::XsqOp1310(documentRef(), &location, &zero, &right);
    for (int32_t i = 0; i < total; ++i) {
        // This is the entry's offset. The loop stops at the first entry that would run past the
        // handle, so counts larger than the data end the loop early.
        const size_t at = xt::kGuideListEntries + static_cast<size_t>(i) * sizeof(xt::GuideEntry);
        if (static_cast<size_t>(size) < at + sizeof(xt::GuideEntry))
            break;
        const auto entry = xt::readAt<xt::GuideEntry>(*list, at);
        const int32_t guideClass = GuideClassOf(entry.colour);
        if (!classWanted(options, guideClass))
            continue;
        // This removes the list's shift: an entry at 73 pt becomes a rule at 72 pt.
        const Fixed place = entry.position - xt::kGuideListShift;
        // The first verticalCount entries are the vertical guides, and the rest are horizontal.
        const bool vertical = i < header.verticalCount;
        // A vertical guide runs down the page at horizontal position place. A horizontal guide
        // runs across at vertical position place, between the converted left and right.
        const RuleLine rule = vertical ? RuleLine{edges[0], place, edges[1], place, kPt / 2, xt::kBlackColour, static_cast<int16_t>(guideClass)}
                                       : RuleLine{place, left, place, right, kPt / 2, xt::kBlackColour, static_cast<int16_t>(guideClass)};
        keepRule(rules, addRuleLine(rule));
    }
}

/// The baseline grid's lines across the page; a grid of no increment has none.
void addBaselineRules(const Location& location, Fixed width, Fixed height, std::vector<int32_t>& rules)
{
    // Both start at zero, so a read that fails gives increment 0 and draws nothing.
    Fixed increment = 0;
    Fixed start = 0;
    xt::calls::XpgOp982(documentRef(), &increment);
    xt::calls::XpgOp978(documentRef(), &start);
    // A zero or negative increment would never advance the loop below.
    if (increment <= 0)
        return;
    // The counter is 64-bit, so adding the increment cannot wrap before y passes height. Start 36
    // pt and increment 12 pt on a 792 pt page give lines at 36, 48 and so on up to 780 pt, 63 in
    // all.
    for (int64_t y = start; y < height; y += increment) {
        Fixed v = static_cast<Fixed>(y);
        Fixed left = 0;
        xt::calls::XsqOp1310(documentRef(), &location, &v, &left);
        Fixed right = width;
        // The right end converts its own copy of y, so that call cannot change v, which both ends
        // of the rule use.
        Fixed again = static_cast<Fixed>(y);
        xt::calls::XsqOp1310(documentRef(), &location, &again, &right);
        // The lines are a quarter point wide with mark 0, apart from guide classes 1–4.
        keepRule(rules, addRuleLine({v, left, v, right, kPt / 4, xt::kBlackColour, 0}));
    }
}

/// Whether the item is still there: a rule the user deleted meanwhile is no failure to delete. Two
/// questions, so that one the host fails cannot pass for an answer.
bool stillThere(int32_t item)
{
    const foundation::UnwatchedCalls asking;
    Location location{};
    // A location found is enough. The bounds call is asked only when that first question fails.
    if (GetItemLocation(item, &location) == 0)
        return true;
    Fixed bounds[4] = {};
    return xt::calls::ItemOp224(item, bounds, 0, 0) == 0;
}

void deleteItem(int32_t item)
{
    // Zero marks a rule or margin box that was never made.
    if (item != 0 && stillThere(item))
        xt::calls::ItemOp198(item, 0);
}

} // namespace

int32_t GuideClassOf(uint32_t colour)
{
    if (colour == 0)
        return HostGuide;
    const int16_t index = ColorIndexOfCode(colour);
    if (index == 0)
        return OtherGuide;
    // Grid indices lie below kFirstGuideColourIndex and guide indices at or above it, as
    // ColorIndexOfCode numbers them.
    return index < kFirstGuideColourIndex ? GridGuide : PluginGuide;
}

PrintRules makePrintRules(const PrintGuidesOptions& options)
{
    PrintRules made;
    // The layout is recorded so deletePrintRules can switch back to it later.
    xt::calls::GetCurrentDocument(&made.document);
    int16_t page = 0;
    GetCurrentPage(&page);
    Fixed width = 0;
    Fixed height = 0;
    xt::calls::XdnOp519(documentRef(), &width);
    xt::calls::XdnOp520(documentRef(), &height);
    Location location{};
    GetPageLocation(page, 0, &location);
    // GuideOp2627 fills this empty handle with the page's guide list. If either step fails,
    // nothing is made, not even the margin box.
    xt::Handle list = xt::calls::NewHandle(0);
    if (list && xt::calls::GuideOp2627(documentRef(), page, xt::kGuidePageSet, &list) == 0) {
        if (options.masterGuides)
            made.marginBox = addMarginBox(location, width, height);
        addGuideRules(options, location, width, height, list, made.rules);
        if (options.baselineGrid)
            addBaselineRules(location, width, height, made.rules);
    }
    // The handle is disposed whether or not the list was read.
    if (list)
        xt::calls::DisposeHandle(list);
    return made;
}

void deletePrintRules(const PrintRules& job)
{
    // -1 stands when no current document is reported, and then nothing is switched back
    // afterwards.
    int16_t current = -1;
    xt::calls::GetCurrentDocument(&current);
    const bool elsewhere = current != job.document;
    // If switching to the rules' layout fails, nothing is deleted, so the item numbers are never
    // applied to another layout.
    if (elsewhere && xt::calls::XgdOp675(job.document) != 0)
        return;
    for (const int32_t rule : job.rules)
        deleteItem(rule);
    deleteItem(job.marginBox);
    int16_t page = 0;
    GetCurrentPage(&page);
    // The page current after the deletions is told of the change.
    NotifyDocumentChanged(page);
    // This returns to the layout that was current on entry.
    if (elsewhere && current >= 0)
        xt::calls::XgdOp675(current);
}

} // namespace rulora
