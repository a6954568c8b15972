// Reading the tag of a drawn item with its size checked.
#include "cellora/settings/drawn_item_tag.h"

#include <cstring>

namespace cellora {

std::optional<DrawnItemTag> readDrawnItemTag(std::span<const uint8_t> bytes)
{
    DrawnItemTag tag;
    if (bytes.size() != sizeof tag)
        return std::nullopt;
    std::memcpy(&tag, bytes.data(), sizeof tag);
    const bool known = tag.kind == DrawnRule || tag.kind == DrawnStripe;
    if (tag.version != DrawnItemTag{}.version || !known)
        return std::nullopt;
    return tag;
}

} // namespace cellora
