// Collecting a page's items into an item list, and grouping them.
#include "trimora/bookkeeping/item_list.h"

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/groups.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/item_walk.h"
#include "trimora/settings/block_io.h"
#include "xtapi/box_record.h"

namespace trimora {
namespace {

/// Enough nesting for any group a user makes; a cycle the host reported would stop here.
constexpr int kDeepestGroup = 64;

} // namespace

// An empty list that grows by kItemListStep elements at a time.
std::unique_ptr<ItemList> newItemList()
{
    return std::make_unique<ItemList>(kItemListStep);
}

// A linear scan, which CollectItem uses so that each outermost group is added only once.
bool IsInList(int32_t value, const ItemList& list)
{
    for (int32_t i = 0; i < list.Count(); ++i) {
        if (list.at(i) == value)
            return true;
    }
    return false;
}

// Item 0, and any item that carries an item block, are never added.
void CollectItem(ItemList& list, int32_t item, bool nested)
{
    if (item == 0 || readItemBlock(item))
        return;
    if (nested) {
        // Climbs through enclosing groups while the host gives a positive parent, at most 64
        // levels. An item two groups deep ends as its outer group.
        for (int depth = 0; depth < kDeepestGroup; ++depth) {
            const int32_t group = xt::calls::ItemTypeOp773(item);
            if (group <= 0)
                break;
            item = group;
        }
        // Duplicates are checked only here; in the non-nested branch each item the walk gives is
        // added as it comes.
        if (IsInList(item, list))
            return;
    } else if (xt::calls::ItemTypeOp764(item) > 0) {
        return;
    }
    // A list the host could not grow would leave the item out unseen: the command is told.
    if (list.append(item) == UMyArray::kNoIndex)
        foundation::noteHostFailure();
}

std::unique_ptr<ItemList> CollectPageItems(xt::DocumentRef document, int32_t& page, bool nested)
{
    auto list = newItemList();
    // Page 0 is swapped for the current box's page, or kFirstPage when there is no current box or
    // its bounds cannot be read; the caller sees the page chosen.
    if (page == 0) {
        int32_t box = 0;
        xt::calls::GetCurrentBox(&box);
        xt::PlaceRecord place{};
        page = box != 0 && xt::calls::GetBoxBounds(box, 0, &place) == 0 ? place.pageNumber : foundation::kFirstPage;
    }
    int32_t item = 0;
    // A page whose first item cannot be had gives an empty list.
    if (xt::calls::GetFirstItem(document, page, foundation::kPlainItemWalk, &item) != 0)
        return list;
    for (; item != 0; item = foundation::confirmedNextItem(item, foundation::kPlainItemWalk))
        CollectItem(*list, item, nested);
    return list;
}

int32_t GroupCollectedItems(const ItemList& list)
{
    if (list.Count() == 0)
        return 0;
    if (list.Count() == 1) {
        xt::calls::SetCurrentBox(list.at(0));
        return list.at(0);
    }
    // Each listed item goes to the host in list order, with the last argument 1 only for the last
    // item.
    for (int32_t i = 0; i < list.Count(); ++i)
        xt::calls::GetGroupItem(0, list.at(i), i + 1 == list.Count() ? 1 : 0);
    // A positive result is returned as the new group; anything else gives 0.
    const int32_t group = xt::calls::XgsOp3970(0, 0);
    return group > 0 ? group : 0;
}

} // namespace trimora
