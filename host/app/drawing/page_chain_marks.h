// What the layout window shows of text chains on a page, as the linking tool shows it: an arrow from
// each text box to the next box of its chain, and a mark on the last box of a chain whose text does not fit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace host::model {
class Layout;
}

namespace host::app {

struct PageCanvas;

struct ChainMarks {
    /// Shown text boxes of the page, each with the next box of its chain (which may lie on another page).
    std::vector<std::pair<int32_t, int32_t>> links;
    /// Shown text boxes of the page that end a chain whose text runs past them.
    std::vector<int32_t> overflows;

    bool empty() const { return links.empty() && overflows.empty(); }
};

/// The marks of the document page at `pageIndex` (from 0), in stacking order.
ChainMarks chainMarksOf(const model::Layout& layout, size_t pageIndex);

/// Draws the marks over the page's items.
void drawChainMarks(const PageCanvas& canvas, const ChainMarks& marks);

/// " (links: 7 > 8, 8 > 9; overflows: 9)" for the `draw` report; empty when there are no marks.
std::string describeChainMarks(const ChainMarks& marks);

} // namespace host::app
