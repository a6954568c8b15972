// What a user calls the items of a window: each item's kind and label, the item a script names by its label,
// and the list of a window's items that a message shows so that the next line of a script can be written.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/ui/user/dialog_script.h"
#include "host/ui/windows/window_item.h"

namespace host::ui {

class Window;

/// "button", "check box", "field"...: the kind as a user calls it.
const char* kindWord(ItemKind kind);

/// The label of each item that has one, by item number. An item that shows a text of its own (a button, a
/// check box, a radio button, a text, a frame, a popup or list given a title) is labelled by that text. A
/// field, or a popup or list without a title, takes the label right before it in the window's order: a text,
/// check box or radio button whose text ends with a colon, when at most one text stands in that row of labels
/// (a check box "Adjust Indents:" then the text "Left:" labels the field after them "Left:"); a row of such
/// texts right before as many fields, popups or lists labels them in order ("Rows:", "Columns:" before two
/// fields). Any other field keeps only its number.
std::map<int32_t, std::string> itemLabels(const Window& window);

/// The item a label names among those of `window` an action of `kind` acts on, or why none does.
struct LabelMatch {
    std::optional<int32_t> item;
    std::string problem; // when no item, or more than one, has the label
    bool several = false; // more than one item has it
};

/// The label is compared with each item's exactly, then without a trailing colon or "..." on either side,
/// then without regard to case; the first comparison that names any item decides, and it must name one.
LabelMatch findLabelled(const Window& window, std::string_view label, DialogActionKind kind);

/// The items of a window a user can name, one a line with what each holds ("  6 field \"Rows:\" holding \"1\"",
/// "  4 check box \"Bold\" on", "  9 popup, row 0 \"Tab\" chosen, rows ...") under a line that names the window,
/// in the window's order; for a dialog whose tab page is in front, the page's items and then the dialog's own.
/// The last line ends with no line break.
std::string describeItems(Window& root);

} // namespace host::ui
