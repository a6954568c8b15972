// Threadix's one item under "VORNE".
#pragma once

#include "foundation/menu/document_menu_item.h"

namespace threadix {

inline constexpr char kThreadixLabel[] = "Threadix...";

/// "Threadix...", enabled whenever a document is open; the selection does not matter.
using ThreadixMenu = foundation::OneItemMenu<kThreadixLabel>;

} // namespace threadix
