// Filling and reading colour and font popups.
#include "trimora/ui/colour_popups.h"

#include <vector>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/document/colour_walk.h"
#include "foundation/text/font_menu.h"
#include "foundation/text/text_helpers.h"
#include "trimora/settings/crop_set.h"
#include "trimora/startup/font_menu_state.h"
#include "xtapi/colour_records.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// The list argument passed to each colour call in this file.
constexpr int32_t kCurrentColourList = 0;
// Colour names and popup row texts are cut to at most this many characters when read.
constexpr size_t kNameLength = 63;

// Walks the colours from the first one ColorOp344 returns for kEveryColour, stepping with
// confirmedNextColour, and stops at a negative value or kColourEnd; each name is cut to
// kNameLength. The vector's order is the walk order, so a vector index is also a popup row.
std::vector<std::string> documentColourNames()
{
    std::vector<std::string> names;
    for (int32_t c = xt::calls::ColorOp344(kCurrentColourList, xt::kEveryColour); c >= 0 && c != xt::kColourEnd;
         c = foundation::confirmedNextColour(kCurrentColourList, static_cast<int16_t>(c)))
        names.push_back(foundation::takeText(xt::calls::ColorOp4870(kCurrentColourList, static_cast<int16_t>(c)), kNameLength));
    return names;
}

} // namespace

void fillColourPopup(int32_t popup, std::string_view name)
{
    // The names are gathered once, and the rows and the selection search both use this same
    // vector, so a row found by rowNamed indexes the row that holds that name.
    const std::vector<std::string> names = documentColourNames();
    clearRows(popup);
    for (const std::string& colour : names)
        appendRow(popup, colour);
    // rowNamed searches from the last row, so with names {"Black", "Cyan", "Black"} and name
    // "Black" the row is 2; an absent name gives -1, which chooseRow receives as is.
    chooseRow(popup, rowNamed(static_cast<int32_t>(names.size()), name,
                         [&names](int32_t row) { return std::string_view(names[static_cast<size_t>(row)]); }));
}

std::string chosenColourName(int32_t popup)
{
    // The default -1 means nothing is chosen, which gives an empty name.
    const int32_t row = chosenRow(popup, -1);
    return row < 0 ? std::string() : rowText(popup, row, kNameLength);
}

void fillFontPopup(int32_t popup, std::string_view name)
{
    // The popup shows the font menu, and its row numbers are looked up in foundation::fontNames(),
    // so the two are taken as being in the same order.
    xt::calls::SetPopupMenuResource(popup, trimoraFontMenu(), 0);
    const auto& fonts = foundation::fontNames();
    const auto nameOf = [&fonts](int32_t row) { return std::string_view(fonts[static_cast<size_t>(row)].data()); };
    const auto count = static_cast<int32_t>(fonts.size());
    int32_t row = rowNamed(count, name, nameOf);
    // When the saved font is missing, the row falls back to kDefaultLabelFont; if that is missing
    // too, the row stays -1.
    if (row < 0)
        row = rowNamed(count, kDefaultLabelFont, nameOf);
    chooseRow(popup, row);
}

std::string chosenFontName(int32_t popup)
{
    const int32_t row = chosenRow(popup, -1);
    const auto& fonts = foundation::fontNames();
    // A chosen row beyond the end of fontNames() gives an empty name, the same as no choice.
    return row < 0 || static_cast<size_t>(row) >= fonts.size() ? std::string() : std::string(fonts[static_cast<size_t>(row)].data());
}

} // namespace trimora::ui
