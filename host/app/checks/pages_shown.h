// What every page of the open documents shows, drawn as the script's `draw` command draws it: what the undo
// check compares besides the saved documents, since a page is drawn from the boxes' chains and text as the
// layout holds them, not from what a save writes.
#pragma once

#include <string>
#include <vector>

namespace host {
class Host;
}

namespace host::app {

struct PageShown {
    std::string where; // "page 2 of \"A4 inserts\" in \"Brochure\""
    std::string svg;
};

/// Each page of each layout of each open project, in the order they were opened.
std::vector<PageShown> pagesShown(Host& host);

/// The first page that shows otherwise, with the first line of its drawing that differs
/// ("what page 1 of \"A4\" in \"Brochure\" shows, line 40: <text ...> then <text ...>"), or a page one has
/// and the other lacks; "" when every page shows the same.
std::string firstPageDifference(const std::vector<PageShown>& a, const std::vector<PageShown>& b);

} // namespace host::app
