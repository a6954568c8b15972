// Filling an empty text box with the placeholder text, repeated until the box is full and cut back
// to its last whole line that fits.
#pragma once

#include <cstdint>

namespace mockum {

enum class FillOutcome : uint8_t {
    Filled,
    NotAnEmptyTextBox,
    Locked,
    MissingText,
    AlreadyOverflowing,
    NoLineFits,
    Failed,
};

/// Fills `box` in one undo step, or says why it did not; the text of a refused box stays as it was.
FillOutcome FillPlaceholderText(int32_t box, int16_t ownResourceFile);

} // namespace mockum
