// Any bytes as the tag on a rule or stripe of a table: only a block of the tag's size, version and a kind
// Cellora draws is read as one.
#include <cstddef>
#include <cstdint>
#include <span>

#include "cellora/settings/drawn_item_tag.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto tag = cellora::readDrawnItemTag(std::span<const uint8_t>(data, size));
    if (!tag)
        return 0;
    if (size != sizeof(cellora::DrawnItemTag))
        __builtin_trap();
    if (tag->kind != cellora::DrawnRule && tag->kind != cellora::DrawnStripe)
        __builtin_trap();
    return 0;
}
