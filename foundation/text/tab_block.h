// Tab stops as the host takes them: one block of the contract's tab records, built in one place so that
// no plug-in writes a field where the host does not read it.
#pragma once

#include <span>

#include "xtapi/text_records.h"
#include "xtapi/types.h"

namespace foundation {

/// The fill character most stops carry: a space, so that the gap before the stop stays blank.
inline constexpr uint16_t kSpaceFill = 32;

/// A host block holding `stops` in order, for a paragraph's tab value (kParaTabs); null when the host has
/// no memory to give. The host keeps a copy of what it is handed, so the caller disposes of the block.
xt::Handle newTabBlock(std::span<const xt::TabEntry> stops);

} // namespace foundation
