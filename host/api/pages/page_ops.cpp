// Pages: the layout's page structure, the window's current page, refresh notices, and pages
// added and deleted.
#include <algorithm>
#include <vector>

#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/model/limits.h"
#include "host/model/pages/page_table.h"
#include "host/model/spread_layout.h"
#include "host/ui/user/host_alert.h"
#include "xtapi/ops/page_setup.h"
#include "xtapi/ops/pages.h"
#include "xtapi/page_records.h"

namespace host::api {
namespace {

// Reports 0 without looking at any layout.
int32_t GetDocumentValue464()
{
    return 0;
}

// Ignores its argument and reports 0.
int32_t ToolboxOp2844(int32_t)
{
    return 0;
}

int32_t GetPageInfo(xt::DocumentRef document, void* record)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !record)
        return -1;
    // Value-initialising the record leaves every field not set below at zero.
    xt::PageInfo info{};
    // The counts are narrowed to 16 bits to fit the record.
    info.pageCount = static_cast<int16_t>(layout->pageCount());
    info.masterCount = static_cast<int16_t>(layout->masters().pageCount());
    info.facing = layout->setup().facing() ? 1 : 0;
    xt::writeAt(record, info);
    return 0;
}

int32_t GetWindowValue3563(xt::WindowRef window, int32_t* page)
{
    const model::Layout* layout = layoutShowing(window);
    if (!layout || !page)
        return -1;
    *page = model::numberOf(model::currentSlot(*layout));
    return 0;
}

int32_t DocumentOp868(xt::WindowRef window, int32_t page)
{
    model::Layout* layout = layoutShowing(window);
    if (!layout)
        return -1;
    const std::optional<model::PageSlot> slot = model::slotOfNumber(*layout, page);
    // A number that names no page is refused, and the current page stays as it was.
    if (!slot)
        return -1;
    model::makeCurrent(*layout, *slot);
    return 0;
}

/// The refresh notices the plug-ins send after a change: recorded, nothing else to do.
int32_t recordNotice(xt::DocumentRef document, const char* operation, int32_t first, int32_t second)
{
    model::Layout* layout = layoutOfDocument(document);
    if (!layout)
        return -1;
    // The view only keeps the operation's name and its two values; nothing is redrawn here.
    layout->view().record(operation, first, second);
    return 0;
}

/// (spread from 0, 1, first page, last page) of the current layout: a notice that those pages of the
/// spread are to be drawn again, refused when the spread does not hold them.
int32_t PageOp813(int32_t spread, int32_t, int32_t first, int32_t last)
{
    model::Layout* layout = currentLayout();
    // The spread index is checked against spreadCount before pagesOfSpread is asked for its pages.
    if (!layout || spread < 0 || static_cast<size_t>(spread) >= model::spreadCount(*layout) || first > last)
        return -1;
    const std::vector<size_t> pages = model::pagesOfSpread(*layout, static_cast<size_t>(spread));
    const auto holds = [&pages](int32_t number) {
        // Turns a page number counted from 1 into a page index counted from 0. Example: a spread
        // of page indexes 2 and 3 holds the numbers 3 and 4, so first 3 and last 4 pass, while a
        // first of 2 is refused.
        return number >= 1 && std::find(pages.begin(), pages.end(), static_cast<size_t>(number - 1)) != pages.end();
    };
    if (!holds(first) || !holds(last))
        return -1;
    layout->view().record("PageOp813", first, last);
    return 0;
}

int32_t DocumentOp870(xt::DocumentRef document, int32_t page)
{
    return recordNotice(document, "DocumentOp870", page, 0);
}

int32_t DocumentOp455(xt::DocumentRef document, int32_t what)
{
    return recordNotice(document, "DocumentOp455", what, 0);
}

int32_t DocumentOp459(xt::DocumentRef document, int32_t value)
{
    return recordNotice(document, "DocumentOp459", value, 0);
}

int32_t XpgOp947(xt::DocumentRef document)
{
    return recordNotice(document, "XpgOp947", 0, 0);
}

int32_t DocumentOp490(xt::DocumentRef document, int32_t* facing)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !facing)
        return -1;
    *facing = layout->setup().facing() ? 1 : 0;
    return 0;
}

