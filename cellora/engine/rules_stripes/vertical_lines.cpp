// Vertical rules as line items, vertical stripes as boxes, and the group that holds them with the text.
#include "cellora/engine/rules_stripes/vertical_lines.h"

#include <vector>

#include "cellora/engine/table_layout.h"
#include "cellora/settings/drawn_item_tag.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/groups.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/data_blocks.h"
#include "foundation/document/group_members.h"
#include "xtapi/tools.h"

namespace cellora {
namespace {

using namespace xt::calls;

/// Bit 0 of the record's byte 4: the box shows no background, so the stripes behind it show.
/// ItemOp198's flag that deletes the item.
constexpr uint8_t kDeleteDrawn = 1;

/// A new item from a blank record that `fill` completes, tagged as drawn by Cellora; 0 when the host
/// refused it.
template <class Fill>
int32_t insertItem(uint8_t shape, DrawnKind kind, const Fill& fill)
{
    void* blank = nullptr;
    if (NewBoxRecord(0, static_cast<int32_t>(xt::BoxKind::Plain), shape, &blank) != 0 || !blank)
        return 0;
    auto* record = static_cast<xt::BoxRecord*>(blank);
    fill(*record);
    int16_t id = -1;
    GetCurrentDocument(&id);
    int32_t item = 0;
    const int32_t inserted = InsertBox(GetDocumentRef(id), record, 0, 0, 1, &item);
    ReleaseBoxRecord(record, 1);
    if (inserted != 0)
        return 0;
    DrawnItemTag tag;
    tag.kind = kind;
    foundation::storeXtData(item, foundation::XtDataBox, kDrawnItemBlock,
        std::span(reinterpret_cast<const uint8_t*>(&tag), sizeof tag), foundation::ZeroObject::NoBox);
    return item;
}

std::optional<DrawnItemTag> drawnTagOf(int32_t item)
{
    const auto bytes = foundation::loadXtData(item, foundation::XtDataBox, kDrawnItemBlock, foundation::ZeroObject::NoBox);
    return bytes ? readDrawnItemTag(*bytes) : std::nullopt;
}

int32_t ruleAt(xt::Fixed x, const TableFrame& frame, const TableSettings& s, xt::Fixed weight)
{
    return insertItem(xt::shape::kLineDown, DrawnRule, [&](xt::BoxRecord& record) {
        record.geometry.rect = xt::FixedRect{frame.top, x, frame.bottom, x};
        record.weight = weight;
        record.frameColour = s.ruleColour;
        record.frameShade = s.ruleShade;
        record.style = 0;  // solid, no arrowheads
    });
}

int32_t stripeBetween(xt::Fixed left, xt::Fixed right, const TableFrame& frame, int stripe, const TableSettings& s)
{
    return insertItem(xt::shape::kRectangle, DrawnStripe, [&](xt::BoxRecord& record) {
        record.geometry.rect = xt::FixedRect{frame.top, left, frame.bottom, right};
        record.weight = 0;
        record.backgroundColour = stripe == 1 ? s.stripe1Colour : s.stripe2Colour;
        record.backgroundShade = stripe == 1 ? s.stripe1Shade : s.stripe2Shade;
    });
}

/// The text box lets what lies behind it show, or shows its own background again.
bool showBehind(int32_t box, bool behind)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return false;
    if (behind)
        record->itemFlags |= xt::kNoBackground;
    else
        record->itemFlags &= static_cast<uint8_t>(~xt::kNoBackground);
    return record.store();
}

/// The earlier run's rules and stripes go, and the group that held them with the box: the box stands
/// alone again, showing its own background.
bool takeAway(int32_t box, const EarlierDrawing& earlier)
{
    if (earlier.group == 0)
        return true;
    for (const int32_t item : earlier.drawn) {
        if (ItemOp198(item, kDeleteDrawn) != 0)
            return false;
    }
    if (UngroupItems(earlier.group) != 0)
        return false;
    return !earlier.stripes || showBehind(box, false);
}

/// The items, back to front, made one group.
bool groupItems(const std::vector<int32_t>& items)
{
    for (size_t i = 0; i < items.size(); ++i)
        GetGroupItem(0, items[i], i + 1 == items.size() ? 1 : 0);
    return XgsOp3970(1, 0) > 0;
}

/// The stripes behind the columns and the rules between them, grouped with the box.
bool drawBeside(int32_t box, const TableFrame& frame, const engine::TableColumns& columns, const TableSettings& s,
    xt::Fixed ruleWeight, bool stripes)
{
    if (frame.bottom <= frame.top || columns.count < 1 || (!stripes && ruleWeight <= 0))
        return true;
    std::vector<int32_t> behind;
    std::vector<int32_t> over;
    bool sound = true;
    if (stripes) {
        sound = showBehind(box, true);
        for (int c = 0; c < columns.count && sound; ++c) {
            const xt::Fixed left = frame.left + (c == 0 ? 0 : columns.positions[static_cast<size_t>(c - 1)]);
            const xt::Fixed right = c + 1 == columns.count ? frame.right : frame.left + columns.positions[static_cast<size_t>(c)];
            const int32_t made = right > left ? stripeBetween(left, right, frame, engine::stripeOf(c, s.stripe1Count, s.stripe2Count), s) : -1;
            sound = made != 0;
            if (made > 0)
                behind.push_back(made);
        }
    }
    for (int c = 1; c < columns.count && ruleWeight > 0 && sound; ++c) {
        const int32_t made = ruleAt(frame.left + columns.positions[static_cast<size_t>(c - 1)], frame, s, ruleWeight);
        sound = made != 0;
        over.push_back(made);
    }
    if (!sound || (behind.empty() && over.empty()))
        return sound;
    std::vector<int32_t> members = behind;
    members.push_back(box);
    members.insert(members.end(), over.begin(), over.end());
    return groupItems(members);
}

} // namespace

std::optional<EarlierDrawing> FindEarlierDrawing(int32_t box)
{
    EarlierDrawing earlier;
    earlier.group = ItemTypeOp773(box);
    if (earlier.group <= 0)
        return EarlierDrawing{};
    const std::optional<std::vector<int32_t>> members = foundation::groupMembers(earlier.group);
    if (!members)
        return std::nullopt;
    earlier.othersGrouped = IsGroup(earlier.group) <= 0 || ItemTypeOp773(earlier.group) > 0;
    for (const int32_t member : *members) {
        if (member == box)
            continue;
        const std::optional<DrawnItemTag> tag = drawnTagOf(member);
        if (!tag) {
            earlier.othersGrouped = true;
            continue;
        }
        earlier.drawn.push_back(member);
        earlier.stripes = earlier.stripes || tag->kind == DrawnStripe;
    }
    return earlier;
}

bool DrawVerticalLines(int32_t box, const TableFrame& frame, const engine::TableColumns& columns, const TableSettings& s,
    xt::Fixed ruleWeight, bool stripes, const EarlierDrawing& earlier)
{
    SetCurrentTool(xt::kItemTool);
    // A group that holds other items too is left as it is: a run that would change it was refused before
    // it began.
    const bool sound = (earlier.othersGrouped || takeAway(box, earlier)) && drawBeside(box, frame, columns, s, ruleWeight, stripes);
    SetCurrentTool(xt::kContentTool);
    if (!sound)
        foundation::noteHostFailure();
    return sound;
}

} // namespace cellora
