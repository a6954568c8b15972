// The room below each column's last line, given to the space above the lines as the box's alignment asks.
#include "host/model/composer/vertical_drop.h"

#include <algorithm>

#include "xtapi/box_record.h"

namespace host::model {

// Gives each column of one box a downward drop. The constructor finds each column's lowest line
// bottom and stores the room between it and the inner floor, halved when centred. `of` looks that
// drop up, and `dropped` moves a line by it. Any other alignment leaves the table empty, so every
// drop is 0.
VerticalDrop::VerticalDrop(const Composition& composition, size_t boxIndex, const TextFrame& frame, uint8_t alignment)
{
    if (alignment != xt::kVerticalAlignCentre && alignment != xt::kVerticalAlignBottom)
        return;
    std::vector<xt::Fixed> lowest;
    for (const ComposedLine& line : composition.lines) {
        if (line.boxIndex != boxIndex || line.overset || line.column < 0)
            continue;
        const auto column = static_cast<size_t>(line.column);
        if (column >= lowest.size())
            lowest.resize(column + 1, 0);
        lowest[column] = std::max(lowest[column], line.bottom);
    }
    // Example: a height of 100 pt, a bottom inset of 10 pt and a last bottom of 70 pt give 20 pt
    // of room. That is a 20 pt drop at the bottom, or 10 pt when centred.
    const xt::Fixed floor = frame.height - frame.insetBottom;
    for (const xt::Fixed bottom : lowest) {
        const xt::Fixed room = std::max<xt::Fixed>(floor - bottom, 0);
        m_byColumn.push_back(alignment == xt::kVerticalAlignBottom ? room : room / 2);
    }
}

xt::Fixed VerticalDrop::of(const ComposedLine& line) const
{
    // A negative column reads as column 0.
    const auto column = static_cast<size_t>(std::max<int16_t>(line.column, 0));
    return column < m_byColumn.size() ? m_byColumn[column] : 0;
}

ComposedLine dropped(ComposedLine line, xt::Fixed drop)
{
    line.top += drop;
    line.baseline += drop;
    line.bottom += drop;
    return line;
}

} // namespace host::model
