// The item walk of a page, the page count, deleting items, and the item-kind tests that go with
// the walk (GetFirstItem, GetNextItem, GetCount1305, ItemOp198, ItemTypeOp765, XgsOp710).
#include <algorithm>
#include <optional>
#include <vector>

#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/model/items/item_walk.h"
#include "host/model/pages/page_table.h"
#include "host/model/spread_layout.h"
#include "xtapi/ops/item_walk.h"

namespace host::api {
namespace {

/// (document, page, flag, &item): the front item of the page that no group holds, 0 when it holds none.
/// The page is numbered as PageOp3594 numbers it: a document page from 1, or, while the layout window
/// shows master pages, a master page from xt::kFirstMasterIndex. The walk keeps to that page, so a
/// page of a facing spread gives its own items and not its neighbour's. Flags 0 and 1 both walk the
/// top-level items; a plug-in enters groups itself.
int32_t GetFirstItem(xt::DocumentRef document, int32_t page, int32_t, int32_t* item)
{
    if (item)
        *item = 0;
    const model::Layout* layout = layoutOfDocument(document);
    const auto slot = layout ? model::slotOfNumber(*layout, page) : std::nullopt;
    if (!slot || !item)
        return -1;
    *item = model::firstItemOfPage(*layout, model::refOf(*layout, *slot));
    return 0;
}

/// The page a walk from a spread's page item (DocumentOp864) covers: the window's current page when
/// it lies on that spread, else the spread's first page. A plug-in that walks "the spread shown"
/// from its page item looks for what the user points at, which is on the page the user works on.
std::optional<int32_t> pageWalkedFromSpreadItem(model::Layout& layout, int32_t item)
{
    const auto spread = layout.spreadItems().spreadOf(item);
    if (!spread)
        return std::nullopt;
    const std::vector<model::PageSlot> slots = model::slotsOfSpread(layout, *spread);
    if (slots.empty())
        return std::nullopt;
    const model::PageSlot current = model::currentSlot(layout);
    const bool currentOnSpread = std::find(slots.begin(), slots.end(), current) != slots.end();
    return model::refOf(layout, currentOnSpread ? current : slots.front());
}

/// The item behind `item` on its page, 0 at the back; `item` may be one the caller has just deleted.
/// From a spread's page item, the front item of the page pageWalkedFromSpreadItem names.
int32_t GetNextItem(int32_t item, int32_t)
{
    model::Layout* layout = currentLayout();
    if (!layout)
        return 0;
    if (const auto page = pageWalkedFromSpreadItem(*layout, item))
        return model::firstItemOfPage(*layout, *page);
    return model::nextItemOfPage(*layout, item);
}

/// A failing call ends the walk, as a walker expects at the back of a page.
int32_t GetNextItemFails(int32_t, int32_t)
{
    return 0;
}

/// The number of pages GetFirstItem walks: the document pages, which a walker visits from 1 to this count.
int16_t GetCount1305(xt::DocumentRef document)
{
    const model::Layout* layout = layoutOfDocument(document);
    return layout ? static_cast<int16_t>(layout->pageCount()) : int16_t{-1};
}

/// (item, flag): deletes the item whatever the flag; its story stays with the rest of its chain.
int32_t ItemOp198(int32_t item, uint8_t)
{
    model::Layout* layout = currentLayout();
    return layout && model::deleteItem(*layout, item) ? 0 : -1;
}

/// Nonzero for the pseudo-group that stands for a selection of several items.
int32_t ItemTypeOp765(int32_t item)
{
    const model::Item* found = findItem(item);
    return found && found->groupRole() == model::GroupRole::Selection ? 1 : 0;
}

/// Readies the document's groups before a plug-in walks a group's members; the stand-in keeps its
/// groups ready, so there is nothing to do but know the document.
int32_t XgsOp710(xt::DocumentRef document)
{
    return layoutOfDocument(document) ? 0 : -1;
}

} // namespace

void registerItemWalkOps(OperationRegistry& registry)
{
    registry.add<xt::op::GetFirstItem, &GetFirstItem>();
    registry.add<xt::op::GetNextItem, &GetNextItem, &GetNextItemFails>();
    registry.add<xt::op::GetCount1305, &GetCount1305>();
    registry.add<xt::op::ItemOp198, &ItemOp198>();
    registry.add<xt::op::ItemTypeOp765, &ItemTypeOp765>();
    registry.add<xt::op::XgsOp710, &XgsOp710>();
}

} // namespace host::api
