// Trimora's window templates: the settings dialog and its five pages.
#include "trimora/resources/dialog_resources.h"

#include "foundation/resources/resource_builders.h"
#include "trimora/resources/window_ids.h"

namespace trimora {
namespace {

using Kind = xt::DialogItemKind;
using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

// Each entry gives an item id, its kind and, where it has one, its text or bitmap. Ids 3 and 4 are
// left out, so the six entries run 1, 2 and 5 to 8. The picture at 6 shows BannerBitmap, and the
// tab control at 7 is the only such item among the six windows.
constexpr xt::DialogItemTemplate kMainItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(5, Kind::PopupMenu, "Presets:"),
    item(6, Kind::Picture, "", BannerBitmap),
    item(7, Kind::TabControl),
    item(8, Kind::CheckBox, "Use Trimora layer"),
};

// Ids 1 to 3 are row labels and 4 to 6 are column labels. The same nine-item group (crop marks
// box, two edit fields, guides, arrows, picture, popup, edit field, frame) then repeats three
// times, at ids 8–16, 17–25 and 26–34. The options shared by all rows follow from 35 on. The
// pictures in these groups carry no bitmap of their own.
constexpr xt::DialogItemTemplate kCropsItems[] = {
    item(1, Kind::StaticText, "Bleed:"),
    item(2, Kind::StaticText, "Trim:"),
    item(3, Kind::StaticText, "Safety:"),
    item(4, Kind::StaticText, "Width"),
    item(5, Kind::StaticText, "Height"),
    item(6, Kind::StaticText, "Color"),
    item(7, Kind::StaticText, "Label:"),
    item(8, Kind::CheckBox, "Crop Marks"),
    item(9, Kind::EditText),
    item(10, Kind::EditText),
    item(11, Kind::CheckBox, "Guides"),
    item(12, Kind::CheckBox, "Arrows"),
    item(13, Kind::Picture),
    item(14, Kind::PopupMenu),
    item(15, Kind::EditText),
    item(16, Kind::Frame),
    item(17, Kind::CheckBox, "Crop Marks"),
    item(18, Kind::EditText),
    item(19, Kind::EditText),
    item(20, Kind::CheckBox, "Guides"),
    item(21, Kind::CheckBox, "Arrows"),
    item(22, Kind::Picture),
    item(23, Kind::PopupMenu),
    item(24, Kind::EditText),
    item(25, Kind::Frame),
    item(26, Kind::CheckBox, "Crop Marks"),
    item(27, Kind::EditText),
    item(28, Kind::EditText),
    item(29, Kind::CheckBox, "Guides"),
    item(30, Kind::CheckBox, "Arrows"),
    item(31, Kind::Picture),
    item(32, Kind::PopupMenu),
    item(33, Kind::EditText),
    item(34, Kind::Frame),
    item(35, Kind::CheckBox, "No Crops"),
    item(36, Kind::CheckBox, "Lock Guides"),
    item(37, Kind::CheckBox, "Add To Current"),
    item(38, Kind::CheckBox, "Scale:"),
    item(39, Kind::EditText),
    item(40, Kind::StaticText, "="),
    item(41, Kind::EditText),
    item(42, Kind::PopupMenu),
    item(43, Kind::CheckBox, "Font:"),
    item(44, Kind::PopupMenu),
};

// Ids 11 and 18 are skipped, so this array holds 17 entries although its ids reach 19. The
// template size at kPositionsTemplate counts entries, not the highest id. The page has a vertical
// and a horizontal group, each with an edit field and a Position/Center radio pair, then spacing,
// thickness and length fields.
constexpr xt::DialogItemTemplate kPositionsItems[] = {
    item(1, Kind::Frame),
    item(2, Kind::StaticText, "Vertical:"),
    item(3, Kind::EditText),
    item(4, Kind::RadioButton, "Position"),
    item(5, Kind::RadioButton, "Center"),
    item(6, Kind::StaticText, "Horizontal:"),
    item(7, Kind::EditText),
    item(8, Kind::RadioButton, "Position"),
    item(9, Kind::RadioButton, "Center"),
    item(10, Kind::Frame),
    item(12, Kind::StaticText, "Spacing:"),
    item(13, Kind::EditText),
    item(14, Kind::StaticText, "Thickness:"),
    item(15, Kind::EditText),
    item(16, Kind::StaticText, "Length:"),
    item(17, Kind::EditText),
    item(19, Kind::CheckBox, "Reset Ruler Origin"),
};

// The page has two groups of radio buttons, 1 and 2, and two groups of direction fields. The
// even-fold fields are 3–14. Under custom folds, each direction has a gutter label and seven edit
// fields (19–25 and 28–34). There are two +/- button pairs (37–40) and a colour popup at 45.
constexpr xt::DialogItemTemplate kFoldsItems[] = {
    item(1, Kind::RadioButton, "Even Folds:"),
    item(2, Kind::RadioButton, "Custom Folds:"),
    item(3, Kind::CheckBox, "Vertical"),
    item(4, Kind::StaticText, "Folds:"),
    item(5, Kind::EditText),
    item(6, Kind::StaticText, "Gutter:"),
    item(7, Kind::EditText),
    item(8, Kind::Frame),
    item(9, Kind::CheckBox, "Horizontal"),
    item(10, Kind::StaticText, "Folds:"),
    item(11, Kind::EditText),
    item(12, Kind::StaticText, "Gutter:"),
    item(13, Kind::EditText),
    item(14, Kind::Frame),
    item(15, Kind::Button, "Copy to Custom -->"),
    item(16, Kind::StaticText, "Horizontal:"),
    item(17, Kind::Frame),
    item(18, Kind::StaticText, "Gutter:"),
    item(19, Kind::EditText),
    item(20, Kind::EditText),
    item(21, Kind::EditText),
    item(22, Kind::EditText),
    item(23, Kind::EditText),
    item(24, Kind::EditText),
    item(25, Kind::EditText),
    item(26, Kind::StaticText, "Vertical:"),
    item(27, Kind::StaticText, "Gutter:"),
    item(28, Kind::EditText),
    item(29, Kind::EditText),
    item(30, Kind::EditText),
    item(31, Kind::EditText),
    item(32, Kind::EditText),
    item(33, Kind::EditText),
    item(34, Kind::EditText),
    item(35, Kind::Button, "Zero"),
    item(36, Kind::CheckBox, "Relative folds"),
    item(37, Kind::Button, "+"),
    item(38, Kind::Button, "-"),
    item(39, Kind::Button, "+"),
    item(40, Kind::Button, "-"),
    item(41, Kind::Button, "Mirror"),
    item(42, Kind::Frame),
    item(43, Kind::CheckBox, "Arrows"),
    item(44, Kind::StaticText, "Color:"),
    item(45, Kind::PopupMenu),
};

// The positive and negative radio buttons (4, 5) sit beside pictures 6 and 7, which show the two
// registration style bitmaps. The logo and colorbar buttons (17, 19) start out reading
// "<undefined>", the same text as the StringUndefinedFile string.
constexpr xt::DialogItemTemplate kRegMarksItems[] = {
    item(1, Kind::CheckBox, "Registration Marks"),
    item(2, Kind::CheckBox, "Centers"),
    item(3, Kind::CheckBox, "Corners"),
    item(4, Kind::RadioButton, "Positive"),
    item(5, Kind::RadioButton, "Negative"),
    item(6, Kind::Picture, "", RegStylePositiveBitmap),
    item(7, Kind::Picture, "", RegStyleFilledBitmap),
    item(8, Kind::Frame),
    item(9, Kind::Frame),
    item(10, Kind::CheckBox, "CMYK Legend"),
    item(11, Kind::Frame),
    item(12, Kind::CheckBox, "Notes:"),
    item(13, Kind::EditText),
    item(14, Kind::CheckBox, "Date and Time"),
    item(15, Kind::CheckBox, "Document Name"),
    item(16, Kind::CheckBox, "Logo:"),
    item(17, Kind::Button, "<undefined>"),
    item(18, Kind::CheckBox, "Colorbar:"),
    item(19, Kind::Button, "<undefined>"),
    item(20, Kind::CheckBox, "Scale Legend"),
    item(21, Kind::StaticText, "Color:"),
    item(22, Kind::PopupMenu),
};

// A list of presets, a name field and five buttons that act on it.
constexpr xt::DialogItemTemplate kPresetsItems[] = {
    item(1, Kind::List),
    item(2, Kind::StaticText, "Name:"),
    item(3, Kind::EditText),
    item(4, Kind::Button, "Replace"),
    item(5, Kind::Button, "Delete"),
    item(6, Kind::Button, "Save"),
    item(7, Kind::Button, "Rename"),
    item(8, Kind::Button, "Revert All"),
};

} // namespace

// These are constexpr, and so const, yet they get external linkage from the extern declarations in
// dialog_resources.h included above. Without that include each would be internal and the resource
// table could not link to them. Each template argument must equal its array's entry count: 6, 44,
// 17, 45, 22 and 8.
constexpr xt::DialogResource<6> kMainDialogTemplate = window(head(420, 360, "Trimora"), kMainItems);
constexpr xt::DialogResource<44> kCropsTemplate = window(head(400, 300, "Crops"), kCropsItems);
constexpr xt::DialogResource<17> kPositionsTemplate = window(head(400, 300, "Positions"), kPositionsItems);
constexpr xt::DialogResource<45> kFoldsTemplate = window(head(400, 300, "Folds"), kFoldsItems);
constexpr xt::DialogResource<22> kRegMarksTemplate = window(head(400, 300, "Reg Marks, etc."), kRegMarksItems);
constexpr xt::DialogResource<8> kPresetsTemplate = window(head(400, 300, "Presets"), kPresetsItems);

} // namespace trimora
