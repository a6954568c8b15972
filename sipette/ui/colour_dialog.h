// The Create New Color dialog: the sampled colour as RGB and CMYK values the user may edit or invert, its
// name, and the extra colours to make with it.
#pragma once

#include <cstdint>

namespace sipette {

int32_t ColorDialogCallback(void* record);

/// Fills the value fields from the sampled colour (the CMYK ones converted from its RGB) and enables the
/// harmony fields when harmony colours are asked for.
void FillColorDialog();
/// Takes the fields into the sampled colour: 8-bit values v as v x 257 (255 the full 0xFFFF), the CMYK
/// fractions, the dark amount, the name and the harmony count and range; a field the host cannot read
/// leaves its value as it was.
void ReadColorDialog();

} // namespace sipette
