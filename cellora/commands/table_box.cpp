// The table-box road.
#include "cellora/commands/table_box.h"

#include "cellora/resources/strings.h"
#include "foundation/text/text_helpers.h"

namespace cellora {

/// The host offers no table made from a text box yet: the conversion is refused as the host refusing
/// to make the table is told, and nothing changes.
bool BuildTableBox(int32_t)
{
    foundation::WarningBox(kTableRefused);
    return false;
}

} // namespace cellora
