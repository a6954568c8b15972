// Finding the item under the cursor: the spread the layout window shows, its page's items front to back,
// each tested first by its bounds, then by its outline, and a group's items the same way.
#include "sipette/engine/attributes/item_under_cursor.h"

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/hit_test.h"
#include "foundation/binding/calls/input.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/group_members.h"
#include "foundation/document/item_walk.h"

namespace sipette {
namespace {

/// Byte 20 of the host's mouse event record: the point, horizontal in the low half.
constexpr size_t kMousePointOffset = 20;
/// The outline is grown by 12 pt to tell a point near its edge.
constexpr xt::Fixed kNearEdge = 0xC0000;

uint8_t* mouseRecord()
{
    void* record = nullptr;
    if (xt::calls::XaqOp141(&record) != 0)
        return nullptr;
    return static_cast<uint8_t*>(record);
}

bool matches(int32_t item, int32_t filter)
{
    if (filter == AnyItem)
        return true;
    if ((filter & PictureItems) != 0 && xt::calls::ItemTypeOp767(item) == 1)
        return true;
    return (filter & TextItems) != 0 && xt::calls::IsTextBox(item) > 0;
}

/// The page item of the spread the layout window shows, or 0.
int32_t shownSpreadItem()
{
    int16_t document = -1;
    if (xt::calls::GetCurrentDocument(&document) != 0 || document < 0)
        return 0;
    const xt::DocumentRef reference = xt::calls::GetDocumentRef(document);
    xt::WindowRef window = 0;
    if (xt::calls::GetDocumentWindow(reference, &window) != 0)
        return 0;
    xt::PlaceRecord place{};
    if (xt::calls::PageOp3596(window, &place) != 0)
        return 0;
    int32_t spreadItem = 0;
    if (xt::calls::DocumentOp864(reference, place.spread, &spreadItem) != 0)
        return 0;
    return spreadItem;
}

bool holds(int32_t item, xt::MousePoint point)
{
    xt::FixedRect bounds{};
    uint8_t inside = 0;
    if (xt::calls::ItemBoundsOp3584(nullptr, item, &bounds, 0, 0) != 0
        || xt::calls::RectTestOp1795(&point, &bounds, &inside) != 0 || inside == 0)
        return false;
    const int32_t shape = xt::calls::ShapeOp2219(item, 1, 2);
    if (shape < 0)
        return false;
    const bool hit = ItemContainsPoint(point, shape);
    xt::calls::ShapeOp1270(shape);
    return hit;
}

/// Groups nest; a document that nested them deeper than this is damaged, not designed.
constexpr int kDeepestGroup = 64;

/// The item of `group` whose outline holds the point, nested groups entered; the group itself when the host
/// cannot list its items or none of them holds the point.
int32_t memberHolding(int32_t group, xt::MousePoint point, int32_t filter, int depth)
{
    const auto members = depth < kDeepestGroup ? foundation::groupMembers(group) : std::nullopt;
    if (!members)
        return group;
    for (int32_t member : *members) {
        if (isGroupItem(member)) {
            if (holds(member, point))
                return memberHolding(member, point, filter, depth + 1);
            continue;
        }
        if (matches(member, filter) && holds(member, point))
            return member;
    }
    return group;
}

} // namespace

bool isGroupItem(int32_t item)
{
    const auto record = foundation::BoxRecordLease::of(item);
    return record && record->kind == static_cast<uint8_t>(xt::BoxKind::Group);
}

xt::MousePoint cursorPoint()
{
    const uint8_t* record = mouseRecord();
    return record ? xt::readAt<xt::MousePoint>(record, kMousePointOffset) : xt::MousePoint{};
}

void setCursorPoint(xt::MousePoint point)
{
    if (uint8_t* record = mouseRecord())
        xt::writeAt(record, point, kMousePointOffset);
}

bool ItemContainsPoint(xt::MousePoint point, int32_t shape)
{
    const xt::Fixed v = point.v * xt::kFixedOne;
    const xt::Fixed h = point.h * xt::kFixedOne;
    const bool hit = xt::calls::ShapeHitTest1278(v, h, shape, 0, 0, 0) != 0;
    if (hit && xt::calls::ShapeGrow1273(shape, kNearEdge, 1, 1, 1) == 0) {
        [[maybe_unused]] const bool nearEdge = xt::calls::ShapeHitTest1278(v, h, shape, 0, 0, 0) == 0;
    }
    return hit;
}

int32_t ItemUnderCursor(int32_t filter)
{
    const int32_t spreadItem = shownSpreadItem();
    if (spreadItem == 0)
        return 0;
    const xt::MousePoint point = cursorPoint();
    for (int32_t item = foundation::confirmedNextItem(spreadItem, 1); item != 0; item = foundation::confirmedNextItem(item, 1)) {
        // A group's outline is its items': the one under the point is the one meant.
        if (isGroupItem(item)) {
            if (holds(item, point))
                return memberHolding(item, point, filter, 0);
            continue;
        }
        if (matches(item, filter) && holds(item, point))
            return item;
    }
    return 0;
}

} // namespace sipette
