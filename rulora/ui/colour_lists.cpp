// Filling a list or popup with a colour table's entries and swatches.
#include "rulora/ui/colour_lists.h"

#include <string>

#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/calls/windows.h"
#include "rulora/engine/colours/guide_colours.h"
#include "xtapi/colour_records.h"
#include "xtapi/dialogs.h"

namespace rulora::ui {
namespace {

using namespace xt::calls;

// Passed to DrawingOp1783 for every swatch drawn in this file.
constexpr int32_t kSwatchPen = 0x30000000;
constexpr int32_t kSwatchColumn = 0;

// Deletes row 0 as many times as the list reported rows, so each pass removes what had been the
// next row. If GetListCount fails, the count stays 0 and the list is left as it is.
void emptyList(int32_t item)
{
    int32_t count = 0;
    GetListCount(item, &count);
    for (int32_t row = 0; row < count; ++row)
        DeleteListItem(item, 0);
}

void addRow(int32_t item, const ColourEntry& entry, int32_t picture)
{
    int32_t row = -1;
    // A failed insert leaves no row to label, so the entry is skipped and the list ends up one row
    // short.
    if (InsertListItem(item, xt::kAppendListRow, &row) != 0)
        return;
    xt::TextObject name = NewTextObject(entry.name.c_str(), 0, static_cast<int32_t>(entry.name.size()));
    if (name) {
        SetListEntryText(item, row, name);
        // If NewPictureObject gave 0 or less, the row gets only its name and no swatch.
        if (picture > 0) {
            const xt::ColourSwatch swatch{entry.red, entry.green, entry.blue, 0};
            DrawingOp1784(picture, &swatch, 0);
            DrawingOp1783(picture, kSwatchPen, 0, 5, 14);
            DrawingOp3465(picture, name);
            ListOp1638(item, row, kSwatchColumn, picture);
        }
        // Disposed only after both the row text and the picture have used it.
        DisposeTextObject(name);
    }
}

} // namespace

void fillColourList(int32_t item, ColourTable table)
{
    const int16_t count = table == ColourTable::Grid ? kGridColourEntries : kGuideColourEntries;
    // The tables do not change while Rulora runs: a list that holds them already stays as it is.
    int32_t rows = 0;
    // The fill is skipped only when the count can be read and matches the table. For example, a
    // list holding 3 rows is emptied and refilled for a table that has more.
    if (GetListCount(item, &rows) == 0 && rows == count)
        return;
    // The rows change only between this call with 0 and the one with 1 at the end.
    ListOp1600(item, 0);
    emptyList(item);
    // One picture object serves every row of this fill and is disposed after the last one.
    const int32_t picture = NewPictureObject();
    for (int16_t i = 0; i < count; ++i)
        addRow(item, table == ColourTable::Grid ? gridColour(i) : guideColour(i), picture);
    if (picture > 0)
        DisposePictureObject(picture);
    ListOp1600(item, 1);
}

} // namespace rulora::ui
