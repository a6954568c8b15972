// Cellora's window templates.
#include "cellora/resources/dialog_resources.h"

namespace cellora {
namespace {

using Kind = xt::DialogItemKind;

using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

// The ids jump from 3 to 5, so an item's id is not its position in this array. Item 3 shows the
// kLogoBitmap picture.
constexpr xt::DialogItemTemplate kMainItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::Picture, "", kLogoBitmap),
    item(5, Kind::Button, "New Table..."),
    item(6, Kind::TabControl),
    item(7, Kind::StaticText),
};

// Ids start at 3. Radio pairs 7–8, 34–35 and 37–38 each hold one choice. Each colour label is
// followed by two popup menus (16–17, 27–28, 30–31).
constexpr xt::DialogItemTemplate kTableItems[] = {
    item(3, Kind::CheckBox, "Adjust Tabs:"),
    item(4, Kind::CheckBox, "Top row center tabs"),
    item(5, Kind::CheckBox, "Insert tabs where needed"),
    item(6, Kind::CheckBox, "Adjust Text:"),
    item(7, Kind::RadioButton, "Size Type to fit"),
    item(8, Kind::RadioButton, "Hz. Scale Type to fit"),
    item(9, Kind::CheckBox, "Adjust Indents:"),
    item(10, Kind::StaticText, "Left:"),
    item(11, Kind::EditText),
    item(12, Kind::StaticText, "Right:"),
    item(13, Kind::EditText),
    item(14, Kind::CheckBox, "Add Rules:"),
    item(15, Kind::StaticText, "Color:"),
    item(16, Kind::PopupMenu),
    item(17, Kind::PopupMenu),
    item(18, Kind::CheckBox, "Horizontal"),
    item(19, Kind::StaticText, "Thickness:"),
    item(20, Kind::EditText),
    item(21, Kind::CheckBox, "Vertical"),
    item(22, Kind::StaticText, "Thickness:"),
    item(23, Kind::EditText),
    item(24, Kind::CheckBox, "Double rules one from bottom"),
    item(25, Kind::CheckBox, "Background Stripes:"),
    item(26, Kind::StaticText, "Color 1:"),
    item(27, Kind::PopupMenu),
    item(28, Kind::PopupMenu),
    item(29, Kind::StaticText, "Color 2:"),
    item(30, Kind::PopupMenu),
    item(31, Kind::PopupMenu),
    item(32, Kind::StaticText, "Delimiter:"),
    item(33, Kind::PopupMenu),
    item(34, Kind::RadioButton, "Horizontal"),
    item(35, Kind::RadioButton, "Vertical"),
    item(36, Kind::StaticText, "Create Table Type"),
    item(37, Kind::RadioButton, "Text Box"),
    item(38, Kind::RadioButton, "Table Box"),
    item(39, Kind::EditText),
    item(40, Kind::EditText),
    item(41, Kind::StaticText, "Count"),
    item(42, Kind::StaticText, "Vertical text align:"),
    item(43, Kind::PopupMenu),
};

// The three labels come first (ids 3–5), then the three edit fields (ids 6–8).
constexpr xt::DialogItemTemplate kNewTableItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::StaticText, "Rows:"),
    item(4, Kind::StaticText, "Columns:"),
    item(5, Kind::StaticText, "Fill Table with:"),
    item(6, Kind::EditText),
    item(7, Kind::EditText),
    item(8, Kind::EditText),
};

// Id 6 is absent, so the tab-type popup is 7. Static texts 27 to 32 start empty, six of them
// beside the six labels 21 to 26.
constexpr xt::DialogItemTemplate kColumnsItems[] = {
    item(1, Kind::StaticText, "Gutter:"),
    item(2, Kind::EditText),
    item(3, Kind::RadioButton, "Auto"),
    item(4, Kind::RadioButton, "Custom"),
    item(5, Kind::StaticText, "Tab type:"),
    item(7, Kind::PopupMenu),
    item(8, Kind::CheckBox, "Space columns evenly"),
    item(9, Kind::CheckBox, "Maximum column width:"),
    item(10, Kind::EditText),
    item(11, Kind::CheckBox, "Adjust table width:"),
    item(12, Kind::RadioButton, "Fit to box"),
    item(13, Kind::RadioButton, "Fit to:"),
    item(14, Kind::EditText),
    item(15, Kind::StaticText, "Width:"),
    item(16, Kind::List),
    item(17, Kind::EditText),
    item(18, Kind::Button, "Apply"),
    item(19, Kind::Button, "Reset"),
    item(20, Kind::Button, "Reset All"),
    item(21, Kind::StaticText, "Total width:"),
    item(22, Kind::StaticText, "Text inset:"),
    item(23, Kind::StaticText, "Indents:"),
    item(24, Kind::StaticText, "Table width:"),
    item(25, Kind::StaticText, "Width used:"),
    item(26, Kind::StaticText, "Remaining width:"),
    item(27, Kind::StaticText),
    item(28, Kind::StaticText),
    item(29, Kind::StaticText),
    item(30, Kind::StaticText),
    item(31, Kind::StaticText),
    item(32, Kind::StaticText),
    item(33, Kind::CheckBox, "Fit box to table"),
    item(34, Kind::CheckBox, "Wrap text"),
    item(35, Kind::PopupMenu),
};

// Two lines of text and no buttons. The second line tells the user that holding the mouse button
// cancels, which tableBoxStopRequested watches for.
constexpr xt::DialogItemTemplate kProgressItems[] = {
    item(1, Kind::StaticText, "Cellora in Progress"),
    item(2, Kind::StaticText, "Hold down mouse button to cancel."),
};

// One list with a name field; every other action is a button (ids 4–10).
constexpr xt::DialogItemTemplate kPresetsItems[] = {
    item(1, Kind::List),
    item(2, Kind::StaticText, "Name:"),
    item(3, Kind::EditText),
    item(4, Kind::Button, "Replace"),
    item(5, Kind::Button, "Delete"),
    item(6, Kind::Button, "Save"),
    item(7, Kind::Button, "Rename"),
    item(8, Kind::Button, "Use Settings"),
    item(9, Kind::Button, "Revert All"),
    item(10, Kind::Button, "Make Default"),
};

} // namespace

// Each DialogResource size must equal its array's item count: 6, 41, 8, 34, 2 and 10 as listed
// here and in the header. The three pages share the head dimensions 400 and 280.
const xt::DialogResource<6> kMainDialogTemplate = window(head(420, 330, "Cellora"), kMainItems);
const xt::DialogResource<41> kTablePageTemplate = window(head(400, 280, "Table"), kTableItems);
// The title keeps its leading space.
const xt::DialogResource<8> kNewTableTemplate = window(head(220, 120, " Create New Table"), kNewTableItems);
const xt::DialogResource<34> kColumnsPageTemplate = window(head(400, 280, "Columns"), kColumnsItems);
const xt::DialogResource<2> kProgressTemplate = window(head(220, 50, "Cellora in Progress"), kProgressItems);
const xt::DialogResource<10> kPresetsPageTemplate = window(head(400, 280, "Presets"), kPresetsItems);

} // namespace cellora
