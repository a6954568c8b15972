// Rulora's window templates.
#include "rulora/resources/dialog_resources.h"

namespace rulora {
namespace {

using Kind = xt::DialogItemKind;

using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

// Each item() takes the item's number, its kind and, where given, its text and bitmap; the list
// order is the order the items are laid out in, while the numbers need not follow it. In the Grids
// window, item 7 is the tab control, item 10 the popup inside the Range frame 8, and the edit
// fields 11 and 12 are joined by the "~" text 13. Button 15 opens the other window's name, as
// button 14 of the Guides window does for this one.
constexpr xt::DialogItemTemplate kGridsItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::Button, "Apply"),
    item(4, Kind::Picture, "", GridsLogoBitmap),
    item(5, Kind::Picture, "", GridsPictureBitmap),
    item(6, Kind::Button, "?"),
    item(7, Kind::TabControl),
    item(8, Kind::Frame, "Range"),
    item(10, Kind::PopupMenu),
    item(11, Kind::EditText),
    item(12, Kind::EditText),
    item(13, Kind::StaticText, "~"),
    item(14, Kind::CheckBox, "Add to current guides"),
    item(15, Kind::Button, "Guides"),
};

// Each label stands right before the item it names, as a user reads the tab, so the host lists the fields
// under the labels beside them.
constexpr xt::DialogItemTemplate kGridsTabItems[] = {
    item(19, Kind::StaticText, "Auto fit:"),
    item(2, Kind::PopupMenu),
    item(33, Kind::StaticText, "Grid presets:"),
    item(25, Kind::PopupMenu),
    item(3, Kind::CheckBox, "Horizontal"),
    item(20, Kind::StaticText, "Start:"),
    item(4, Kind::EditText),
    item(21, Kind::StaticText, "Spacing:"),
    item(5, Kind::EditText),
    item(26, Kind::Picture, "", NotKeptBitmap),
    item(22, Kind::StaticText, "Gutter:"),
    item(6, Kind::EditText),
    item(27, Kind::Picture, "", NotKeptBitmap),
    item(23, Kind::StaticText, "Repeat:"),
    item(7, Kind::EditText),
    item(28, Kind::Picture, "", NotKeptBitmap),
    item(24, Kind::StaticText, "Color:"),
    item(8, Kind::PopupMenu),
    item(9, Kind::CheckBox, "Movable"),
    item(10, Kind::CheckBox, "Measurement"),
    item(32, Kind::CheckBox, "Lock to baseline grid"),
    item(11, Kind::CheckBox, "Vertical"),
    item(34, Kind::StaticText, "Start:"),
    item(12, Kind::EditText),
    item(35, Kind::StaticText, "Spacing:"),
    item(13, Kind::EditText),
    item(29, Kind::Picture, "", NotKeptBitmap),
    item(36, Kind::StaticText, "Gutter:"),
    item(14, Kind::EditText),
    item(30, Kind::Picture, "", NotKeptBitmap),
    item(37, Kind::StaticText, "Repeat:"),
    item(15, Kind::EditText),
    item(31, Kind::Picture, "", NotKeptBitmap),
    item(38, Kind::StaticText, "Color:"),
    item(16, Kind::PopupMenu),
    item(17, Kind::CheckBox, "Movable"),
    item(18, Kind::CheckBox, "Measurement"),
};

// As in the Grids tab, each label comes right before its control, although the controls take
// numbers 1 to 4 and the labels 5 and 6. By their labels, the fields and boxes answer to
// GridSettings' FirstLineSize, Leading, BaselineGridOn and LineCounts.
constexpr xt::DialogItemTemplate kBaselinesItems[] = {
    item(5, Kind::StaticText, "First line text size:"),
    item(1, Kind::EditText),
    item(6, Kind::StaticText, "Leading:"),
    item(2, Kind::EditText),
    item(3, Kind::CheckBox, "Baseline grid"),
    item(4, Kind::CheckBox, "Line counts"),
};

// Items 6 and 7 name the inside and outside margins, or the left and right ones (the tab sets their text).
constexpr xt::DialogItemTemplate kMarginsItems[] = {
    item(5, Kind::StaticText, "Top:"),
    item(1, Kind::EditText),
    item(6, Kind::StaticText, "Inside:"),
    item(2, Kind::EditText),
    item(7, Kind::StaticText, "Outside:"),
    item(3, Kind::EditText),
    item(8, Kind::StaticText, "Bottom:"),
    item(4, Kind::EditText),
    item(9, Kind::CheckBox, "Apply margins to page(s)"),
};

// The Presets tab has one list (1), a name field (3) under the "Name:" label (2), and the seven
// buttons 4 to 10 that act on the list's entries.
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

