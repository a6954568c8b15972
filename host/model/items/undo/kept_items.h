// What an undo step around a change of items keeps of a layout: each item the step changes, makes or
// removes, as it was before the step first touched it, so that Undo and Redo exchange only those.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "host/model/items/item_store.h"

namespace host::model {

struct KeptItems {
    /// Per item the step touched: the item as it was (with its grid, for a table), or nullopt for an
    /// item the step made.
    std::map<int32_t, std::optional<ItemStore::TakenItem>> before;
    bool open = true;
};

/// Undo and Redo alike: each kept item changes places with the layout's item of its reference, an item
/// that was not there leaving and one that was coming back; afterwards `kept` holds what the layout held.
void exchangeKeptItems(ItemStore& items, KeptItems& kept);
/// True when every item the step kept is as it was (the items it made are gone again).
bool sameAsKept(const ItemStore& items, const KeptItems& kept);

} // namespace host::model
