// Copying the selected box.
#include "twinnel/engine/copy/clone_selection.h"

#include <algorithm>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "twinnel/engine/undo/clone_undo.h"
#include "xtapi/tools.h"

namespace twinnel {
namespace {

// Passed unchanged as one of PageOp2213's placement arguments when pages are added.
constexpr int32_t kPagesAfter = 8;

// Makes the source layout current again and reselects the run's box there, but only when that
// switch succeeds.
void makeSourceCurrent(const CloneRun& run)
{
    if (makeCurrent(run.source.id))
        xt::calls::SetCurrentBox(run.box);
}

} // namespace

bool addPagesAtEnd(xt::DocumentRef layout, int32_t count)
{
    // A zero or negative count means the layout already has enough pages, so nothing is added and
    // the call succeeds.
    if (count <= 0)
        return true;
    const int32_t before = pageCountOf(layout);
    if (xt::calls::PageOp2213(layout, before, count, kPagesAfter, 0, 1) != 0)
        return false;
    // New pages follow the old last page, so a 5-page layout given 3 notes pages 6 to 8 for undo.
    cloneUndo().notePages(layout, before + 1, count);
    return true;
}

bool CloneSelection(const CloneRun& run, const Target& target)
{
    const int32_t copies = std::max(run.settings.copies, 1);
    // Copies land on consecutive pages from toPage: toPage 4 with 3 copies needs pages up to 6.
    const int32_t lastPage = run.settings.toPage - 1 + copies;
    if (!makeCurrent(target.layout.id))
        return false;
    if (!addPagesAtEnd(target.layout.ref, lastPage - pageCountOf(target.layout.ref))) {
        // The source is put back in front even on failure.
        makeSourceCurrent(run);
        return false;
    }
    xt::calls::SetCurrentTool(xt::kItemTool);
    for (int32_t k = 0; k < copies; ++k) {
        // A refused copy is skipped and the rest still run, so the call still returns true.
        if (xt::calls::XsqOp1307(run.source.ref, run.box, target.layout.ref, run.settings.toPage + k) != 0)
            continue;
        // The host selects the copy it made; a new layout goes aside whole, copies and all.
        int32_t copy = 0;
        if (!target.isNew && xt::calls::GetCurrentBox(&copy) == 0)
            cloneUndo().noteItem(target.layout.ref, copy);
    }
    xt::calls::StoryMode1375(1);
    makeSourceCurrent(run);
    return true;
}

} // namespace twinnel
