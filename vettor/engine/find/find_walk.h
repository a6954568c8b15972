// Where a search begins and the order it goes in: from the current item (or the current page's front item)
// through the following pages, round from the first page back to where it began, once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "xtapi/types.h"

namespace vettor {

/// How much of an item a search looks at when it meets it.
enum class Visit {
    Whole,           // all of it
    AfterSelection,  // a text box's text from the end of its selection on: where the search began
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

/// Walks the items once round, top-level items only, as the pages show them from front to back:
/// - the start item (unless `startsAfter`) as `startVisit`, then the items behind it on its page;
/// - every item of the following pages up to the last; then from the first page up to the start page;
/// - the items in front of the start item on its page;
/// - last, the start item as a whole when it was passed over or only partly looked at.
/// True when the visitor answered true.
bool walkOnceRound(const SearchStart& start, bool startsAfter, Visit startVisit, const ItemVisitor& visitor);

} // namespace vettor
