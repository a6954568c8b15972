// Twinnel's one item under "VORNE": "Twinnel...".
#pragma once

#include "foundation/menu/document_menu_item.h"

namespace twinnel {

inline constexpr char kCloneLabel[] = "Twinnel...";

/// "Twinnel...", enabled whenever a document is open: the dialog offers Pages without a selection.
using CloneMenu = foundation::OneItemMenu<kCloneLabel>;

} // namespace twinnel
