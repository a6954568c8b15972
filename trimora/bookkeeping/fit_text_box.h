// Fitting a label's or slug's height to its text.
#pragma once

#include <cstdint>

namespace trimora {

/// A text box whose text overflows grows 2 pt at a time while it overflows and is under 150 pt high; one
/// whose text fits shrinks 2 pt at a time until it is 12 pt high or less or its text overflows, then
/// grows back by 2 pt. Anything but a text box is left as it is.
void FitTextBoxHeight(int32_t box);

} // namespace trimora
