// Items kept and put back for an undo step.
#include "host/model/items/undo/kept_items.h"

namespace host::model {
namespace {

bool sameGrid(const Table& a, const Table& b)
{
    if (a.widths() != b.widths() || a.heights() != b.heights() || a.cells() != b.cells())
        return false;
    for (int32_t k = 0; k <= a.columnCount(); ++k) {
        if (!(a.columnGridLine(k) == b.columnGridLine(k)))
            return false;
    }
    for (int32_t k = 0; k <= a.rowCount(); ++k) {
        if (!(a.rowGridLine(k) == b.rowGridLine(k)))
            return false;
    }
    return true;
}

} // namespace

// Whatever takeOut gives for each reference is held in `now` and becomes the new `before`. A
// second call therefore puts the layout back as it was before the first.
void exchangeKeptItems(ItemStore& items, KeptItems& kept)
{
    std::map<int32_t, std::optional<ItemStore::TakenItem>> now;
    // Every touched item leaves first, so that none is in the way of another coming back.
    for (const auto& [ref, before] : kept.before)
        now.emplace(ref, items.takeOut(ref));
    for (auto& [ref, before] : kept.before) {
        if (before)
            items.putBack(std::move(*before));
    }
    kept.before = std::move(now);
}

// An item missing on both sides counts as equal, and one present on only one side does not. An
// item that matches must then also agree on whether it has a grid, and when both have one, on that
// grid.
bool sameAsKept(const ItemStore& items, const KeptItems& kept)
{
    for (const auto& [ref, before] : kept.before) {
        const Item* current = items.find(ref);
        if (!before || !current) {
            if (before.has_value() != (current != nullptr))
                return false;
            continue;
        }
        if (!current->sameAs(*before->item))
            return false;
        const Table* grid = items.table(ref);
        if (grid == nullptr) {
            if (before->table)
                return false;
            continue;
        }
        if (!before->table || !sameGrid(*grid, *before->table))
            return false;
    }
    return true;
}

} // namespace host::model
