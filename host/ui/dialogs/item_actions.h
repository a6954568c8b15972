// What one scripted action does to a window's items, and the item hit it sends.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "host/ui/user/dialog_script.h"
#include "xtapi/types.h"

namespace host::ui {

/// A dialog's OK and Cancel buttons are its first two items, as on Windows (IDOK, IDCANCEL); their hit
/// comes before the OK or Cancel event.
inline constexpr int32_t kOkButton = 1;
inline constexpr int32_t kCancelButton = 2;

/// A field of a window, as the user's typing or a refusal names it.
struct FieldPlace {
    xt::WindowRef window = 0;
    int32_t item = 0;
    bool operator==(const FieldPlace&) const = default;
};

struct ActionResult {
    std::optional<std::string> problem;   // why the action could not be taken
    std::optional<DialogOutcome> ends;     // the dialog's own OK or Cancel button was clicked
    std::optional<FieldPlace> typedInto;   // the field the user typed into, which has the focus now
};

/// Performs a set-text, check, choose or click action on the window `root` (a dialog, whose tab page in
/// front is looked at first, or a palette), then sends the item hit. Tab, OK and Cancel are the runner's.
ActionResult performItemAction(xt::WindowRef root, const DialogAction& action);

/// The action with its label turned into the number of the item it names: in the tab page in front first, then
/// in `root` itself (with the dialog's own scope); or why no item, or more than one, has the label. An action
/// that names its item by number comes back as it is.
std::variant<DialogAction, std::string> numbered(xt::WindowRef root, const DialogAction& action);

/// The window and item an action on `root` is addressed to; nullopt for OK, Cancel, Tab and missing items.
std::optional<FieldPlace> actionTarget(xt::WindowRef root, const DialogAction& action);

} // namespace host::ui
