// Reading the current document's page facts through the host.
#include "amplex/commands/scale/page_facts.h"

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "xtapi/box_record.h"

namespace amplex {
namespace {

struct PageInfoHead {
    int16_t pageCount;
};

} // namespace

// For example, a 612 pt page with 36 pt left and right margins has a live width of 540 pt.
Fixed PageFacts::liveWidth() const { return width - margins.left - margins.right; }

Fixed PageFacts::liveHeight() const { return height - margins.top - margins.bottom; }

Fixed PageFacts::columnWidth() const
{
    // Zero or one column both give the whole live width, so the division below never uses a count
    // below 2.
    if (columns <= 1)
        return liveWidth();
    // The gutter total is multiplied in 64 bits and then narrowed back to Fixed.
    const Fixed gutters = static_cast<Fixed>((columns - 1) * static_cast<int64_t>(gutter));
    // The column count is shifted into Fixed for FixedDivide. For example, a 540 pt live width
    // with 3 columns and a 12 pt gutter gives (540 − 24) / 3 = 172 pt.
    return xt::calls::FixedDivide(liveWidth() - gutters, static_cast<Fixed>(columns) << 16);
}

PageFacts readPageFacts(xt::DocumentRef document)
{
    PageFacts facts;
    uint8_t info[8] = {};
    // The page count is the int16 at the start of the 8-byte info block, and it stays 0 if the
    // call fails.
    if (xt::calls::GetPageInfo(document, info) == 0)
        facts.pageCount = xt::readAt<int16_t>(info, 0);
    xt::calls::XdnOp519(document, &facts.width);
    xt::calls::XdnOp520(document, &facts.height);
    // The host writes the margins top, bottom, left, right.
    xt::calls::XdgOp512(document, &facts.margins.top, &facts.margins.bottom, &facts.margins.left,
        &facts.margins.right);
    xt::calls::XdgOp510(document, &facts.columns);
    xt::calls::XdgOp509(document, &facts.gutter);
    xt::calls::GetDocumentWindow(document, &facts.window);
    uint8_t flag = 0;
    // masterView stays false when there is no window or when the flag cannot be read.
    if (facts.window != 0 && xt::calls::GetWindowPageFlag(facts.window, &flag) == 0)
        facts.masterView = flag != 0;
    // Page 1 is kept as the current page if the host call fails.
    int32_t page = 1;
    if (facts.window != 0 && xt::calls::GetWindowValue3563(facts.window, &page) == 0)
        facts.currentPage = page;
    return facts;
}

int16_t placeInSpread(xt::WindowRef window, int32_t page)
{
    xt::PlaceRecord place{};
    // A failing call gives 0, the same answer as the first page of a spread.
    if (xt::calls::PageOp3594(window, page, 0, &place) != 0)
        return 0;
    return place.placeInSpread;
}

int32_t pagesInSpread(const PageFacts& facts)
{
    int32_t first = facts.currentPage;
    // The loop steps back while the page is not first in its spread, and it never goes below page
    // 1.
    while (first > 1 && placeInSpread(facts.window, first) != 0)
        --first;
    int32_t count = 1;
    // The count takes in the following pages while each is past the first place of its spread, up
    // to pageCount. For example, with pages 2 and 3 in one spread and page 3 current, first
    // becomes 2 and the count is 2.
    for (int32_t page = first + 1; page <= facts.pageCount && placeInSpread(facts.window, page) != 0; ++page)
        ++count;
    return count;
}

int16_t currentPageOffsetOf(const PageFacts& facts)
{
    if (!facts.masterView)
        return 0;
    // For example, current page 5 gives 3 when it sits past the first place of its spread, and 4
    // when it is first.
    const int32_t less = placeInSpread(facts.window, facts.currentPage) != 0 ? 2 : 1;
    return static_cast<int16_t>(facts.currentPage - less);
}

} // namespace amplex
