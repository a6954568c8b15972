// A table item's grid: column widths, row heights, a cell per column and row, and a grid line between
// and around them, each with its weight, shade, style and colour.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "xtapi/colour_records.h"
#include "xtapi/types.h"

namespace host::model {

/// The style of a doubled grid line; styles 0 to 4 are those of item lines (xtapi/box_record.h).
inline constexpr uint8_t kDoubleGridLine = 5;

/// One grid line: a weight of 0 or the colour xt::kNoColour shows no line.
struct GridLine {
    xt::Fixed weight = 0;
    xt::Fixed shade = xt::kFixedOne;
    uint8_t style = 0;
    int16_t colour = xt::kBlackColour;

    bool operator==(const GridLine&) const = default;
};

class Table {
public:
    /// `cells` lists the cell items column by column: cells[column * rows + row].
    Table(std::vector<xt::Fixed> widths, std::vector<xt::Fixed> heights, std::vector<int32_t> cells, xt::Fixed lineWeight);

    int16_t columnCount() const { return static_cast<int16_t>(m_widths.size()); }
    int16_t rowCount() const { return static_cast<int16_t>(m_heights.size()); }
    const std::vector<xt::Fixed>& widths() const { return m_widths; }
    const std::vector<xt::Fixed>& heights() const { return m_heights; }
    /// Stores the sizes only: the cells keep their places until something moves them (ItemStore::layOutTable).
    void setTrackSizes(const xt::Fixed* widths, const xt::Fixed* heights);
    /// False for a row the table lacks.
    bool setRowHeight(int32_t row, xt::Fixed height);

    /// The cell item at (column, row), or 0 outside the grid.
    int32_t cell(int32_t column, int32_t row) const;
    const std::vector<int32_t>& cells() const { return m_cells; }
    void replaceCell(int32_t from, int32_t to);

    /// Column line k lies after column k (line 0 is the left edge); row line k after row k.
    xt::Fixed columnLine(int32_t k) const { return lineAt(m_columnLines, k).weight; }
    xt::Fixed rowLine(int32_t k) const { return lineAt(m_rowLines, k).weight; }
    bool setColumnLine(int32_t k, xt::Fixed weight);
    bool setRowLine(int32_t k, xt::Fixed weight);
    const GridLine& columnGridLine(int32_t k) const { return lineAt(m_columnLines, k); }
    const GridLine& rowGridLine(int32_t k) const { return lineAt(m_rowLines, k); }
    bool setColumnGridLine(int32_t k, const GridLine& line) { return setLineAt(m_columnLines, k, line); }
    bool setRowGridLine(int32_t k, const GridLine& line) { return setLineAt(m_rowLines, k, line); }

    /// Copies of the sizes that a plug-in may change in place; valid until the next call.
    std::pair<xt::Fixed*, xt::Fixed*> scratchTrackSizes();

private:
    static const GridLine& lineAt(const std::vector<GridLine>& lines, int32_t k);
    static bool setLineAt(std::vector<GridLine>& lines, int32_t k, const GridLine& line);

    std::vector<xt::Fixed> m_widths;
    std::vector<xt::Fixed> m_heights;
    std::vector<int32_t> m_cells;
    std::vector<GridLine> m_columnLines;
    std::vector<GridLine> m_rowLines;
    std::vector<xt::Fixed> m_scratchWidths;
    std::vector<xt::Fixed> m_scratchHeights;
};

} // namespace host::model
