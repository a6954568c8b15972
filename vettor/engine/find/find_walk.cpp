// The start of a search from the host's window, page and selection, and the walk to the last page.
#include "vettor/engine/find/find_walk.h"

#include <algorithm>
#include <vector>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/toolbox.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/item_walk.h"
#include "xtapi/box_record.h"
#include "xtapi/page_records.h"

namespace vettor {
namespace {

/// A page holds at most this many top-level items for a search: more means the host answers in a circle.
constexpr size_t kMostItemsOnAPage = 1'000'000;

/// The top-level items of a page, front to back; none when the host cannot give the page.
std::vector<int32_t> itemsOfPage(xt::DocumentRef document, int32_t page)
{
    std::vector<int32_t> items;
    int32_t item = 0;
    if (xt::calls::GetFirstItem(document, page, 0, &item) != 0)
        return items;
    for (; item != 0 && items.size() < kMostItemsOnAPage; item = foundation::confirmedNextItem(item, 0))
        items.push_back(item);
    return items;
}

int32_t pageOf(int32_t item)
{
    xt::PlaceRecord place{};
    if (item == 0 || xt::calls::GetBoxBounds(item, 0, &place) != 0)
        return 0;
    return place.pageNumber;
}

/// The page the layout window shows now, 0 when the host cannot say.
int32_t currentPage(xt::WindowRef window)
{
    int32_t value = 0;
    foundation::reportHostResult(xt::calls::GetWindowValue3563(window, &value));
    xt::PlaceRecord place{};
    const int32_t status = xt::calls::PageOp3594(window, value, 0, &place);
    foundation::reportHostResult(status);
    return status == 0 ? place.pageNumber : 0;
}

/// The pages a search walks: the master pages while the window shows them, else the document's pages.
bool pageRange(SearchStart& start)
{
    int16_t last = 0;
    if (start.mastersShown) {
        start.firstPage = xt::kFirstMasterIndex;
        if (xt::calls::XmbOp810(start.document, &last) != 0)
            return false;
    } else {
        start.firstPage = 1;
        if (xt::calls::XsqOp1309(start.document, 0, &last) != 0)
            return false;
    }
    start.lastPage = last;
    return start.lastPage >= start.firstPage;
}

struct Walk {
    const SearchStart& start;
    const ItemVisitor& visitor;

    bool visit(int32_t item, Visit how) const { return visitor(item, how); }

    bool visitAll(const std::vector<int32_t>& items, size_t from, size_t to) const
    {
        for (size_t i = from; i < to; ++i) {
            if (visit(items[i], Visit::Whole))
                return true;
        }
        return false;
    }

    bool visitPages(int32_t from, int32_t to) const
    {
        for (int32_t page = from; page <= to; ++page) {
            const std::vector<int32_t> items = itemsOfPage(start.document, page);
            if (visitAll(items, 0, items.size()))
                return true;
        }
        return false;
    }
};

} // namespace

std::optional<SearchStart> searchStart()
{
    int16_t id = -1;
    if (xt::calls::GetCurrentDocument(&id) != 0 || id < 0)
        return std::nullopt;
    SearchStart start;
    start.document = xt::calls::GetDocumentRef(id);
    if (start.document <= 0 || xt::calls::GetDocumentWindow(start.document, &start.window) != 0 || start.window == 0)
        return std::nullopt;
    uint8_t masters = 0;
    foundation::reportHostResult(xt::calls::GetWindowPageFlag(start.window, &masters));
    start.mastersShown = masters != 0;
    if (xt::calls::GetCurrentBox(&start.currentBox) != 0)
        start.currentBox = 0;
    const int32_t shownPage = currentPage(start.window);
    start.startItem = start.currentBox;
    if (start.startItem == 0 && xt::calls::GetFirstItem(start.document, shownPage, 0, &start.startItem) != 0)
        start.startItem = 0;
    start.startPage = start.startItem != 0 ? pageOf(start.startItem) : shownPage;
    if (!pageRange(start))
        return std::nullopt;
    start.startPage = std::clamp(start.startPage, start.firstPage, start.lastPage);
    return start;
}

HostStateKept::HostStateKept()
{
    const int32_t documentState = xt::calls::GetDocumentValue464();
    xt::calls::ToolboxOp2203(&m_saved);
    xt::calls::ToolboxOp2847(documentState);
}

HostStateKept::~HostStateKept()
{
    xt::calls::ToolboxOp2847(m_saved);
}

bool walkToLastPage(const SearchStart& start, bool startsAfter, Visit startVisit, const ItemVisitor& visitor)
{
    const Walk walk{start, visitor};
    const std::vector<int32_t> items = itemsOfPage(start.document, start.startPage);
    const auto found = std::find(items.begin(), items.end(), start.startItem);
    // A start item the page's walk does not meet (a group's member) is passed over; the page is walked whole.
    const bool onPage = found != items.end();
    const size_t at = onPage ? static_cast<size_t>(found - items.begin()) : 0;
    if (onPage && !startsAfter && walk.visit(start.startItem, startVisit))
        return true;
    if (walk.visitAll(items, onPage ? at + 1 : 0, items.size()))
        return true;
    return walk.visitPages(start.startPage + 1, start.lastPage);
}

} // namespace vettor
