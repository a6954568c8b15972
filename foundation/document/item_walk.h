// Walking the items of a spread from front to back with the host's GetNextItem.
#pragma once

#include <cstdint>

namespace foundation {

/// The flags of a plain walk over a page's items (GetFirstItem, GetNextItem), and the number of the
/// document's first page, as the walk numbers pages.
inline constexpr int32_t kPlainItemWalk = 0;
inline constexpr int32_t kFirstPage = 1;

/// The item after `item` on its spread (GetNextItem with `flags`), 0 after the last. A failing call
/// answers 0 as well, which would end a walk part-way unseen, so an end is confirmed by asking again.
int32_t confirmedNextItem(int32_t item, int32_t flags);

} // namespace foundation
