// The page runs: each page in turn, each top-level item on it.
#include "threadix/engine/page_runs.h"

#include <functional>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/document/item_walk.h"
#include "threadix/engine/box_facts.h"
#include "threadix/engine/chain_record.h"
#include "threadix/engine/page_list.h"
#include "win32/windows.h"

namespace threadix {
namespace {

bool mouseButtonDown()
{
    // The high bit of the answer is set while the key is held, so a negative value means the left
    // button is down right now; a held click is how the user stops a run.
    return GetAsyncKeyState(VK_LBUTTON) < 0;
}

int pageCountOf(const WorkPlace& place)
{
    return hostPages(place.document).pageCount();
}

std::string nameOf(const WorkPlace& place, int page)
{
    return hostPages(place.document).pageName(page);
}

/// Runs `work` on each text box of page `page`; false when the user stopped the run.
bool eachTextBoxOnPage(const WorkPlace& place, int page, const std::function<void(int32_t)>& work)
{
    // The page is shown before its items are walked. A page whose place or first item cannot be
    // read counts as done, not as a stop.
    xt::calls::DocumentOp868(place.window, page);
    xt::PlaceRecord where{};
    if (xt::calls::PageOp3594(place.window, page, 0, &where) != 0)
        return true;
    int32_t item = 0;
    if (xt::calls::GetFirstItem(place.document, page, 1, &item) != 0)
        return true;
    // A failed step of the walk answers like its end; confirming the end keeps the rest of the page.
    for (; item != 0; item = foundation::confirmedNextItem(item, 1)) {
        // Only text boxes whose own place reads this page get the work. An item with no readable
        // place, or one placed on another page, is passed over.
        const auto itemPlace = placeOf(item);
        if (itemPlace && itemPlace->pageNumber == page && boxKind(item) == BoxKind::Text)
            work(item);
        // The button is checked after each item, so the work already done on this page stays done
        // when the user stops.
        if (mouseButtonDown())
            return false;
    }
    return true;
}

RunEnd runPages(const WorkPlace& place, const std::vector<int>& pages, const char* doing,
    const std::function<void(int32_t)>& work, RunProgress& progress)
{
    const int count = pageCountOf(place);
    for (int page : pages) {
        // Pages outside 1 to the page count are skipped without a word; with a count of 0, every
        // page is skipped.
        if (page < 1 || page > count)
            continue;
        progress.show(std::string(doing) + " on page " + nameOf(place, page));
        if (!eachTextBoxOnPage(place, page, work)) {
            progress.close();
            return RunEnd::Cancelled;
        }
    }
    progress.close();
    return RunEnd::Finished;
}

} // namespace

RunEnd UnlinkPages(const WorkPlace& place, const std::vector<int>& pages, UnlinkMode mode, RunProgress& progress)
{
    if (pages.empty())
        return RunEnd::Finished;
    // The title names the list's first and last entries. For an unlink these are reversed, so a
    // list of 3, 2, 1 reads "Unlinking pages 3 - 1".
    progress.open("Unlinking pages " + nameOf(place, pages.front()) + " - " + nameOf(place, pages.back()));
    return runPages(place, pages, "Unlinking", [&](int32_t box) { UnlinkBox(place, box, mode); }, progress);
}

RunEnd RelinkPages(const WorkPlace& place, const std::vector<int>& pages, bool keepText, RunProgress& progress,
    RelinkNotes& notes)
{
    if (pages.empty())
        return RunEnd::Finished;
    progress.open("");
    const auto relinkRecorded = [&](int32_t box) {
        // Only boxes carrying some record, damaged ones included, go to RelinkBox, which counts
        // damaged records in `notes`. A page run never links a box without a record to the nearest
        // box of its width.
        if (readChainRecord(box).kind != ChainRecordRead::Kind::None)
            RelinkBox(place, box, keepText, notes);
    };
    return runPages(place, pages, "Relinking", relinkRecorded, progress);
}

} // namespace threadix
