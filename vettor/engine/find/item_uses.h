// Whether an item uses a colour itself: its background, its frame, its frame's second colour, or the colour
// another plug-in keeps with it in an "XQBK" block.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xtapi/box_record.h"

namespace vettor {

/// The items a search never reports: lines (kind 1, and the host's lines of any kind, by their shape)
/// and groups (kind 2).
bool isSkippedKind(uint8_t kind, uint8_t shape);

/// True when the item's record or its "XQBK" block uses the colour.
bool itemUsesColour(const xt::BoxRecord& record, int32_t item, int16_t colour);

/// True when the record's own fields use the colour: a background with a shade, a frame with a weight and a
/// shade, or the frame's second colour; a use its flag turns off does not count.
bool recordUsesColour(const xt::BoxRecord& record, int16_t colour);

/// True when the item's "XQBK" block names the colour as in use. A block too short to hold the fields is
/// not read: it is some other plug-in's data, not ours to trust.
bool blockUsesColour(int32_t item, int16_t colour);

/// The same test on the bytes of such a block as they came from the document: false for fewer bytes than
/// the fields need.
bool blockBytesUseColour(const void* bytes, size_t size, int16_t colour);

} // namespace vettor
