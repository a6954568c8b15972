// What a box is and which part of its story it shows, as the host tells it.
#pragma once

#include <cstdint>

#include "foundation/document/text_box.h"
#include "xtapi/tools.h"

namespace mockum {

using foundation::BoxKind;
using foundation::boxKind;
using foundation::BoxText;
using foundation::boxText;
using foundation::firstOffsetOf;

/// Whether the item is locked against changes.
bool isLocked(int32_t box);

/// A text box whose story has no characters.
bool IsEmptyTextBox(int32_t box);

} // namespace mockum
