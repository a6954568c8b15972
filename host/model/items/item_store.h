// The items of one layout: found by reference in constant time, kept in stacking order, placed on
// pages, grouped, and selected.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/model/items/item.h"
#include "host/model/items/item_index.h"
#include "host/model/items/item_session.h"
#include "host/model/items/undo/kept_item_fields.h"
#include "host/model/items/table.h"
#include "host/model/reference_allocator.h"

namespace host::model {

struct KeptItems;

class ItemStore {
public:
    /// Items take their references from the store's own allocator, so that a layout's references depend on
    /// nothing else the application holds; `application` gives the window its reference.
    explicit ItemStore(ReferenceAllocator& application);
    ItemStore(const ItemStore&) = delete;
    ItemStore& operator=(const ItemStore&) = delete;

    // Making and removing items. New items go in front of all others.
    /// A box or a line: a line's rectangle is its record's (first end at top-left, second at bottom-right).
    Item& addItem(int32_t pageRef, xt::BoxKind kind, uint8_t shape, const xt::FixedRect& rect);
    /// A point-list or Bezier item whose rectangle holds its points; null when memory runs out.
    Item* addShaped(int32_t pageRef, xt::BoxKind kind, uint8_t shape, const std::vector<xt::FixedPoint>& points);
    /// A real group of top-level items; null when a member is unknown or already in a group.
    Item* addGroup(const std::vector<int32_t>& members);
    /// A table with a text cell per column and row, placed from `topLeft`.
    Item& addTable(int32_t pageRef, xt::FixedPoint topLeft, const std::vector<xt::Fixed>& widths,
        const std::vector<xt::Fixed>& heights, xt::Fixed lineWeight);
    /// Removes the item; a group or table takes its members with it. False for an unknown reference.
    bool remove(int32_t ref);

    // Items and their references across save and open (a plug-in may keep a reference in the document).
    /// The highest reference an item of the layout has had, removed items and those an Undo took out
    /// included; 0 before the first. New items take references above it, so a reference kept in the
    /// document never comes to name another item.
    int32_t highestRef() const { return m_highestRef; }
    /// A document being opened: the layout's items have had references up to `highest`.
    void restoreHighestRef(int32_t highest);
    /// Whether `count` new items can still be made: references stop at kMostItemRef, the highest a
    /// document file keeps, so that every layout can be saved and opened again. A command that makes
    /// items asks first, and makes all of them or none.
    bool hasRoomFor(size_t count) const;
    /// The item with its members and a table's cells, however deep: the items a copy of it makes.
    size_t countWithMembers(int32_t ref) const;
    /// Makes an item through `make` (addItem, addShaped or addGroup) under `ref`, which no item of the
    /// layout has: a document being opened gives its items back their own references. Null when `make`
    /// made none.
    Item* restoreUnder(int32_t ref, const std::function<Item*()>& make);
    /// A table as a document keeps it, under `ref`: `cells` column by column, each the reference its
    /// text box takes, 0 where a cell was removed. The cells are placed by the caller.
    Item& restoreTable(int32_t ref, int32_t pageRef, const std::vector<xt::Fixed>& widths,
        const std::vector<xt::Fixed>& heights, const std::vector<int32_t>& cells);
    /// The allocator of the layout's item references, for the item-like references (a spread's page item)
    /// that must never equal an item's.
    ReferenceAllocator& references() { return m_references; }

    /// An item taken out whole, to be put back later under its own reference (an undone command's items).
    struct TakenItem {
        std::unique_ptr<Item> item;
        std::optional<Table> table;
    };
    /// Takes the item out (not its members: take those too); nothing of it is destroyed.
    std::optional<TakenItem> takeOut(int32_t ref);
    /// Puts an item taken out back in its place in the stacking order; false when its reference is in use.
    bool putBack(TakenItem taken);

