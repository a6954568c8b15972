// The room a layout has for new items, and the message a user gets when there is none.
#include "host/api/items/item_room.h"

#include "host/model/limits.h"
#include "host/ui/user/host_alert.h"

namespace host::api {

bool roomForItems(const model::ItemStore& items, size_t count)
{
    if (items.hasRoomFor(count))
        return true;
    ui::alertUser(model::kItemReferenceLimitMessage);
    return false;
}

} // namespace host::api
