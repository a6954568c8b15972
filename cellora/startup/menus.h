// Cellora's one item under "VORNE": "Cellora...".
#pragma once

#include <cstdint>

namespace cellora {

/// The item's id, 0 until the menu is built.
uint16_t celloraItemId();

} // namespace cellora
