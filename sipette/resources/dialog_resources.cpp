// Sipette's window templates.
#include "sipette/resources/dialog_resources.h"

#include "foundation/resources/resource_builders.h"
#include "sipette/resources/resource_ids.h"

namespace sipette {
namespace {

using Kind = xt::DialogItemKind;

using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

// The items in template order, each id matching its ColourDialogItem name. There is no item 32, so
// ids 1 to 31 and 33 to 35 give the 34 entries that kColourDialogItemCount declares. R: and C: (3,
// 4) choose the colour model, and Warmer, Both and Cooler (33 to 35) choose the harmony direction.
// The edit fields hold the name (14), the RGB (5 to 7) and CMYK (8 to 11) values, the dark amount
// (13), and the harmony count (29) and range (31).
constexpr xt::DialogItemTemplate kColourItems[] = {
    item(1, Kind::Button, "Create New Color"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::RadioButton, "R:"),
    item(4, Kind::RadioButton, "C:"),
    item(5, Kind::EditText),
    item(6, Kind::EditText),
    item(7, Kind::EditText),
    item(8, Kind::EditText),
    item(9, Kind::EditText),
    item(10, Kind::EditText),
    item(11, Kind::EditText),
    item(12, Kind::CheckBox, "Create darker tint too:"),
    item(13, Kind::EditText),
    item(14, Kind::EditText),
    item(15, Kind::StaticText, "G:"),
    item(16, Kind::StaticText, "B:"),
    item(17, Kind::StaticText, "M:"),
    item(18, Kind::StaticText, "Y:"),
    item(19, Kind::StaticText, "K:"),
    item(20, Kind::Frame, "Color Type:"),
    item(21, Kind::StaticText, "New Color Name:"),
    item(22, Kind::StaticText, "Direction:"),
    item(23, Kind::Picture, "", BannerBitmap),
    item(24, Kind::Frame),
    item(25, Kind::Frame),
    item(26, Kind::Button, "Invert"),
    item(27, Kind::CheckBox, "Create complementary color"),
    item(28, Kind::CheckBox, "Create"),
    item(29, Kind::EditText),
    item(30, Kind::StaticText, "harmony colors in a range of"),
    item(31, Kind::EditText),
    item(33, Kind::RadioButton, "Warmer"),
    item(34, Kind::RadioButton, "Both"),
    item(35, Kind::RadioButton, "Cooler"),
};

// Sixteen entries, ids 1 to 15 and then 19. Check box 6 + k stands for pickup flag k, for the ten
// flags the dialog shows. Pictures 3, 4 and 5 show the Background, Frame and Both preset bitmaps;
// the resource table also holds each one at PressedOffset above.
constexpr xt::DialogItemTemplate kAttributeItems[] = {
    item(1, Kind::Button, "OK"),
    item(2, Kind::Button, "Cancel"),
    item(3, Kind::Picture, "", BackgroundPresetBitmap),
    item(4, Kind::Picture, "", FramePresetBitmap),
    item(5, Kind::Picture, "", BothPresetBitmap),
    item(6, Kind::CheckBox, "Background color"),
    item(7, Kind::CheckBox, "Background shade"),
    item(8, Kind::CheckBox, "Frame color"),
    item(9, Kind::CheckBox, "Frame shade"),
    item(10, Kind::CheckBox, "Angle"),
    item(11, Kind::CheckBox, "Runaround"),
    item(12, Kind::CheckBox, "Text inset"),
    item(13, Kind::CheckBox, "Vertical align"),
    item(14, Kind::CheckBox, "Style sequence"),
    item(15, Kind::CheckBox, "Dimensions"),
    item(19, Kind::Picture, "", BannerBitmap),
};

// One entry only, matching the DialogResource<1> size below.
constexpr xt::DialogItemTemplate kSamplingItems[] = {
    item(1, Kind::Picture, "", SamplingLogoBitmap),
};

} // namespace

// The banner in the resource table is 304 by 40, as wide as this head's first figure.
const xt::DialogResource<kColourDialogItemCount> kColourDialogTemplate =
    window(head(304, 183, "VORNE Sipette"), kColourItems);
// Same title as the colour dialog. The item count must equal the sixteen entries of
// kAttributeItems.
const xt::DialogResource<kAttributeDialogItemCount> kAttributeDialogTemplate =
    window(head(260, 200, "VORNE Sipette"), kAttributeItems);
// Uses id 9987 in the resource table, apart from the 20000-range dialogs.
const xt::DialogResource<1> kSamplingWindowTemplate = window(head(400, 72, "Sipette Sampling"), kSamplingItems);

} // namespace sipette
