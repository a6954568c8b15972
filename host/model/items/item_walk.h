// The item walk of a page (GetFirstItem, GetNextItem) and deleting an item with what shows it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host::model {

class Layout;

/// The front item of a page (document or master, by its reference) that no group holds, or 0 when the
/// page holds none.
int32_t firstItemOfPage(const Layout& layout, int32_t pageRef);
/// The item behind `item` on the same page that no group holds, or 0 at the back. `item` may be one
/// the caller has just deleted: the walk goes on from where it stood.
int32_t nextItemOfPage(const Layout& layout, int32_t item);

/// Deletes an item (a group or table with its members, the pseudo-group of a selection with the items it
/// stands for): text boxes leave their chains, whose text stays with the other boxes, and the item's
/// data blocks go. False for an unknown item.
bool deleteItem(Layout& layout, int32_t item);

} // namespace host::model