/// (document, spread from 0, &facing): counted as DocumentOp864 counts spreads.
int32_t PageOp866(xt::DocumentRef document, int32_t spread, uint8_t* facing)
{
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !facing || spread < 0)
        return -1;
    // The spread is counted among master pages or document pages, depending on what the view
    // shows. An empty slot list means there is no such spread, so the call is refused; every
    // existing spread reports the layout-wide facing value.
    if (model::slotsOfSpread(*layout, {layout->view().showsMasters(), static_cast<size_t>(spread)}).empty())
        return -1;
    *facing = layout->setup().facing() ? 1 : 0;
    return 0;
}

int32_t DocumentOp2783(xt::DocumentRef document, uint8_t* ownSize)
{
    if (!layoutOfDocument(document) || !ownSize)
        return -1;
    *ownSize = 1;
    return 0;
}

/// Adds `count` pages after page `after` (0: in front). The new pages take the first page's size.
int32_t PageOp2213(xt::DocumentRef document, int32_t after, int32_t count, int32_t, int32_t master, int32_t)
{
    model::Layout* layout = layoutOfDocument(document);
    // count is limited to 1..1000 and after to 0..pageCount, so the pages always go in at or
    // before the end.
    if (!layout || layout->pageCount() == 0 || count < 1 || count > 1000 || after < 0)
        return -1;
    if (static_cast<size_t>(after) > layout->pageCount() || master < 0)
        return -1;
    // The limit is checked before anything is inserted, so a refused call adds no pages at all,
    // not just some of them.
    if (layout->pageCount() + static_cast<size_t>(count) > model::kMostLayoutPages) {
        ui::alertUser(model::kPageLimitMessage);
        return -1;
    }
    // The size of page 0 is why a layout without pages is refused above.
    const model::PageSize size = layout->page(0).size();
    for (int32_t i = 0; i < count; ++i)
        layout->insertPage(static_cast<size_t>(after + i), size);
    return 0;
}

/// Deletes pages first..last with their items and guides; the layout keeps at least one page.
int32_t PageOp859(xt::DocumentRef document, int32_t first, int32_t last, int32_t)
{
    model::Layout* layout = layoutOfDocument(document);
    // first and last are page numbers counted from 1 and must lie inside the layout.
    if (!layout || first < 1 || last < first || static_cast<size_t>(last) > layout->pageCount())
        return -1;
    // Deleting every page is refused: with 5 pages, 1..5 gives 5 >= 5 and is refused, while 1..4
    // leaves one page.
    if (static_cast<size_t>(last - first + 1) >= layout->pageCount())
        return -1;
    // Working from last down to first means removing a page never shifts the index of a page still
    // waiting to be deleted.
    for (int32_t number = last; number >= first; --number) {
        const size_t index = static_cast<size_t>(number - 1);
        const int32_t ref = layout->page(index).ref();
        // The page's top-level items and both guide sets keyed by its ref are cleared before the
        // page goes, so nothing stays keyed to the removed ref.
        for (int32_t item : layout->items().topLevelOnPage(ref))
            layout->items().remove(item);
        layout->guides().clear({xt::kGuidePageSet, ref});
        layout->guides().clear({xt::kGuideSpreadSet, ref});
        // A current page that has been deleted falls back to 0.
        if (layout->items().currentPage() == ref)
            layout->items().setCurrentPage(0);
        layout->removePage(index);
    }
    return 0;
}

} // namespace

void registerPageOps(OperationRegistry& registry)
{
    registry.add<xt::op::GetDocumentValue464, &GetDocumentValue464>();
    registry.add<xt::op::ToolboxOp2844, &ToolboxOp2844>();
    registry.add<xt::op::GetPageInfo, &GetPageInfo>();
    registry.add<xt::op::GetWindowValue3563, &GetWindowValue3563>();
    registry.add<xt::op::DocumentOp868, &DocumentOp868>();
    registry.add<xt::op::PageOp813, &PageOp813>();
    registry.add<xt::op::DocumentOp870, &DocumentOp870>();
    registry.add<xt::op::DocumentOp455, &DocumentOp455>();
    registry.add<xt::op::DocumentOp459, &DocumentOp459>();
    registry.add<xt::op::XpgOp947, &XpgOp947>();
    registry.add<xt::op::DocumentOp490, &DocumentOp490>();
    registry.add<xt::op::PageOp866, &PageOp866>();
    registry.add<xt::op::DocumentOp2783, &DocumentOp2783>();
    registry.add<xt::op::PageOp2213, &PageOp2213>();
    registry.add<xt::op::PageOp859, &PageOp859>();
}

} // namespace host::api
