// Amplex's window templates: the Scale dialog, its four tab pages and the palette.
#include "amplex/resources/dialog_resources.h"

#include "foundation/resources/resource_builders.h"

namespace amplex {
namespace {

using Kind = xt::DialogItemKind;

using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

// The outer Scale window. Scale and Cancel carry ids 1 and 2, the values Windows gives IDOK and
// IDCANCEL, and item 10 is the tab control for the four pages below.
constexpr xt::DialogItemTemplate kDialogItems[] = {
    item(1, Kind::Button, "Scale"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::Button, "Use Settings"),
    item(10, Kind::TabControl),
    item(5, Kind::Picture, "", 20008),
    item(6, Kind::Picture, "", 20009),
};

// Radio buttons 1 to 3 are the three "Scale what" choices, named like the Selection, Document and
// From page modes. Edit fields 17 and 18 sit on either side of "to" as the page range. Ids do not
// follow array order, so an item's id cannot be worked out from its place.
constexpr xt::DialogItemTemplate kScalePageItems[] = {
    item(1, Kind::RadioButton, "Selection"),
    item(2, Kind::RadioButton, "Document"),
    item(3, Kind::RadioButton, "From page"),
    item(17, Kind::EditText),
    item(25, Kind::StaticText, "to"),
    item(18, Kind::EditText),
    item(15, Kind::StaticText, "Scale by:"),
    item(4, Kind::RadioButton, "Percent"),
    item(5, Kind::RadioButton, "Size"),
    item(6, Kind::CheckBox, "Constrain"),
    item(11, Kind::Picture, "", 20010),
    item(19, Kind::EditText),
    item(12, Kind::Picture, "", 20011),
    item(20, Kind::EditText),
    item(7, Kind::CheckBox, "Fit to:"),
    item(8, Kind::PopupMenu),
    item(16, Kind::StaticText, "Scaled Size:"),
    item(24, Kind::StaticText, "Scale from:"),
    item(23, Kind::PopupMenu),
    item(14, Kind::StaticText, "Repeat Count:"),
    item(21, Kind::EditText),
    item(13, Kind::StaticText, "Step Amount:"),
    item(22, Kind::EditText),
};

// Frame 90 heads the group. Checkboxes 21 to 27 carry no text and 28 is titled All; edit field 29,
// the rounding size, follows checkbox 19 in the array although its id is the highest.
constexpr xt::DialogItemTemplate kOptionsPageItems[] = {
    item(90, Kind::Frame, "Items to scale"),
    item(2, Kind::StaticText, "Keep Proportional"),
    item(3, Kind::StaticText, "Text Boxes"),
    item(4, Kind::CheckBox, "Text"),
    item(5, Kind::CheckBox, "Leading"),
    item(6, Kind::CheckBox, "TABs"),
    item(7, Kind::CheckBox, "Gutters"),
    item(8, Kind::CheckBox, "Anchored Boxes"),
    item(9, Kind::CheckBox, "Runaround"),
    item(10, Kind::CheckBox, "Lines"),
    item(11, Kind::CheckBox, "Line Weights"),
    item(12, Kind::CheckBox, "Picture Boxes"),
    item(13, Kind::CheckBox, "Graphics"),
    item(14, Kind::CheckBox, "Bezier Shapes"),
    item(15, Kind::CheckBox, "Drop Shadows"),
    item(16, Kind::CheckBox, "Style Sheets"),
    item(17, Kind::CheckBox, "Guides"),
    item(18, Kind::CheckBox, "Document Size"),
    item(19, Kind::CheckBox, "Round fonts to nearest:"),
    item(29, Kind::EditText),
    item(20, Kind::CheckBox, "Display Size Warnings"),
    item(21, Kind::CheckBox),
    item(22, Kind::CheckBox),
    item(23, Kind::CheckBox),
    item(24, Kind::CheckBox),
    item(25, Kind::CheckBox),
    item(26, Kind::CheckBox),
    item(27, Kind::CheckBox),
    item(28, Kind::CheckBox, "All"),
};

// Preset list 1 and the name field 3, then eight buttons whose ids run from 4 to 11 in array
// order.
constexpr xt::DialogItemTemplate kPresetsPageItems[] = {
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
    item(11, Kind::Button, "Add to 'Fit to' list"),
};

// Each fitting attribute is a titled checkbox, an edit field and an untitled checkbox: ids 1 to 6
// pair with fields 7 to 12 and checkboxes 19 to 24, while Indents takes 17, 18 and 25. Popup 28
// comes first in the array despite its id.
constexpr xt::DialogItemTemplate kTextFitPageItems[] = {
    item(28, Kind::PopupMenu),
    item(15, Kind::StaticText, "Text Fitting:"),
    item(16, Kind::StaticText, "Increment"),
    item(26, Kind::StaticText, "Fine Tune"),
    item(1, Kind::CheckBox, "Text size"),
    item(7, Kind::EditText),
    item(19, Kind::CheckBox),
    item(2, Kind::CheckBox, "Leading"),
    item(8, Kind::EditText),
    item(20, Kind::CheckBox),
    item(3, Kind::CheckBox, "Space Before"),
    item(9, Kind::EditText),
    item(21, Kind::CheckBox),
    item(4, Kind::CheckBox, "Space After"),
    item(10, Kind::EditText),
    item(22, Kind::CheckBox),
    item(5, Kind::CheckBox, "Tracking"),
    item(11, Kind::EditText),
    item(23, Kind::CheckBox),
    item(6, Kind::CheckBox, "Horizontal Scale"),
    item(12, Kind::EditText),
    item(24, Kind::CheckBox),
    item(17, Kind::CheckBox, "Indents"),
    item(18, Kind::EditText),
    item(25, Kind::CheckBox),
    item(13, Kind::RadioButton, "Fit to box"),
    item(14, Kind::RadioButton, "Fit to column"),
    item(27, Kind::CheckBox, "Show Fitting"),
};

// The buttons show pictures; their texts name what they do, as a user names them.
constexpr xt::DialogItemTemplate kPaletteItems[] = {
    item(1, Kind::Picture, "Scale...", 23002),
    item(2, Kind::Picture, "Fit", 23004),
    item(3, Kind::PopupMenu),
    item(4, Kind::Picture, "Scale with Preset", 23006),
};

} // namespace

// Each template pairs a head with its item array. The count in each DialogResource type equals
// that array's length (6, 23, 29, 11, 28 and 4), so adding or removing an item means changing
// both.
const xt::DialogResource<6> kScaleDialogTemplate = window(head(221, 298, "VORNE Amplex"), kDialogItems);
const xt::DialogResource<23> kScalePageTemplate = window(head(190, 220, "Scale"), kScalePageItems);
const xt::DialogResource<29> kOptionsPageTemplate = window(head(190, 219, "Options"), kOptionsPageItems);
const xt::DialogResource<11> kPresetsPageTemplate = window(head(190, 219, "Presets"), kPresetsPageItems);
const xt::DialogResource<28> kTextFitPageTemplate = window(head(189, 213, "Text Fit"), kTextFitPageItems);
// The palette is the only template whose head takes a name beyond its title, and its picture
// buttons carry texts, unlike the dialog's untitled pictures.
const xt::DialogResource<4> kPaletteTemplate = window(head(119, 21, "|Amplex", "QFPalette"), kPaletteItems);

} // namespace amplex
