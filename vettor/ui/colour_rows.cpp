// Rows drawn into pictures as the host's lists show them: a swatch with the name, an icon per kind.
#include "vettor/ui/colour_rows.h"

#include <string>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "vettor/engine/colours/colour_info.h"
#include "vettor/engine/colours/colour_list.h"
#include "vettor/resources/vettor_ids.h"
#include "xtapi/colour_records.h"
#include "xtapi/dialogs.h"

namespace vettor {
namespace {

using namespace xt::calls;

constexpr int32_t kSwatchFill = 0x40000000;
// This is passed as the shade when a colour's swatch is fetched, so rows show each colour at full
// shade.
constexpr xt::Fixed kFullShade = 0x10000;
// Each row's data is the colour's int16 index, written by addRow and read back by listColour.
constexpr int32_t kRowBytes = static_cast<int32_t>(sizeof(int16_t));
constexpr char kNoSelection[] = "<no selection>";

/// Draws `text` at the picture's pen, through a host text object of its own.
void drawText(int32_t picture, const std::string& text)
{
    // If the text object cannot be made, nothing is drawn; one that is made is disposed right
    // after drawing.
    xt::TextObject object = NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
    if (!object)
        return;
    DrawingOp3465(picture, object);
    DisposeTextObject(object);
}

/// Puts a new picture, drawn by `draw`, into the cell; the host keeps what it shows.
template <class Draw>
void drawCell(int32_t listItem, int32_t row, int32_t column, Draw draw)
{
    const int32_t picture = NewPictureObject();
    // A picture that cannot be made leaves the cell empty.
    if (picture <= 0)
        return;
    draw(picture);
    ListOp1638(listItem, row, column, picture);
    DisposePictureObject(picture);
}

void addRow(int32_t colourList, int32_t listItem, const ListedColour& colour)
{
    xt::ColourSwatch swatch{};
    // The swatch is fetched before the row is added, from the same colour list that listedColours
    // walked.
    ColorOp363(colourList, colour.colour, kFullShade, &swatch);
    int32_t row = -1;
    // A failed insert adds nothing, so that colour simply has no row.
    if (InsertListItem(listItem, xt::kAppendListRow, &row) != 0 || row < 0)
        return;
    const int16_t index = colour.colour;
    ListOp1614(listItem, row, kRowBytes, &index);
    drawCell(listItem, row, 0, [&](int32_t picture) {
        DrawingOp1784(picture, &swatch, kSwatchFill);
        DrawingOp1783(picture, 0, 0, 5, 14);
        drawText(picture, colour.name);
    });
    drawCell(listItem, row, 1, [&](int32_t picture) {
        // The kind icon is drawn for every row, and spot-group rows stop here with no further
        // marks.
        DrawingOp1783(picture, 0, colour.process ? ProcessIcon : SpotIcon, 2, 2);
        if (colour.spotGroup)
            return;
        // A process-group row gets NotConvertibleMark unless it is convertible, in which case a
        // bitmap of 0 is passed. It also gets NotSpotGroupMark when its spot value is 0.
        DrawingOp1783(picture, 0, colour.convertible ? 0 : NotConvertibleMark, 10, 2);
        if (!colour.spotValue)
            DrawingOp1783(picture, 0, NotSpotGroupMark, 2, 2);
    });
}

/// Deletes every row, from the last: each deletion then moves no row after it.
void emptyList(int32_t listItem)
{
    int32_t count = 0;
    if (GetListCount(listItem, &count) != 0)
        return;
    for (int32_t row = count - 1; row >= 0; --row)
        DeleteListItem(listItem, row);
}

} // namespace

void fillColourList(xt::WindowRef window, int32_t listItem)
{
    // Nothing is touched when drawing cannot begin, and EndWindowDrawing runs only after a begin
    // that succeeded.
    if (BeginWindowDrawing(window) != 0)
        return;
    // The list is emptied and filled again between the calls with 0 and with 1.
    ListOp1600(listItem, 0);
    emptyList(listItem);
    const int32_t colourList = currentColourList();
    for (const ListedColour& colour : listedColours(colourList))
        addRow(colourList, listItem, colour);
    ListOp1600(listItem, 1);
    EndWindowDrawing();
}

std::optional<int16_t> listColour(int32_t listItem, int32_t row)
{
    // A row of -1 stands for the current selection; a negative row after that means nothing is
    // selected.
    if (row == -1 && GetListSelection(listItem, &row) != 0)
        return std::nullopt;
    if (row < 0)
        return std::nullopt;
    int16_t colour = 0;
    int32_t size = kRowBytes;
    // Data of any size other than the two bytes addRow wrote counts as no colour.
    if (ListOp1615(listItem, row, kRowBytes, &colour, &size) != 0 || size != kRowBytes)
        return std::nullopt;
    return colour;
}

void showColourInfo(xt::WindowRef window, int32_t listItem, int32_t infoItem)
{
    if (BeginWindowDrawing(window) != 0)
        return;
    const auto colour = listColour(listItem, -1);
    // With no row selected, the info line reads "<no selection>".
    const std::string text = colour ? colourInfoText(currentColourList(), *colour) : std::string(kNoSelection);
    xt::TextObject object = NewTextObject(text.c_str(), 0, static_cast<int32_t>(text.size()));
    if (object) {
        SetStaticText(infoItem, object);
        DisposeTextObject(object);
    }
    EndWindowDrawing();
}

} // namespace vettor
