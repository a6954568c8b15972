// Switching colours between spot and process: all of one kind at once, or one colour.
#pragma once

#include <cstdint>

namespace vettor {

/// Whether the colour may be switched: convertible and not locked.
bool canSwitch(int32_t list, int16_t colour);

/// Every process colour that may be switched becomes spot; the others are left as they are, silently.
void makeAllSpot(int32_t list);
/// Every spot colour that may be switched becomes process.
void makeAllProcess(int32_t list);

/// Spot becomes process and process spot; false, with nothing changed, for a colour that may not be switched.
bool switchColourKind(int32_t list, int16_t colour);

} // namespace vettor
