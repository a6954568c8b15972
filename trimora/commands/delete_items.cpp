// "Delete Trimora Items": every mark, every guide of Trimora's six kinds and the "Trimora" layer of the
// current document, whichever session made them; nothing of the user's.
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/text_helpers.h"
#include "trimora/bookkeeping/mark_tags.h"
#include "trimora/commands/not_undoable.h"
#include "trimora/commands/trimora_commands.h"
#include "trimora/engine/trimora_layer.h"
#include "trimora/settings/trimora_state.h"
#include "xtapi/components.h"
#include "xtapi/page_records.h"

namespace trimora {
namespace {

bool isAnyMarkItem(int32_t item, const MarkFilter& filter)
{
    return isPageMarkItem(item, filter) || isBoxMarkItem(item, filter);
}

/// The "Trimora" layer by its name in this document, not one a run in another document found; 0 when
/// it has none.
int32_t trimoraLayer(xt::DocumentRef document)
{
    const int32_t layer = findTrimoraLayer(document);
    return layer == xt::kDefaultLayerId ? 0 : layer;
}

/// What is still on the layer (a user's item moved there) goes to the default layer rather than with it.
void removeTrimoraLayer(xt::DocumentRef document)
{
    if (const int32_t layer = trimoraLayer(document))
        foundation::watched(xt::calls::DeleteLayerOp(document, layer, xt::kDefaultLayerId));
}

/// Whether the document holds a mark, a guide of Trimora's kinds or its layer: a deletion that would
/// find nothing leaves the Undo offered before on offer.
bool holdsAnythingOfTrimoras(xt::DocumentRef document, int16_t pages)
{
    for (int32_t page = 1; page <= pages; ++page) {
        if (holdsMarkItem(document, page, MarkFilter{page, {}}, &isAnyMarkItem)
            || holdsGuide(document, page, xt::kGuideSpreadSet, &IsOwnGuideKind)
            || holdsGuide(document, page, xt::kGuidePageSet, &IsOwnGuideKind))
            return true;
    }
    return trimoraLayer(document) != 0;
}

} // namespace

void DeleteMarkItems()
{
    const xt::DocumentRef document = state().document;
    if (document == 0)
        return;
    foundation::HostFailureWatch watch;
    const int16_t pages = xt::calls::GetCount1305(document);
    if (!holdsAnythingOfTrimoras(document, pages) && !watch.failed())
        return;
    {
        NotUndoable bracket;
        for (int32_t page = 1; page <= pages; ++page) {
            deleteMarkItems(document, page, MarkFilter{page, {}}, &isAnyMarkItem);
            removeGuides(document, page, xt::kGuideSpreadSet, &IsOwnGuideKind);
            removeGuides(document, page, xt::kGuidePageSet, &IsOwnGuideKind);
        }
        removeTrimoraLayer(document);
    }
    if (watch.failed())
        foundation::WarningBox(kDeleteRefused);
}

} // namespace trimora
