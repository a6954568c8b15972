// Vettor's window templates. The palette's items stand where the palette's geometry expects them: the
// list from 80 pixels down, so that the first opening (207 pixels high) shows whole rows.
#include "vettor/resources/dialog_resources.h"

#include "foundation/resources/resource_builders.h"
#include "vettor/resources/vettor_ids.h"

namespace vettor {
namespace {

using Kind = xt::DialogItemKind;
using foundation::resources::head;
using foundation::resources::item;
using foundation::resources::window;

/// An item at a place of its own (left, top, right, bottom in pixels).
template <size_t N = 1>
constexpr xt::DialogItemTemplate placed(int16_t id, Kind kind, int16_t left, int16_t top, int16_t right, int16_t bottom,
    const char (&label)[N] = "", int32_t value = 0)
{
    xt::DialogItemTemplate made = item(id, kind, label, value);
    made.left = left;
    made.top = top;
    made.right = right;
    made.bottom = bottom;
    return made;
}

constexpr xt::DialogItemTemplate kPaletteItems[] = {
    placed(SpotButtonItem, Kind::Picture, 4, 4, 40, 24, "", SpotButton),
    placed(ProcessButtonItem, Kind::Picture, 44, 4, 80, 24, "", ProcessButton),
    placed(FindAnyButton, Kind::Button, 84, 4, 150, 22, "Find Any"),
    placed(FindSameButton, Kind::Button, 154, 4, 220, 22, "Find Same"),
    placed(HelpButton, Kind::Button, 224, 4, 244, 22, "?"),
    placed(InfoLine, Kind::StaticText, 4, 28, 244, 56),
    placed(ColoursTitle, Kind::StaticText, 4, 64, 128, 78, "Colors"),
    placed(ModeTitle, Kind::StaticText, 180, 64, 244, 78, "Mode"),
    placed(ColourList, Kind::List, 0, 80, 248, 207),
};

constexpr xt::DialogItemTemplate kHelpItems[] = {
    placed(HelpOk, Kind::Button, 300, 260, 360, 280, "OK"),
    placed(HelpBanner, Kind::Picture, 4, 4, 360, 40, "", HelpPicture),
    placed(HelpSpotButton, Kind::Picture, 4, 48, 40, 68, "", SpotButton),
    placed(HelpProcessButton, Kind::Picture, 4, 96, 40, 116, "", ProcessButton),
    placed(HelpSpotIcon, Kind::Picture, 4, 250, 16, 260, "", SpotIcon),
    placed(HelpProcessIcon, Kind::Picture, 80, 250, 92, 260, "", ProcessIcon),
    placed(7, Kind::StaticText, 48, 48, 120, 60, "Spot:"),
    placed(8, Kind::StaticText, 48, 96, 120, 108, "Process:"),
    placed(9, Kind::StaticText, 48, 144, 120, 156, "Find Any:"),
    placed(10, Kind::StaticText, 48, 176, 120, 188, "Find Same:"),
    placed(11, Kind::StaticText, 20, 250, 70, 262, "Spot"),
    placed(12, Kind::StaticText, 96, 250, 160, 262, "Process"),
    // The long texts are written at open: a template's texts hold 47 characters.
    placed(13, Kind::StaticText, 124, 48, 360, 92),
    placed(14, Kind::StaticText, 124, 96, 360, 140),
    placed(15, Kind::StaticText, 124, 144, 360, 172),
    placed(16, Kind::StaticText, 124, 176, 360, 216),
    placed(17, Kind::StaticText, 4, 220, 360, 244),
};

} // namespace

const xt::DialogResource<kPaletteItemCount> kPaletteTemplate =
    window(head(248, 207, "VORNE Vettor", "QFPalette"), kPaletteItems);
const xt::DialogResource<kHelpItemCount> kHelpTemplate = window(head(364, 284, "VORNE Vettor Help"), kHelpItems);

} // namespace vettor
