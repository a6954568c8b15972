// The tag Cellora keeps on each rule and stripe it draws beside a tabbed table, so that a later run on
// the same table tells them from the user's own items.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "xtapi/types.h"

namespace cellora {

/// What a tagged item is.
enum DrawnKind : uint16_t {
    DrawnRule = 1,    // a vertical rule between two columns
    DrawnStripe = 2,  // a vertical stripe behind a column
};

/// The block on the item, 4 bytes as they lie in memory.
struct DrawnItemTag {
    uint16_t version = 1;
    uint16_t kind = DrawnRule;
};
static_assert(sizeof(DrawnItemTag) == 4);
static_assert(offsetof(DrawnItemTag, kind) == 2);

/// The id the block is kept under: Cellora's own, which no other plug-in uses for a block.
inline constexpr xt::FourLetterCode kDrawnItemBlock = xt::fourCC("BBR3");

/// The tag a block holds; empty for a block of another size, version or kind.
std::optional<DrawnItemTag> readDrawnItemTag(std::span<const uint8_t> bytes);

} // namespace cellora
