// The room a layout has for new items: their references stop where a document file stops keeping them.
#pragma once

#include <cstddef>

#include "host/model/items/item_store.h"

namespace host::api {

/// Whether the layout can take `count` new items. When it cannot, the host tells the user, as it does for
/// a layout at its page limit, and the operation that asked makes none of them.
bool roomForItems(const model::ItemStore& items, size_t count);

} // namespace host::api
