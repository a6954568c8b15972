// The selected text of a text box's story, read from the host, and the host's width of its characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "xtapi/types.h"

namespace cellora {

struct SelectedText {
    int32_t box = 0;
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    int32_t storyLength = 0;
    std::u16string text;  // [start, end)
};

/// The story and the selection of `box`, and the selected characters; empty for a box without text.
std::optional<SelectedText> readSelection(int32_t box);

/// The characters [start, end) of `story`; empty when the host refused them.
std::optional<std::u16string> readStoryText(int32_t story, int32_t start, int32_t end);

/// The width the host gives the character at story position `position` in its own font; the selection
/// moves over it, and the caller puts it back.
xt::Fixed measureStoryCharacter(int32_t box, int32_t story, int32_t position, char16_t c);

} // namespace cellora