    /// An item handed out for change: a step that keeps items keeps it first (see keepChangesIn).
    Item* find(int32_t ref)
    {
        Item* item = m_items.find(ref);
        if (m_keeping && item)
            keep(*item);
        return item;
    }
    const Item* find(int32_t ref) const { return m_items.find(ref); }
    Table* table(int32_t ref);
    const Table* table(int32_t ref) const;

    /// From now on, keeps in `kept` each item as it is before it is first handed out for change (by the
    /// non-const find and table) and notes each item made, until `kept` is closed or stopKeeping.
    void keepChangesIn(std::shared_ptr<KeptItems> kept);
    /// Stops keeping into `kept`, when that is what the store keeps into.
    void stopKeeping(const KeptItems* kept);
    /// The item whose shape data lives in `handle`, or null.
    Item* ownerOfShapeData(xt::Handle handle);
    size_t size() const { return m_items.size(); }
    /// Items that belong to no group, on the page, back to front.
    std::vector<int32_t> topLevelOnPage(int32_t pageRef) const;
    /// Every item on the page but pseudo-groups, members included, back to front (ascending references).
    const std::vector<int32_t>& onPage(int32_t pageRef) const;
    /// Puts the item (not its members) on another page.
    void setPageOf(Item& item, int32_t pageRef);
    /// Every item but pseudo-groups, back to front. New items take references above all others and go
    /// in front, and an opened document's items stack in the order of their references, so the list is
    /// in ascending reference order.
    const std::vector<int32_t>& stackingOrder() const;
    /// The page a removed item was on, so that a walk can go on from an item its caller deleted.
    std::optional<int32_t> pageOfRemoved(int32_t ref) const;
    /// Every item removed or taken out so far, oldest first (pseudo-groups aside), so that what hangs on
    /// items can catch up by looking at the removals since it last looked rather than at everything.
    const std::vector<int32_t>& removals() const { return m_removals; }
    /// The first item (back to front) with this name, or 0.
    int32_t named(std::string_view name) const;

    /// The rectangle an item covers; a group's is that of its members.
    xt::FixedRect bounds(const Item& item) const;
    /// The record of an item, a group's rectangle included.
    xt::BoxRecord recordOf(const Item& item) const;
    /// The same, written over `record`.
    void writeRecordOf(const Item& item, xt::BoxRecord& record) const;
    /// Moves the item, a group's and a table's members with it.
    void moveBy(Item& item, xt::Fixed dv, xt::Fixed dh);
    /// Puts each cell of the table where its column and row now lie, from where the table's top-left
    /// corner is; false for an item that is no table.
    bool layOutTable(int32_t table);
    /// Where the table's top-left corner is, as its first cell left standing says; empty for an item that
    /// is no table or a table without cells.
    std::optional<xt::FixedPoint> tableCorner(int32_t table) const;

    // The selection (selection_ops.cpp).
    /// The current item, or 0; a slot that names no item counts as none.
    int32_t current() const;
    bool select(int32_t ref);
    /// Makes the items current: none, the one, or a pseudo-group standing for them all (the latest
    /// pseudo-group again when it stands for the same items). Returns the current item.
    int32_t selectItems(const std::vector<int32_t>& items);
    /// GetGroupItem: gathers `item` into the selection being built; `last` finishes it.
    int32_t gather(int32_t item, bool last);
    /// XgsOp3970: re-closes an open group, or makes the current pseudo-group a real group; 0 when
    /// there is nothing to group.
    int32_t groupSelection(int32_t requested);
    /// XgsOp3971: opens a real group and selects its members as a pseudo-group.
    bool ungroupToSelection(int32_t group);
    /// UngroupItems: the group goes and its members stay, each an item of its own; false for no real
    /// group or one inside another.
    bool ungroup(int32_t group);
    /// XgsOp712: closes a group and selects it, or selects the latest pseudo-group again.
    bool closeAndSelect(int32_t group);

