// The item a list operation acts on: a list or popup of the dialog or palette the plug-in works in.
#pragma once

#include <cstdint>

#include "host/host_context.h"

namespace host::api {

/// The item with rows that `item` names, or null.
inline ui::WindowItem* rowsItem(int32_t item)
{
    ui::WindowItem* found = context().windows().targetItem(item);
    return found && found->hasRows() ? found : nullptr;
}

} // namespace host::api