// Headings 3, 5, 7 and 9 are each followed by an empty text item; the headings come in the same
// order as the four kGridsHelpTexts (auto fit, measurement, lock to baseline grid, grid presets).
constexpr xt::DialogItemTemplate kGridsHelpItems[] = {
    item(1, Kind::Button, "OK"),
    item(3, Kind::StaticText, "Auto fit:"),
    item(4, Kind::StaticText),
    item(5, Kind::StaticText, "Measurement:"),
    item(6, Kind::StaticText),
    item(7, Kind::StaticText, "Lock to baseline grid:"),
    item(8, Kind::StaticText),
    item(9, Kind::StaticText, "Grid presets:"),
    item(10, Kind::StaticText),
};

// The Guides window repeats the Grids window's frame with other numbers: tab control 5, Range
// frame 6 with popup 8, edit fields 9 and 10 around the "~" text 11, and the same GridsLogoBitmap
// in picture 12.
constexpr xt::DialogItemTemplate kGuidesItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::Button, "Apply"),
    item(4, Kind::Button, "?"),
    item(5, Kind::TabControl),
    item(6, Kind::Frame, "Range"),
    item(8, Kind::PopupMenu),
    item(9, Kind::EditText),
    item(10, Kind::EditText),
    item(11, Kind::StaticText, "~"),
    item(12, Kind::Picture, "", GridsLogoBitmap),
    item(13, Kind::Picture, "", GuidesPictureBitmap),
    item(14, Kind::Button, "Grids"),
};

// The Horizontal and Vertical check boxes are each followed by two edit fields (4 and 5, 7 and 8).
// The two Position and Count label pairs, 16 to 19, stand at the end of the list instead of before
// those fields. Radio buttons 11 and 12 make the Page or Spread choice.
constexpr xt::DialogItemTemplate kGuidesTabItems[] = {
    item(1, Kind::StaticText, "Color:"),
    item(2, Kind::List),
    item(3, Kind::CheckBox, "Horizontal:"),
    item(4, Kind::EditText),
    item(5, Kind::EditText),
    item(6, Kind::CheckBox, "Vertical:"),
    item(7, Kind::EditText),
    item(8, Kind::EditText),
    item(9, Kind::StaticText, "Offset from:"),
    item(10, Kind::PopupMenu),
    item(11, Kind::RadioButton, "Page"),
    item(12, Kind::RadioButton, "Spread"),
    item(13, Kind::CheckBox, "Locked"),
    item(14, Kind::CheckBox, "Add Crops"),
    item(15, Kind::CheckBox, "Add Rules"),
    item(16, Kind::StaticText, "Position"),
    item(17, Kind::StaticText, "Count"),
    item(18, Kind::StaticText, "Position"),
    item(19, Kind::StaticText, "Count"),
};

// Radio buttons 10 and 11 come in the same order as pictures 15 and 16 (BetweenTabsBitmap,
// OffsetTabsBitmap). The four edge check boxes 4 to 7 run Left, Top, Right, Bottom. Fields 25 and
// 26, between the "across" and "down" texts, are the ones the third kGuidesHelpTexts entry talks
// about for dividing a preselected box.
constexpr xt::DialogItemTemplate kOptionsTabItems[] = {
    item(1, Kind::Frame, "Divide box"),
    item(2, Kind::Frame, "Box edges"),
    item(3, Kind::CheckBox, "Guides on bleed"),
    item(4, Kind::CheckBox, "Left"),
    item(5, Kind::CheckBox, "Top"),
    item(6, Kind::CheckBox, "Right"),
    item(7, Kind::CheckBox, "Bottom"),
    item(8, Kind::CheckBox, "Guide on selected text baseline(s)"),
    item(9, Kind::CheckBox, "Set TABs"),
    item(10, Kind::RadioButton, "Between guides"),
    item(11, Kind::RadioButton, "Offset from guides"),
    item(12, Kind::EditText),
    item(13, Kind::EditText),
    item(14, Kind::EditText),
    item(15, Kind::Picture, "", BetweenTabsBitmap),
    item(16, Kind::Picture, "", OffsetTabsBitmap),
    item(17, Kind::CheckBox, "Gutters:"),
    item(18, Kind::StaticText, "Bleed:"),
    item(19, Kind::StaticText, "Color:"),
    item(22, Kind::CheckBox, "Horizontal"),
    item(23, Kind::CheckBox, "Vertical"),
    item(24, Kind::StaticText, "across"),
    item(25, Kind::EditText),
    item(26, Kind::EditText),
    item(27, Kind::StaticText, "down"),
    item(28, Kind::StaticText, "Color:"),
    item(29, Kind::List),
    item(30, Kind::List),
};

// Radio buttons 3 to 6 form a single choice of action: Copy, Shift, Flip Horizontal or Delete. The
// labels 11 to 13 ("To page:", "X:", "Y:") come after the three edit fields 8 to 10 in the list.
constexpr xt::DialogItemTemplate kFunctionTabItems[] = {
    item(1, Kind::StaticText, "Guides:"),
    item(2, Kind::PopupMenu),
    item(3, Kind::RadioButton, "Copy:"),
    item(4, Kind::RadioButton, "Shift:"),
    item(5, Kind::RadioButton, "Flip Horizontal"),
    item(6, Kind::RadioButton, "Delete"),
    item(7, Kind::CheckBox, "Auto mirror"),
    item(8, Kind::EditText),
    item(9, Kind::EditText),
    item(10, Kind::EditText),
    item(11, Kind::StaticText, "To page:"),
    item(12, Kind::StaticText, "X:"),
    item(13, Kind::StaticText, "Y:"),
};