    Selection& selection() { return m_selection; }
    const Selection& selection() const { return m_selection; }
    RecordPool& records() { return m_records; }
    PendingTransforms& transforms() { return m_transforms; }
    CommandState& commands() { return m_commands; }

    /// The window that shows the layout, and its current page (0: the layout's first page).
    int32_t windowRef();
    bool showsWindow(int32_t window) const { return window != 0 && window == m_windowRef; }
    int32_t currentPage() const { return m_currentPage; }
    void setCurrentPage(int32_t pageRef) { m_currentPage = pageRef; }

    /// What BoxServiceTest and DocumentServiceTest answer (no host service owns items unless a test says so).
    bool serviceOwnsBoxes() const { return m_serviceOwnsBoxes; }
    void setServiceOwnsBoxes(bool owns) { m_serviceOwnsBoxes = owns; }

    // What an undo step keeps of the items it changes through records (kept_item_fields.cpp).
    /// From now on, keeps in `kept` each item `keepFieldsOf` names, before its first change, until stopKeepingFields.
    void keepFieldsIn(std::shared_ptr<KeptItemFields> kept);
    void stopKeepingFields(const KeptItemFields* kept);
    /// An item's record or outline is about to change: an open step keeps it as it is; outside any step,
    /// a step made earlier that kept it is overtaken (its Undo would throw this change away).
    void keepFieldsOf(int32_t ref);
    /// Undo and Redo alike: each kept item's fields change places with the item's own.
    void exchangeFields(KeptItemFields& kept);
    /// True when every kept item is as it was kept (an item since removed counts as unchanged).
    bool sameFieldsAsKept(const KeptItemFields& kept) const;

    /// The layer new items go on (the layout's current layer).
    void setNewItemLayer(int32_t layer) { m_newItemLayer = layer; }

private:
    void keep(const Item& item);
    /// The reference for the next item: the one being restored, else a new one.
    int32_t newRef();
    Item& insert(std::unique_ptr<Item> item);
    Item& insertTable(int32_t ref, int32_t pageRef, const std::vector<xt::Fixed>& widths,
        const std::vector<xt::Fixed>& heights, const std::vector<int32_t>& cells, xt::Fixed lineWeight);
    void forget(int32_t ref);
    void addToPage(int32_t pageRef, int32_t ref);
    void addToOrder(int32_t ref);
    void dropFromPage(int32_t pageRef, int32_t ref);
    Item& newPseudoGroup(const std::vector<int32_t>& members);

    ReferenceAllocator* m_application;
    ReferenceAllocator m_references;
    int32_t m_highestRef = 0;
    int32_t m_restoring = 0; // the reference the item being restored takes
    int32_t m_newItemLayer = 0;
    ItemIndex m_items;
    /// Removed items leave the order when it is next read rather than one by one, so that deleting n of a
    /// layout's items costs what is deleted, not n times the layout (each erase would move the rest).
    mutable std::vector<int32_t> m_order;
    mutable size_t m_orderRemovals = 0;
    /// The stacking order split by page, so that a page's items are found without looking at the others'.
    std::unordered_map<int32_t, std::vector<int32_t>> m_byPage;
    std::unordered_map<int32_t, int32_t> m_removedPages; // removed item -> the page it was on
    std::vector<int32_t> m_removals;
    std::unordered_map<xt::Handle, int32_t> m_shapeOwners;
    std::map<int32_t, Table> m_tables;
    Selection m_selection;
    RecordPool m_records;
    PendingTransforms m_transforms;
    CommandState m_commands;
    int32_t m_windowRef = 0;
    int32_t m_currentPage = 0;
    bool m_serviceOwnsBoxes = false;
    std::shared_ptr<KeptItems> m_keeping;
    std::shared_ptr<KeptItemFields> m_keepingFields;
    /// The steps made here that Undo or Redo may still exchange, watched for a change outside them.
    std::vector<std::weak_ptr<KeptItemFields>> m_made;
};

} // namespace host::model
