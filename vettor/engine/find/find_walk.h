// Where a search begins and the order it goes in: from the current item (or the current page's front item)
// through the following pages to the last one.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "xtapi/types.h"

namespace vettor {

/// How much of an item a search looks at when it meets it.
enum class Visit {
    Whole,           // all of it
    AfterSelection,  // a text box's text from the end of its selection on: where the search begins
};

/// The current document as a search needs it.
struct SearchStart {
    xt::DocumentRef document = 0;
    xt::WindowRef window = 0;
    bool mastersShown = false;  // the window shows master pages, and the search walks them
    int32_t currentBox = 0;     // 0 when nothing is selected
    int32_t startItem = 0;      // the current box, else the current page's front item; 0 on an empty page
    int32_t startPage = 0;      // the page the start item is on (the current page without one)
    int32_t firstPage = 0;
    int32_t lastPage = 0;
};

/// The current document's start, or nothing when no document (or no layout window) is open.
std::optional<SearchStart> searchStart();

/// Keeps the host's drawing state for the length of a search and gives it back after.
class HostStateKept {
public:
    HostStateKept();
    ~HostStateKept();
    HostStateKept(const HostStateKept&) = delete;
    HostStateKept& operator=(const HostStateKept&) = delete;

private:
    int32_t m_saved = 0;
};

/// Called with each item in turn until it answers true: a search's test and what it does on a hit.
using ItemVisitor = std::function<bool(int32_t item, Visit visit)>;

/// Walks the items from where the search begins to the last page, top-level items only, as the pages show
/// them from front to back: the start item (unless `startsAfter`) as `startVisit`, the items behind it on
/// its page, then every item of the following pages up to the last. What lies before the start is left
/// for a search begun there. True when the visitor answered true.
bool walkToLastPage(const SearchStart& start, bool startsAfter, Visit startVisit, const ItemVisitor& visitor);

} // namespace vettor
