// What the palette's buttons do to the document: the conversions and the two searches. Each tells the
// user as a palette does, with a beep, when it could do nothing or the host refused part of it.
#pragma once

#include <cstdint>

#include "vettor/engine/find/find_colour.h"

namespace vettor {

enum class ColourKind { Spot, Process };

/// Every colour of the current list that may be switched and is of the other kind becomes `to`.
void convertAllColours(ColourKind to);

/// Switches one colour between spot and process; a beep, and nothing changed, for one that may not be.
/// True when it was switched.
bool switchOneColour(int16_t colour);

/// Selects the next item that uses the colour and scrolls it into view, or beeps.
void findColourUse(int16_t colour, FindKind kind);

} // namespace vettor
