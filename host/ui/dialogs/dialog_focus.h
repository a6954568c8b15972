// The keyboard focus of a modal dialog and its tab pages, and event 24, which draws them and tells them
// where the focus is.
#pragma once

#include <optional>
#include <string>

#include "host/ui/dialogs/item_actions.h"
#include "xtapi/types.h"

namespace host::ui {

/// Sends event 24 to the dialog, then to each tab page created: the record's item word is the item of that
/// window that has the focus, 0 when the focus lies in another window or nowhere.
void sendFocusDraw(xt::WindowRef dialog);

/// Sends event 24 to one window of the dialog (a page come to the front), with its focused item.
void sendFocusDrawTo(xt::WindowRef dialog, xt::WindowRef window);

/// Gives the focus to an item of the dialog or of one of its pages, or to nothing; when that moves it, the
/// dialog and its pages hear event 24.
void moveFocus(xt::WindowRef dialog, std::optional<FieldPlace> to);

/// The dialog's focus, or nullopt.
std::optional<FieldPlace> focusOf(xt::WindowRef dialog);

/// Why the item of `place` cannot take the focus (hidden, disabled, a label or a frame), or nothing.
std::optional<std::string> focusRefusal(const FieldPlace& place);

} // namespace host::ui
