// Tab stops as the host takes them: the contract's tab records built, put in one block and set on a run of
// paragraphs in one place, so that no plug-in writes a field where the host does not read it.
#pragma once

#include <cstdint>
#include <span>

#include "xtapi/text_records.h"
#include "xtapi/types.h"

namespace foundation {

/// The fill character most stops carry: a space, so that the gap before the stop stays blank.
inline constexpr uint16_t kSpaceFill = 32;

/// Where the text after a tab lines up against its stop (xt::TabEntry's alignment).
enum class TabAlignment : int16_t {
    Left = 0,
    Centre = 1,
    Right = 2,
    OnCharacter = 3, // on the stop's align character, as a decimal point
};

/// A stop at `position` (from the paragraph's left edge) whose gap is filled with spaces; `alignCharacter`
/// is the character an OnCharacter stop lines up on.
xt::TabEntry spaceFilledStop(TabAlignment alignment, xt::Fixed position, char16_t alignCharacter = 0);

/// A host block holding `stops` in order, for a paragraph's tab value (kParaTabs); null when the host has
/// no memory to give. The host keeps a copy of what it is handed, so the caller disposes of the block.
xt::Handle newTabBlock(std::span<const xt::TabEntry> stops);

/// Gives the paragraphs of `story` from `start` to `end` the tab stops `stops`; false when the host had no
/// block to give, and the paragraphs keep the stops they had.
bool setTabStops(int32_t story, int32_t start, int32_t end, std::span<const xt::TabEntry> stops);

} // namespace foundation
