// Lists of a page's own items (Trimora's marks never among them), and grouping such a list.
#pragma once

#include <cstdint>
#include <memory>

#include "trimora/memory/my_array.h"
#include "xtapi/types.h"

namespace trimora {

using ItemList = TMyArray<int32_t>;

/// Item lists grow 5 at a time (8 for their 4-byte elements).
inline constexpr int32_t kItemListStep = 5;

std::unique_ptr<ItemList> newItemList();

bool IsInList(int32_t value, const ItemList& list);

/// Adds `item` unless it is one of Trimora's marks. With `nested`, an item inside a group adds its
/// outermost group (once); without, a group or table is left out. An item the list could not take is
/// noted as a failed host call.
void CollectItem(ItemList& list, int32_t item, bool nested);

/// The items of page `page` (a page number from 1; 0 asks for the current box's page, or page 1 with no
/// current box) offered to CollectItem; `page` is set to the page used.
std::unique_ptr<ItemList> CollectPageItems(xt::DocumentRef document, int32_t& page, bool nested);

/// Groups the listed items into one group, made the current item; a list of one item makes that item
/// current. Returns the current item (0 for an empty list).
int32_t GroupCollectedItems(const ItemList& list);

} // namespace trimora
