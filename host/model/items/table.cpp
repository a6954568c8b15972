// A table item's grid.
#include "host/model/items/table.h"

#include <algorithm>
#include <cassert>

namespace host::model {

// Each axis has one more grid line than tracks, the outer edges included. For example, 3 columns
// and 2 rows give 4 column lines and 3 row lines, each starting with lineWeight and GridLine's
// other defaults.
Table::Table(std::vector<xt::Fixed> widths, std::vector<xt::Fixed> heights, std::vector<int32_t> cells, xt::Fixed lineWeight)
    : m_widths(std::move(widths))
    , m_heights(std::move(heights))
    , m_cells(std::move(cells))
    , m_columnLines(m_widths.size() + 1, GridLine{.weight = lineWeight})
    , m_rowLines(m_heights.size() + 1, GridLine{.weight = lineWeight})
{
    assert(m_cells.size() == m_widths.size() * m_heights.size() && "a table has one cell per column and row");
}

// Copies exactly as many values as the table has tracks, so a non-null array must hold at least
// that many. A null pointer leaves that axis as it is.
void Table::setTrackSizes(const xt::Fixed* widths, const xt::Fixed* heights)
{
    if (widths)
        std::copy_n(widths, m_widths.size(), m_widths.begin());
    if (heights)
        std::copy_n(heights, m_heights.size(), m_heights.begin());
}

bool Table::setRowHeight(int32_t row, xt::Fixed height)
{
    if (row < 0 || row >= rowCount())
        return false;
    m_heights[static_cast<size_t>(row)] = height;
    return true;
}

int32_t Table::cell(int32_t column, int32_t row) const
{
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount())
        return 0;
    // Cells are stored column by column: in a table of 2 rows, column 2, row 1 is cells[5].
    return m_cells[static_cast<size_t>(column) * m_heights.size() + static_cast<size_t>(row)];
}

void Table::replaceCell(int32_t from, int32_t to)
{
    // Every place holding `from` takes `to`; nothing changes when `from` is absent.
    std::replace(m_cells.begin(), m_cells.end(), from, to);
}

bool Table::setColumnLine(int32_t k, xt::Fixed weight)
{
    // Starting from the current line keeps its shade, style and colour. For a k outside the range
    // the copy is of the empty line, and setLineAt refuses it.
    GridLine line = columnGridLine(k);
    line.weight = weight;
    return setLineAt(m_columnLines, k, line);
}

bool Table::setRowLine(int32_t k, xt::Fixed weight)
{
    GridLine line = rowGridLine(k);
    line.weight = weight;
    return setLineAt(m_rowLines, k, line);
}

std::pair<xt::Fixed*, xt::Fixed*> Table::scratchTrackSizes()
{
    // Makes fresh copies on each call, so a plug-in's edits change no real size until they are
    // passed back, for example through setTrackSizes.
    m_scratchWidths = m_widths;
    m_scratchHeights = m_heights;
    return {m_scratchWidths.data(), m_scratchHeights.data()};
}

const GridLine& Table::lineAt(const std::vector<GridLine>& lines, int32_t k)
{
    // A static, so the returned reference outlives the call; its weight of 0 shows no line.
    static const GridLine kNone{};
    if (k < 0 || static_cast<size_t>(k) >= lines.size())
        return kNone;
    return lines[static_cast<size_t>(k)];
}

bool Table::setLineAt(std::vector<GridLine>& lines, int32_t k, const GridLine& line)
{
    if (k < 0 || static_cast<size_t>(k) >= lines.size())
        return false;
    lines[static_cast<size_t>(k)] = line;
    return true;
}

} // namespace host::model
