// Making, finding, measuring, moving and removing the items of a layout.
#include "host/model/items/item_store.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "host/model/items/undo/kept_items.h"
#include "host/model/limits.h"

namespace host::model {
namespace {

// The smallest rectangle holding every point, in the store's {top, left, bottom, right} order. It
// starts as the first point alone and takes in each point in turn; for example, points (v 10, h 5)
// and (v 2, h 20) give {2, 5, 10, 20}. An empty list gives a default rectangle.
xt::FixedRect rectOfPoints(const std::vector<xt::FixedPoint>& points)
{
    if (points.empty())
        return {};
    xt::FixedRect rect{points[0].v, points[0].h, points[0].v, points[0].h};
    for (const auto& p : points)
        rect = unite(rect, {p.v, p.h, p.v, p.h});
    return rect;
}

} // namespace

// Only a pointer to `application` is kept, so that allocator has to outlive the store.
ItemStore::ItemStore(ReferenceAllocator& application) : m_application(&application) {}

int32_t ItemStore::windowRef()
{
    // Taken when first asked for, so that a layout nobody looks at through a window uses no reference.
    if (m_windowRef == 0)
        m_windowRef = m_application->next();
    return m_windowRef;
}

int32_t ItemStore::newRef()
{
    // A restored reference is used once and cleared, so only the first item `make` creates inside
    // restoreUnder takes it. Any other item it creates gets a fresh reference from the layout's
    // own allocator.
    return m_restoring != 0 ? std::exchange(m_restoring, 0) : m_references.next();
}

void ItemStore::restoreHighestRef(int32_t highest)
{
    // The highest never goes down, so a document claiming a lower highest than items already made
    // cannot make references be handed out again.
    m_highestRef = std::max(m_highestRef, highest);
    m_references.handOutAbove(m_highestRef);
}

bool ItemStore::hasRoomFor(size_t count) const
{
    // Spread page items take references from the same allocator, so the next one handed out counts,
    // not the highest an item has.
    const int64_t left = int64_t{kMostItemRef} - m_references.upcoming() + 1;
    // `left` is how many references lie from the upcoming one to kMostItemRef inclusive. When the
    // upcoming reference is kMostItemRef, `left` is 1 and one more item fits; past it, `left` is
    // negative and nothing fits. The 64-bit sum cannot overflow, and `left` is cast only after it
    // is known to be non-negative.
    return left >= 0 && count <= static_cast<uint64_t>(left);
}

// Counts recursively through nested groups and tables. A reference no item has counts 0, so a
// removed member adds nothing.
size_t ItemStore::countWithMembers(int32_t ref) const
{
    const Item* item = find(ref);
    if (!item)
        return 0;
    size_t count = 1;
    if (item->groupRole() == GroupRole::Group || item->groupRole() == GroupRole::Table) {
        for (int32_t member : item->members())
            count += countWithMembers(member);
    }
    return count;
}

Item* ItemStore::restoreUnder(int32_t ref, const std::function<Item*()>& make)
{
    // The allocator moves past `ref` before `make` runs, so any other reference `make` takes lands
    // above it. m_restoring is cleared afterwards even when `make` never asked for a reference, so
    // the next ordinary item cannot take it by mistake.
    assert(ref > 0 && !m_items.find(ref) && "an item is restored under a reference no item has");
    // Later items take references above it, whatever order the document gives its items in.
    m_references.handOutAbove(ref);
    m_restoring = ref;
    Item* made = make();
    assert((!made || made->ref() == ref) && "the item restored takes the reference it had");
    m_restoring = 0;
    return made;
}

void ItemStore::keepChangesIn(std::shared_ptr<KeptItems> kept)
{
    m_keeping = std::move(kept);
}

void ItemStore::stopKeeping(const KeptItems* kept)
{
    if (m_keeping.get() == kept)
        m_keeping.reset();
}

// Called only while m_keeping is set, from the non-const find and table. try_emplace keeps only
// the first copy, so the step records the item as it was before its first change, with its table
// grid when it has one.
void ItemStore::keep(const Item& item)
{
    // A pseudo-group stands for a selection, which no file and no step holds.
    if (!m_keeping->open || item.groupRole() == GroupRole::Selection)
        return;
    auto [at, first] = m_keeping->before.try_emplace(item.ref());
    if (!first)
        return;
    TakenItem copy;
    copy.item = item.clone();
    if (!copy.item) {
        // Out of memory for a copy: the item is left as the step leaves it rather than taken for made.
        m_keeping->before.erase(at);
        return;
    }
    if (const auto grid = m_tables.find(item.ref()); grid != m_tables.end())
        copy.table = grid->second;
    at->second = std::move(copy);
}

Item& ItemStore::insert(std::unique_ptr<Item> item)
{
    const int32_t ref = item->ref();
    // A new item is noted as made during the step. Because keep's try_emplace then finds the
    // entry, a later find of it in the same step keeps no copy.
    if (m_keeping && m_keeping->open)
        m_keeping->before.try_emplace(ref, std::nullopt);
    item->setLayer(m_newItemLayer);
    // A new item goes in front; a restored one to the place its reference gives it.
    addToOrder(ref);
    m_highestRef = std::max(m_highestRef, ref);
    addToPage(item->pageRef(), ref);
    // Page and order entries are made before the item is moved into the index, while `item` still
    // holds it.
    return m_items.insert(std::move(item));
}

void ItemStore::addToPage(int32_t pageRef, int32_t ref)
{
    // operator[] makes the page's list on its first item. The list stays sorted by reference,
    // which is back to front.
    std::vector<int32_t>& refs = m_byPage[pageRef];
    refs.insert(std::lower_bound(refs.begin(), refs.end(), ref), ref);
}

void ItemStore::dropFromPage(int32_t pageRef, int32_t ref)
{
    const auto page = m_byPage.find(pageRef);
    if (page == m_byPage.end())
        return;
    std::vector<int32_t>& refs = page->second;
    const auto at = std::lower_bound(refs.begin(), refs.end(), ref);
    if (at != refs.end() && *at == ref)
        refs.erase(at);
    // A deleted page leaves no list behind.
    if (refs.empty())
        m_byPage.erase(page);
}

// For a pseudo-group only its page field changes; the page lists are left alone.
void ItemStore::setPageOf(Item& item, int32_t pageRef)
{
    if (item.pageRef() == pageRef)
        return;
    if (item.groupRole() != GroupRole::Selection) {
        dropFromPage(item.pageRef(), item.ref());
        addToPage(pageRef, item.ref());
    }
    item.setPageRef(pageRef);
}

const std::vector<int32_t>& ItemStore::onPage(int32_t pageRef) const
{
    // A static empty list, so a page without items can still be returned by reference.
    static const std::vector<int32_t> none;
    const auto page = m_byPage.find(pageRef);
    return page == m_byPage.end() ? none : page->second;
}

Item& ItemStore::addItem(int32_t pageRef, xt::BoxKind kind, uint8_t shape, const xt::FixedRect& rect)
{
    auto item = std::make_unique<Item>(newRef(), pageRef, kind, shape);
    item->setRect(rect);
    return insert(std::move(item));
}

Item* ItemStore::addShaped(int32_t pageRef, xt::BoxKind kind, uint8_t shape, const std::vector<xt::FixedPoint>& points)
{
    // The shape data is made before newRef, so running out of memory uses no reference.
    auto data = ShapeData::create(rectOfPoints(points), points);
    if (!data)
        return nullptr;
    auto item = std::make_unique<Item>(newRef(), pageRef, kind, shape);
    // The handle is read while `data` still holds it, before it is moved into the item.
    // ownerOfShapeData looks items up through this map.
    m_shapeOwners.emplace(data->handle(), item->ref());
    item->setShapeData(std::move(*data));
    return &insert(std::move(item));
}

Item* ItemStore::addGroup(const std::vector<int32_t>& members)
{
    if (members.empty())
        return nullptr;
    // Every member is checked before anything changes, so a refused group leaves all items as they
    // were.
    for (int32_t member : members) {
        const Item* item = find(member);
        if (!item || item->parent() != 0 || item->groupRole() == GroupRole::Selection)
            return nullptr;
    }
    // The group goes on the first member's page. It is made after its members, so its reference is
    // above theirs and it stands in front.
    auto group = std::make_unique<Item>(newRef(), find(members[0])->pageRef(), xt::BoxKind::Group, xt::shape::kRectangle);
    group->setGroupRole(GroupRole::Group, members);
    for (int32_t member : members)
        find(member)->setParent(group->ref());
    return &insert(std::move(group));
}

Item& ItemStore::addTable(int32_t pageRef, xt::FixedPoint topLeft, const std::vector<xt::Fixed>& widths,
    const std::vector<xt::Fixed>& heights, xt::Fixed lineWeight)
{
    // The cells are made first: they stand behind the table, and the stacking order is in reference order.
    std::vector<int32_t> cells;
    // Cells are made column by column, rows inside, which gives the column-major `cells` list a
    // document keeps. For example, widths {100, 50} and heights {20} from left 0 give cells
    // spanning 0–100 and 100–150.
    xt::Fixed left = topLeft.h;
    for (xt::Fixed width : widths) {
        xt::Fixed top = topLeft.v;
        for (xt::Fixed height : heights) {
            cells.push_back(addItem(pageRef, xt::BoxKind::Text, xt::shape::kRectangle, {top, left, top + height, left + width}).ref());
            top += height;
        }
        left += width;
    }
    // The table item takes its reference last, above all its cells.
    return insertTable(newRef(), pageRef, widths, heights, cells, lineWeight);
}

Item& ItemStore::restoreTable(int32_t ref, int32_t pageRef, const std::vector<xt::Fixed>& widths,
    const std::vector<xt::Fixed>& heights, const std::vector<int32_t>& cells)
{
    for (int32_t cell : cells) {
        // A 0 marks a removed cell and makes no item. Restored cells start with an empty
        // rectangle, because the caller places them.
        if (cell != 0)
            restoreUnder(cell, [&] { return &addItem(pageRef, xt::BoxKind::Text, xt::shape::kRectangle, {}); });
    }
    assert(!m_items.find(ref) && "a table is restored under a reference no item has");
    // The table's reference is given directly rather than through newRef, so the allocator is
    // moved past it here.
    m_references.handOutAbove(ref);
    return insertTable(ref, pageRef, widths, heights, cells, 0);
}

Item& ItemStore::insertTable(int32_t ref, int32_t pageRef, const std::vector<xt::Fixed>& widths,
    const std::vector<xt::Fixed>& heights, const std::vector<int32_t>& cells, xt::Fixed lineWeight)
{
    auto tableItem = std::make_unique<Item>(ref, pageRef, xt::BoxKind::Group, xt::shape::kRectangle);
    std::vector<int32_t> members;
    // Removed cells stay as 0 in the Table's grid, so every other cell keeps its column and row.
    // Only cells that exist become members.
    for (int32_t cell : cells) {
        if (cell == 0)
            continue;
        find(cell)->setParent(ref);
        members.push_back(cell);
    }
    tableItem->setGroupRole(GroupRole::Table, members);
    m_tables.emplace(ref, Table(widths, heights, cells, lineWeight));
    return insert(std::move(tableItem));
}

const std::vector<int32_t>& ItemStore::stackingOrder() const
{
    // Removed references are purged here in one pass. The members are mutable, so a const read can
    // do it.
    if (m_orderRemovals > 0) {
        std::erase_if(m_order, [this](int32_t ref) { return find(ref) == nullptr; });
        m_orderRemovals = 0;
    }
    return m_order;
}

void ItemStore::addToOrder(int32_t ref)
{
    const auto at = std::lower_bound(m_order.begin(), m_order.end(), ref);
    // An item put back before the order was read again still has its place.
    if (at == m_order.end() || *at != ref)
        m_order.insert(at, ref);
}

bool ItemStore::remove(int32_t ref)
{
    Item* item = find(ref);
    if (!item)
        return false;
    if (item->groupRole() == GroupRole::Group || item->groupRole() == GroupRole::Table) {
        // The member list is copied, because removing a member removes it from this group's own
        // list while the loop runs.
        for (int32_t member : std::vector<int32_t>(item->members()))
            remove(member);
    }
    if (Item* parent = find(item->parent()))
        parent->removeMember(ref);
    // A removed table cell becomes 0 in its grid, keeping its neighbours' columns and rows.
    if (Table* grid = table(item->parent()))
        grid->replaceCell(ref, 0);
    forget(ref);
    return true;
}

void ItemStore::forget(int32_t ref)
{
    // The item has to exist. It is read through this reference, so m_items.erase must come last in
    // every path below.
    const Item& item = *find(ref);
    // A pseudo-group is in no stacking order, group or selection: forgetting it costs nothing, which
    // keeps each new selection cheap.
    if (item.groupRole() == GroupRole::Selection) {
        if (m_selection.multi() == ref)
            m_selection.setMulti(0);
        m_items.erase(ref);
        return;
    }
    // Only the latest pseudo-group is kept, so no other one can hold the item.
    if (Item* multi = find(m_selection.multi()))
        multi->removeMember(ref);
    m_selection.dropFromBuilding(ref);
    if (const ShapeData* data = item.shapeData())
        m_shapeOwners.erase(data->handle());
    m_tables.erase(ref);
    ++m_orderRemovals;
    dropFromPage(item.pageRef(), ref);
    // Kept so that pageOfRemoved can answer for the item after it is gone.
    m_removedPages[ref] = item.pageRef();
    m_removals.push_back(ref);
    m_items.erase(ref);
}

std::optional<ItemStore::TakenItem> ItemStore::takeOut(int32_t ref)
{
    const Item* item = find(ref);
    // Pseudo-groups cannot be taken out. The item keeps its parent and its members, which the
    // caller takes out separately.
    if (!item || item->groupRole() == GroupRole::Selection)
        return std::nullopt;
    if (Item* multi = find(m_selection.multi()))
        multi->removeMember(ref);
    m_selection.dropFromBuilding(ref);
    if (const ShapeData* data = item->shapeData())
        m_shapeOwners.erase(data->handle());
    TakenItem taken;
    if (auto grid = m_tables.find(ref); grid != m_tables.end()) {
        taken.table = std::move(grid->second);
        m_tables.erase(grid);
    }
    ++m_orderRemovals;
    dropFromPage(item->pageRef(), ref);
    m_removals.push_back(ref);
    taken.item = m_items.take(ref);
    return taken;
}

bool ItemStore::putBack(TakenItem taken)
{
    if (!taken.item || find(taken.item->ref()))
        return false;
    const int32_t ref = taken.item->ref();
    // The reference is unchanged, so the sorted order returns the item to its old stacking place.
    // m_highestRef already counts it.
    addToOrder(ref);
    addToPage(taken.item->pageRef(), ref);
    if (const ShapeData* data = taken.item->shapeData())
        m_shapeOwners.emplace(data->handle(), ref);
    if (taken.table)
        m_tables.emplace(ref, std::move(*taken.table));
    // The item is live again, so pageOfRemoved no longer answers for it.
    m_removedPages.erase(ref);
    m_items.insert(std::move(taken.item));
    return true;
}

std::optional<int32_t> ItemStore::pageOfRemoved(int32_t ref) const
{
    const auto found = m_removedPages.find(ref);
    if (found == m_removedPages.end())
        return std::nullopt;
    return found->second;
}

int32_t ItemStore::named(std::string_view name) const
{
    // With an empty name, items that have no name cannot match.
    if (name.empty())
        return 0;
    // Searched back to front, which is ascending reference, so the oldest matching item wins.
    for (int32_t ref : stackingOrder()) {
        if (find(ref)->name() == name)
            return ref;
    }
    return 0;
}

Table* ItemStore::table(int32_t ref)
{
    // A table handed out for change keeps its item, and with it the grid, in the open step first.
    if (m_keeping) {
        if (const Item* item = m_items.find(ref))
            keep(*item);
    }
    auto found = m_tables.find(ref);
    return found == m_tables.end() ? nullptr : &found->second;
}

const Table* ItemStore::table(int32_t ref) const
{
    auto found = m_tables.find(ref);
    return found == m_tables.end() ? nullptr : &found->second;
}

Item* ItemStore::ownerOfShapeData(xt::Handle handle)
{
    auto found = m_shapeOwners.find(handle);
    // Uses the non-const find, so the owner is kept by an open step.
    return found == m_shapeOwners.end() ? nullptr : find(found->second);
}

std::vector<int32_t> ItemStore::topLevelOnPage(int32_t pageRef) const
{
    std::vector<int32_t> topLevel;
    for (int32_t ref : onPage(pageRef)) {
        if (find(ref)->parent() == 0)
            topLevel.push_back(ref);
    }
    return topLevel;
}

xt::FixedRect ItemStore::bounds(const Item& item) const
{
    // A group without members falls back to its own rectangle. Nested groups are united
    // recursively.
    if (!item.isGroupKind() || item.members().empty())
        return ownBounds(item);
    xt::FixedRect united = bounds(*find(item.members()[0]));
    for (int32_t member : item.members())
        united = unite(united, bounds(*find(member)));
    return united;
}

xt::BoxRecord ItemStore::recordOf(const Item& item) const
{
    xt::BoxRecord record;
    writeRecordOf(item, record);
    return record;
}

void ItemStore::writeRecordOf(const Item& item, xt::BoxRecord& record) const
{
    item.writeRecord(record);
    if (item.isGroupKind())
        record.geometry.rect = bounds(item);
}

void ItemStore::moveBy(Item& item, xt::Fixed dv, xt::Fixed dh)
{
    if (!item.isGroupKind()) {
        item.moveBy(dv, dh);
        return;
    }
    // Only members move; a group's position is whatever its members' bounds give.
    for (int32_t member : item.members())
        moveBy(*find(member), dv, dh);
}

namespace {

/// Where each track starts from the table's edge, and where the last one ends.
std::vector<xt::Fixed> trackStarts(const std::vector<xt::Fixed>& sizes)
{
    // Has one more entry than `sizes`, so that track i spans starts[i] to starts[i + 1]; {100, 50}
    // gives {0, 100, 150}.
    std::vector<xt::Fixed> starts(sizes.size() + 1, 0);
    for (size_t i = 0; i < sizes.size(); ++i)
        starts[i + 1] = starts[i] + sizes[i];
    return starts;
}

} // namespace

std::optional<xt::FixedPoint> ItemStore::tableCorner(int32_t tableRef) const
{
    const Table* grid = table(tableRef);
    if (!grid)
        return std::nullopt;
    const std::vector<xt::Fixed> lefts = trackStarts(grid->widths());
    const std::vector<xt::Fixed> tops = trackStarts(grid->heights());
    // The first standing cell, in column-major order, fixes the corner. For example, a cell at
    // column 1 with left 130, where lefts is {0, 100, 150}, gives a corner h of 30.
    for (int32_t c = 0; c < grid->columnCount(); ++c) {
        for (int32_t r = 0; r < grid->rowCount(); ++r) {
            if (const Item* cell = m_items.find(grid->cell(c, r)))
                return xt::FixedPoint{cell->rect().top - tops[static_cast<size_t>(r)], cell->rect().left - lefts[static_cast<size_t>(c)]};
        }
    }
    return std::nullopt;
}

bool ItemStore::layOutTable(int32_t tableRef)
{
    // The corner is found before any cell moves, through the const table lookup, which keeps
    // nothing.
    const std::optional<xt::FixedPoint> corner = tableCorner(tableRef);
    const Table* grid = table(tableRef);
    if (!grid)
        return false;
    // A table with no cells left has nothing to place and still counts as a table.
    if (!corner)
        return true;
    const std::vector<xt::Fixed> lefts = trackStarts(grid->widths());
    const std::vector<xt::Fixed> tops = trackStarts(grid->heights());
    for (int32_t c = 0; c < grid->columnCount(); ++c) {
        for (int32_t r = 0; r < grid->rowCount(); ++r) {
            Item* cell = find(grid->cell(c, r));
            if (!cell)
                continue;
            const auto column = static_cast<size_t>(c);
            const auto row = static_cast<size_t>(r);
            // Each cell spans from its track's start to the next track's start, offset by the
            // corner.
            cell->setRect({corner->v + tops[row], corner->h + lefts[column], corner->v + tops[row + 1], corner->h + lefts[column + 1]});
        }
    }
    return true;
}

} // namespace host::model
