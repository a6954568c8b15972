// A block of tab records for the host.
#include "foundation/text/tab_block.h"

#include <cstring>

#include "foundation/binding/calls/memory.h"

namespace foundation {

xt::Handle newTabBlock(std::span<const xt::TabEntry> stops)
{
    xt::Handle block = xt::calls::AllocateHandle1869(static_cast<int32_t>(stops.size_bytes()));
    if (!block)
        return nullptr;
    if (!stops.empty())
        std::memcpy(*block, stops.data(), stops.size_bytes());
    return block;
}

} // namespace foundation
