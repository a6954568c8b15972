// Where the text a box shows uses a colour: the characters' own colour, or a paragraph's rule above or below.
#pragma once

#include <cstdint>
#include <optional>

#include "vettor/engine/find/find_walk.h"
#include "xtapi/types.h"

namespace vettor {

/// Characters [start, end) of a story.
struct TextHit {
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
};

/// The first use of the colour in the part of its story the box shows, in text order: a run of characters
/// in the colour (from where the search begins to the run's end), the first character of a paragraph whose
/// rule above is in it, or the last character (its end) of a paragraph whose rule below is. With
/// Visit::AfterSelection the search begins at the end of the box's text selection, and a use that ends
/// there, the one found last time, is passed over.
std::optional<TextHit> findColourInText(xt::DocumentRef document, int32_t box, int16_t colour, Visit visit);

} // namespace vettor
