// Levels from indents and the indents of each shift.
#include "dotwise/engine/levels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace dotwise {

// Adds in int64 and clamps, so a value near the top of the range plus a positive step stays at the
// maximum instead of wrapping to a negative indent.
xt::Fixed addClamped(xt::Fixed value, xt::Fixed step)
{
    const int64_t sum = static_cast<int64_t>(value) + step;
    return static_cast<xt::Fixed>(std::clamp<int64_t>(sum, std::numeric_limits<xt::Fixed>::min(), std::numeric_limits<xt::Fixed>::max()));
}

int16_t LevelForIndent(const ListSettings& settings, xt::Fixed indent)
{
    // For example, with level indents of 18 and 36 points, an indent of 20 passes level 0 (20 >
    // 18) and stops at level 1. That gives level 1 with Auto indent on, and level 2 with it off.
    for (int16_t level = 0; level <= kMaxLevel; ++level) {
        if (indent > settings.leftIndent[level])
            continue;
        if (settings.autoIndent)
            return level;
        return level == kMaxLevel ? kMaxLevel : static_cast<int16_t>(level + 1);
    }
    return kMaxLevel;
}

ShiftedIndents shiftIndents(const ListSettings& settings, ShiftMode mode, xt::Fixed left, xt::Fixed right)
{
    int16_t level = LevelForIndent(settings, left);
    switch (mode) {
    case ShiftOut:
        // Shifting out from level 0 removes the indents but keeps level 0.
        if (level == 0)
            return {0, 0, level};
        --level;
        return {settings.leftIndent[level], settings.rightIndent[level], level};
    case ShiftIn:
    // ShiftForMarker is treated here exactly like ShiftIn; nothing in this function checks Auto
    // indent.
    case ShiftForMarker:
        // At kMaxLevel there is no deeper level, so the step between the last two levels is added
        // to the paragraph's own indents instead, clamped to the Fixed range.
        if (level == kMaxLevel) {
            return {addClamped(left, settings.leftIndent[kMaxLevel] - settings.leftIndent[kMaxLevel - 1]),
                addClamped(right, settings.rightIndent[kMaxLevel] - settings.rightIndent[kMaxLevel - 1]), level};
        }
        ++level;
        return {settings.leftIndent[level], settings.rightIndent[level], level};
    case ShiftToZero:
        return {0, 0, level};
    }
    // A mode outside the enum leaves both indents as they were.
    return {left, right, level};
}

} // namespace dotwise
