// Page or spread guides, crop marks and rules along guides.
#include "rulora/engine/guides/guide_placement.h"

#include "foundation/binding/calls/groups.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/spreads.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/rule_lines.h"
#include "rulora/settings/grid_math.h"
#include "rulora/settings/guide_settings.h"
#include "xtapi/box_record.h"
#include "xtapi/colour_records.h"
#include "xtapi/tools.h"

namespace rulora {
namespace {

/// 'WJK8', the guide colour whose guides take neither crop marks nor rules.
constexpr xt::FourLetterCode kPlainGuideColour = 0x574A4B38;

/// The location record the marks and rules go by: the anchor box's page, or the page shown.
Location markLocation()
{
    Location location{};
    if (runState().anchorItem != 0 && GetItemLocation(runState().anchorItem, &location) == 0)
        return location;
    int16_t shown = 0;
    GetCurrentPage(&shown);
    GetPageLocation(shown, 0, &location);
    return location;
}

/// A line across the guide's axis from `from` to `to` (page coordinates, converted by the location).
RuleLine acrossLine(const Location& location, Fixed position, Axis axis, Fixed from, Fixed to, Fixed width, int16_t colour)
{
    Fixed a = from;
    Fixed b = to;
    Fixed zero = 0;
    if (axis == Axis::Vertical) {
        xt::calls::XsqOp1310(documentRef(), &location, &a, &zero);
        zero = 0;
        xt::calls::XsqOp1310(documentRef(), &location, &b, &zero);
        return {a, position, b, position, width, colour};
    }
    xt::calls::XsqOp1310(documentRef(), &location, &zero, &a);
    zero = 0;
    xt::calls::XsqOp1310(documentRef(), &location, &zero, &b);
    return {position, a, position, b, width, colour};
}

/// Makes the two lines one group, so that the white line makes the thin mark print.
void groupPair(int32_t first, int32_t second)
{
    if (first == 0 || second == 0)
        return;
    xt::calls::GetGroupItem(0, first, 0);
    const int32_t both = xt::calls::GetGroupItem(0, second, 1);
    xt::calls::SetCurrentBox(both);
    int32_t current = 0;
    xt::calls::GetCurrentBox(&current);
    const int32_t group = xt::calls::XgsOp3970(current, 1);
    if (group > 0)
        xt::calls::PlatformOp1175(group, 0);
}

/// The current tool for as long as marks are made: the item tool; the caller's tool and current box are
/// given back after, so that the lines made are not left selected.
class ItemToolScope {
public:
    ItemToolScope() : m_tool(xt::calls::GetCurrentTool())
    {
        xt::calls::GetCurrentBox(&m_box);
        xt::calls::SetCurrentTool(xt::kItemTool);
    }
    ~ItemToolScope()
    {
        xt::calls::SetCurrentBox(m_box);
        if (m_tool >= 0)
            xt::calls::SetCurrentTool(m_tool);
    }
    ItemToolScope(const ItemToolScope&) = delete;
    ItemToolScope& operator=(const ItemToolScope&) = delete;

private:
    int32_t m_tool;
    int32_t m_box = 0;
};

Fixed farEdge(Axis axis)
{
    Fixed length = 0;
    if (axis == Axis::Vertical)
        xt::calls::XdnOp520(documentRef(), &length);
    else
        xt::calls::XdnOp519(documentRef(), &length);
    return length;
}

} // namespace

int32_t& distributedBox()
{
    static int32_t box = 0;
    return box;
}

bool IsOnPage(int16_t page, Fixed position, Axis axis)
{
    refreshMasterFlag();
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    if (runState().masterFlag && box == 0)
        return true;
    Location location{};
    if (box != 0)
        GetItemLocation(box, &location);
    else
        GetPageLocation(page, 1, &location);
    if (isSpecialSpread(location.spread))
        return true;
    const std::vector<xt::PageTableEntry> table = SpreadPageTable(location.spread);
    if (location.pageKey < 0 || static_cast<size_t>(location.pageKey) >= table.size())
        return false;
    const xt::PageTableEntry& entry = table[static_cast<size_t>(location.pageKey)];
    if (axis == Axis::Horizontal)
        return position >= entry.top && position <= entry.bottom;
    // A spread of several pages counts as wide as all of them from this page on.
    const int64_t right = int64_t{entry.right} + (int64_t{entry.right} - entry.left) * static_cast<int64_t>(table.size() - 1);
    return position >= entry.left && position <= right;
}

void PlaceGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, Axis axis, bool spreadGuide)
{
    Location location{};
    if (runState().anchorItem != 0)
        GetItemLocation(runState().anchorItem, &location);
    else
        GetPageLocation(page, 0, &location);
    const bool onSpread = spreadGuide || !IsOnPage(location.pageNumber, position, axis);
    xt::GuideEntry record{};
    record.position = position;
    record.colour = colour;
    record.flags = guideFlags(locked);
    // Both lists are named by a page number: the page's own list, or the list of the page's spread.
    GuideList(location.pageNumber, axis, onSpread ? xt::kGuideSpreadSet : xt::kGuidePageSet).insert(record);
    if (onSpread || colour == kPlainGuideColour || runState().masterFlag)
        return;
    const GuideSettings& settings = guideSettings();
    if (settings.addCrops != 0)
        AddCropMarks(position, axis);
    if (settings.addRules != 0)
        AddGuideRule(position, axis);
}

void AddCropMarks(Fixed position, Axis axis)
{
    const ItemToolScope tool;
    const Location location = markLocation();
    const Fixed far = farEdge(axis);
    const Fixed thin = kPt / 4;
    const int32_t outer = addRuleLine(acrossLine(location, position, axis, -36 * kPt, kPt, thin, xt::kRegistrationColour));
    const int32_t outerWhite = addRuleLine(acrossLine(location, position, axis, -9 * kPt, 2 * kPt, kPt, xt::kWhiteColour));
    groupPair(outer, outerWhite);
    const int32_t inner = addRuleLine(acrossLine(location, position, axis, far - kPt, far + 36 * kPt, thin, xt::kRegistrationColour));
    const int32_t innerWhite = addRuleLine(acrossLine(location, position, axis, far - 2 * kPt, far + 9 * kPt, kPt, xt::kWhiteColour));
    groupPair(inner, innerWhite);
}

void AddGuideRule(Fixed position, Axis axis)
{
    const ItemToolScope tool;
    const Location location = markLocation();
    const Fixed width = kPt / 2;
    const int32_t box = distributedBox();
    if (box != 0) {
        xt::BoxRecord* record = static_cast<xt::BoxRecord*>(xt::calls::GetBoxRecord(nullptr, box, 0));
        const bool textBox = record && record->kind == kTextBoxKind;
        const xt::FixedRect bounds = record ? xt::FixedRect(record->geometry.rect) : xt::FixedRect{};
        if (record)
            xt::calls::ReleaseBoxRecord(record, 0);
        if (textBox) {
            const RuleLine line = axis == Axis::Vertical
                ? RuleLine{bounds.top, position, bounds.bottom, position, width, xt::kBlackColour}
                : RuleLine{position, bounds.left, position, bounds.right, width, xt::kBlackColour};
            addRuleLine(line);
            return;
        }
    }
    addRuleLine(acrossLine(location, position, axis, 0, farEdge(axis), width, xt::kBlackColour));
}

} // namespace rulora
