// Colour popups over the document's colour table.
#include "cellora/ui/colour_popups.h"

#include <map>
#include <string>
#include <vector>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/colour_records.h"
#include "xtapi/dialogs.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;

constexpr int32_t kCurrentColourList = 0;
constexpr int32_t kNameSize = 256;

/// The colours the popups list, row by row; all three show the same table.
std::vector<int16_t>& shownColours()
{
    static std::vector<int16_t> colours;
    return colours;
}

/// The row each popup was last shown on, so that a popup the user left alone gives back the record's
/// colour even when the walk of the colours came back short.
std::map<int32_t, int32_t>& shownRows()
{
    static std::map<int32_t, int32_t> rows;
    return rows;
}

std::vector<int16_t> documentColours()
{
    std::vector<int16_t> colours;
    for (int32_t colour = ColorOp344(kCurrentColourList, xt::kEveryColour); colour >= 0 && colour != xt::kColourEnd;
         colour = ColorOp347(kCurrentColourList, xt::kEveryColour, static_cast<int16_t>(colour)))
        colours.push_back(static_cast<int16_t>(colour));
    return colours;
}

std::string colourName(int16_t colour)
{
    xt::TextObject text = ColorOp4870(kCurrentColourList, colour);
    if (!text)
        return {};
    char buffer[kNameSize] = {};
    foundation::TextToCString(text, buffer, kNameSize);
    DisposeTextObject(text);
    return buffer;
}

void fillPopup(int32_t popup, const std::vector<std::string>& names)
{
    foundation::dialog::clearRows(popup);
    for (const std::string& name : names)
        foundation::dialog::appendRow(popup, name);
}

} // namespace

void fillColourPopups(std::initializer_list<int32_t> popups)
{
    shownColours() = documentColours();
    std::vector<std::string> names;
    for (const int16_t colour : shownColours())
        names.push_back(colourName(colour));
    for (const int32_t popup : popups)
        fillPopup(popup, names);
}

int32_t colourRow(int32_t popup, int16_t colour)
{
    const std::vector<int16_t>& colours = shownColours();
    int32_t found = 0;
    for (size_t row = colours.size(); row-- > 0;) {
        if (colours[row] == colour) {
            found = static_cast<int32_t>(row);
            break;
        }
    }
    shownRows()[popup] = found;
    return found;
}

int16_t colourOfRow(int32_t popup, int16_t kept)
{
    const std::vector<int16_t>& colours = shownColours();
    const int32_t row = foundation::dialog::chosenRow(popup, -1);
    const auto shown = shownRows().find(popup);
    if (row < 0 || static_cast<size_t>(row) >= colours.size() || (shown != shownRows().end() && shown->second == row))
        return kept;
    return colours[static_cast<size_t>(row)];
}

} // namespace cellora::ui
