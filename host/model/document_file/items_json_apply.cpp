// Makes the items read from a document in a layout, each under the reference the document gives it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/model/document_file/items_json.h"

namespace host::model {
namespace {

int32_t pageRefOf(const Layout& layout, const ItemData& data)
{
    if (data.master)
        return layout.masters().page(data.page - 1).ref();
    return data.page == 0 ? 0 : layout.page(data.page - 1).ref();
}

/// The fields every item keeps beside its geometry; `apply` takes the rectangle too, so it is set after.
void applyFields(const ItemData& data, Item& item, Layout& layout)
{
    item.apply(data.record);
    if (!item.hasShapeData() && !item.isGroupKind())
        item.setRect(data.rect);
    layout.items().setPageOf(item, pageRefOf(layout, data));
    item.setLocked(data.locked);
    item.setLayer(data.layer);
    item.setName(data.name);
    if (data.shadow)
        item.setDropShadow(*data.shadow);
    if (data.picture)
        item.setPictureFile(*data.picture);
}

/// The outline's rectangle is its own, not always the one round its points (a mapped outline keeps its frame).
void restoreShapeRect(Item& item, const xt::FixedRect& rect)
{
    const xt::RecordRect header{rect.top, rect.left, rect.bottom, rect.right};
    xt::writeAt(*item.shapeData()->handle(), header, offsetof(xt::ShapeDataHeader, rect));
}

Item* makeTable(const ItemData& data, Layout& layout)
{
    ItemStore& store = layout.items();
    std::vector<int32_t> cells;
    for (const std::optional<ItemData>& cell : data.cells)
        cells.push_back(cell ? cell->ref : 0);
    Item& tableItem = store.restoreTable(data.ref, pageRefOf(layout, data), data.widths, data.heights, cells);
    Table& grid = *store.table(tableItem.ref());
    for (size_t k = 0; k < data.columnLines.size(); ++k)
        grid.setColumnLine(static_cast<int32_t>(k), data.columnLines[k]);
    for (size_t k = 0; k < data.rowLines.size(); ++k)
        grid.setRowLine(static_cast<int32_t>(k), data.rowLines[k]);
    const auto withWeight = [](GridLine look, xt::Fixed weight) {
        look.weight = weight;
        return look;
    };
    for (size_t k = 0; k < data.columnLooks.size(); ++k)
        grid.setColumnGridLine(static_cast<int32_t>(k), withWeight(data.columnLooks[k], data.columnLines[k]));
    for (size_t k = 0; k < data.rowLooks.size(); ++k)
        grid.setRowGridLine(static_cast<int32_t>(k), withWeight(data.rowLooks[k], data.rowLines[k]));
    for (const std::optional<ItemData>& cell : data.cells) {
        if (cell)
            applyFields(*cell, *store.find(cell->ref), layout);
    }
    return &tableItem;
}

Item* makeGroup(const ItemData& data, Layout& layout)
{
    std::vector<int32_t> members;
    // A member the host had no memory for is left out of its group.
    for (int32_t member : data.members) {
        if (layout.items().find(member))
            members.push_back(member);
    }
    return members.empty() ? nullptr : layout.items().addGroup(members);
}

/// The lowest reference the item brings: its own, or a table's first cell's, made before the table.
int32_t firstRef(const ItemData& data)
{
    int32_t first = data.ref;
    for (const std::optional<ItemData>& cell : data.cells) {
        if (cell)
            first = std::min(first, cell->ref);
    }
    return first;
}

/// Makes the item under the reference the document gives it.
Item* makeItem(const ItemData& data, Layout& layout)
{
    if (data.isTable)
        return makeTable(data, layout);
    const int32_t pageRef = pageRefOf(layout, data);
    return layout.items().restoreUnder(data.ref, [&]() -> Item* {
        if (data.kind == xt::BoxKind::Group)
            return makeGroup(data, layout);
        if (!xt::shape::hasShapeData(data.shape))
            return &layout.items().addItem(pageRef, data.kind, data.shape, data.rect);
        Item* shaped = layout.items().addShaped(pageRef, data.kind, data.shape, data.points);
        if (shaped)
            restoreShapeRect(*shaped, data.rect);
        return shaped;
    });
}

} // namespace

void applyLayoutItems(const LayoutItemsData& data, Layout& layout)
{
    // Made in the order of their references, items join the stacking order at its front, as the host
    // made them; a group waits for its members, which the reader saw to it that the document holds.
    std::vector<const ItemData*> order;
    order.reserve(data.items.size());
    std::unordered_map<int32_t, const ItemData*> byRef;
    for (const ItemData& itemData : data.items) {
        order.push_back(&itemData);
        byRef.emplace(itemData.ref, &itemData);
    }
    std::stable_sort(order.begin(), order.end(), [](const ItemData* a, const ItemData* b) { return firstRef(*a) < firstRef(*b); });
    std::unordered_set<int32_t> tried;
    const auto make = [&](const ItemData& itemData, const auto& self) -> void {
        if (!tried.insert(itemData.ref).second)
            return;
        for (int32_t member : itemData.members)
            self(*byRef.at(member), self);
        // An item the host has no memory for is left out; what refers to it finds nothing.
        if (Item* item = makeItem(itemData, layout))
            applyFields(itemData, *item, layout);
    };
    for (const ItemData* itemData : order)
        make(*itemData, make);
    layout.items().restoreHighestRef(data.highestRef);
}

} // namespace host::model
