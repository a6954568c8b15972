// What an item is and which part of its story a text box shows, as the host tells it.
#pragma once

#include <cstdint>
#include <optional>

namespace foundation {

enum class BoxKind : uint8_t {
    Other,      ///< any other item, and an item the host does not know
    Group,      ///< a group the user made
    Selection,  ///< the group that stands for a selection of several items
    Text,       ///< a text box
};

/// The item's kind from its host record. Item 0 is no item (the host would read it as the current one).
BoxKind boxKind(int32_t box);

struct BoxText {
    int32_t story = 0;
    int32_t selectionStart = 0;
    int32_t selectionEnd = 0;
    int32_t length = 0;
};

/// The story a text box shows, its text selection and length; empty for anything but a text box and
/// when the host cannot tell.
std::optional<BoxText> boxText(int32_t box);

/// Where the text the box shows begins in its story (the story's length when it shows none); empty
/// when the host cannot give the memory for the question or cannot say. The binding has then noted
/// the failure for the caller's HostFailureWatch; an offset the host did not give is never guessed,
/// since 0 would be the story's start, another box's text.
std::optional<int32_t> firstOffsetOf(int32_t box);

} // namespace foundation
