// A block of tab records for the host, and the stops it holds.
#include "foundation/text/tab_block.h"

#include <cstring>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"

namespace foundation {

xt::TabEntry spaceFilledStop(TabAlignment alignment, xt::Fixed position, char16_t alignCharacter)
{
    xt::TabEntry stop{};
    stop.alignment = static_cast<int16_t>(alignment);
    stop.alignCharacter = alignCharacter;
    stop.fill[0] = kSpaceFill;
    stop.fill[1] = kSpaceFill;
    stop.position = position;
    return stop;
}

xt::Handle newTabBlock(std::span<const xt::TabEntry> stops)
{
    xt::Handle block = xt::calls::AllocateHandle1869(static_cast<int32_t>(stops.size_bytes()));
    if (!block)
        return nullptr;
    if (!stops.empty())
        std::memcpy(*block, stops.data(), stops.size_bytes());
    return block;
}

bool setTabStops(int32_t story, int32_t start, int32_t end, std::span<const xt::TabEntry> stops)
{
    xt::Handle block = newTabBlock(stops);
    if (!block)
        return false;
    xt::calls::SetTextRunAttribute(story, start, end, xt::kParaTabs, reinterpret_cast<intptr_t>(block), 0);
    // The host keeps a copy of the stops.
    xt::calls::DisposeHandle(block);
    return true;
}

} // namespace foundation