// Button 1 starts the print and button 2 cancels. Check boxes 3 to 5 and 7 to 9 pick the kinds of
// guides to take in, and button 6 converts grids and guides to rules.
constexpr xt::DialogItemTemplate kPrintGuidesItems[] = {
    item(1, Kind::Button, "Print Guides"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::CheckBox, "Master Guides"),
    item(4, Kind::CheckBox, "Host Guides"),
    item(5, Kind::CheckBox, "VORNE Grids"),
    item(6, Kind::Button, "Convert grid/guides to rules"),
    item(7, Kind::CheckBox, "Baseline Grid"),
    item(8, Kind::CheckBox, "VORNE Guides"),
    item(9, Kind::CheckBox, "VORNE Trimora Guides"),
};

// The Edit Guides window has list 3 and the position field 6, labelled by item 7. It shares
// GridsLogoBitmap with the two main windows in picture 9, and has its own picture 10.
constexpr xt::DialogItemTemplate kEditGuidesItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::List),
    item(4, Kind::CheckBox, "Locked"),
    item(5, Kind::CheckBox, "Add Crops"),
    item(6, Kind::EditText),
    item(7, Kind::StaticText, "Position:"),
    item(8, Kind::StaticText, "Guide Color:"),
    item(9, Kind::Picture, "", GridsLogoBitmap),
    item(10, Kind::Picture, "", EditGuidesPictureBitmap),
    item(11, Kind::CheckBox, "Add Rule"),
    item(12, Kind::StaticText),
};

// Each of frames 2, 4, 6 and 8 is followed by an empty text item. The frame titles come in the
// same order as the four kGuidesHelpTexts: crops, rules, dividing a box, TABs.
constexpr xt::DialogItemTemplate kGuidesHelpItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Frame, "Add Crops"),
    item(3, Kind::StaticText),
    item(4, Kind::Frame, "Add Rules"),
    item(5, Kind::StaticText),
    item(6, Kind::Frame, "Setting guides over a box"),
    item(7, Kind::StaticText),
    item(8, Kind::Frame, "Setting TABs"),
    item(9, Kind::StaticText),
};

} // namespace

// The number in DialogResource<> is the item count of the array passed in, 13 here, and it must
// match the extern declaration in dialog_resources.h. Adding or removing an item therefore means
// changing both places.
const xt::DialogResource<13> kGuidesDialogTemplate = window(head(460, 400, "VORNE Guides"), kGuidesItems);
// Every tab page template gets the same head numbers, 440 and 280: Guides, Options and Function
// here, and Grids, Baselines, Margins and Presets below. The two windows holding the tab controls
// use larger ones.
const xt::DialogResource<19> kGuidesTabTemplate = window(head(440, 280, "Guides"), kGuidesTabItems);
// 28 items, counted from kOptionsTabItems, whose numbers run up to 30.
const xt::DialogResource<28> kOptionsTabTemplate = window(head(440, 280, "Options"), kOptionsTabItems);
// 13 items, numbered 1 to 13 without a gap.
const xt::DialogResource<13> kFunctionTabTemplate = window(head(440, 280, "Function"), kFunctionTabItems);
// Print Guides, Edit Guides and Guides help are separate windows, not tab pages, so each has its
// own head numbers.
const xt::DialogResource<9> kPrintGuidesTemplate = window(head(300, 220, "VORNE Print Guides"), kPrintGuidesItems);
const xt::DialogResource<12> kEditGuidesTemplate = window(head(300, 200, "VORNE Edit Guides"), kEditGuidesItems);
const xt::DialogResource<9> kGuidesHelpTemplate = window(head(400, 320, "VORNE Stakel Help"), kGuidesHelpItems);
// 14 items in kGridsItems, although its numbers reach 15.
const xt::DialogResource<14> kGridsDialogTemplate = window(head(460, 380, "VORNE Grids"), kGridsItems);
// 37 items, with numbers running from 2 to 38; no item is numbered 1.
const xt::DialogResource<37> kGridsTabTemplate = window(head(440, 280, "Grids"), kGridsTabItems);
const xt::DialogResource<6> kBaselinesTabTemplate = window(head(440, 280, "Baselines"), kBaselinesItems);
const xt::DialogResource<9> kMarginsTabTemplate = window(head(440, 280, "Margins"), kMarginsItems);
const xt::DialogResource<10> kPresetsTabTemplate = window(head(440, 280, "Presets"), kPresetsItems);
// The help windows' long texts are not part of these templates; they sit in kGridsHelpTexts and
// kGuidesHelpTexts.
const xt::DialogResource<9> kGridsHelpTemplate = window(head(400, 300, "VORNE Meshel Help"), kGridsHelpItems);

} // namespace rulora
