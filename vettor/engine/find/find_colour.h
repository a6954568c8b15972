// Find Any and Find Same: the next item of the document that uses a colour, by the current tool: with the
// item tool an item's background, frame or "XQBK" colour; with the content tool text and pictures.
#pragma once

#include <cstdint>

namespace vettor {

enum class FindKind {
    AnyKind,   // every item
    SameKind,  // items of the kind and shape of the one the search starts from
};

enum class FindOutcome {
    Found,        // selected and scrolled into view
    NotFound,     // nothing uses the colour, or no document is open: the palette beeps
    NotSearched,  // a plug-in's tool is current: nothing to search with
};

FindOutcome findColour(int16_t colour, FindKind kind);

} // namespace vettor
