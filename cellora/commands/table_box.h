// The table-box road: the selection made a host table box through the host's table service.
#pragma once

#include <cstdint>

namespace cellora {

/// Makes a table box of the selected text of `box`; returns whether the document changed.
bool BuildTableBox(int32_t box);

} // namespace cellora
