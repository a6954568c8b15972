// The probe's table of Amplex's document engines (see docscale_probe_api.h).
#include "amplex/engine/common/after_scale.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/document/document_scale.h"
#include "amplex/engine/document/guide_scale.h"
#include "amplex/engine/document/step_repeat.h"
#include "amplex/tests/probe/docscale_probe_api.h"
#include "amplex/undo/undo_list.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/plugin/skeleton.h"

namespace amplex::probe {
namespace {

// Reads the current box and, when there is one and ItemOp224 returns 0 for it, stores the four
// values it filled in as the engine state's selection bounds. Otherwise the state keeps whatever
// bounds it held before.
void measureSelection()
{
    // The value stays 0 when GetCurrentBox reports no box, and the test below then skips the
    // measure.
    int32_t item = 0;
    xt::calls::GetCurrentBox(&item);
    xt::Fixed bounds[4] = {};
    // Bounds are stored only when both conditions hold. A zero item or a nonzero result leaves the
    // engine state untouched.
    if (item != 0 && xt::calls::ItemOp224(item, bounds, 0, 0) == 0)
        engineState().setSelectionBounds({bounds[0], bounds[1], bounds[2], bounds[3]});
}

// Points the shared document run at the document that is current right now, so the guide and
// after-scale steps work on it.
void setDocumentOfRun()
{
    // The id starts at -1 and reaches GetDocumentRef unchanged if GetCurrentDocument does not
    // write it.
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    documentRun().setDocumentRef(xt::calls::GetDocumentRef(id));
}

} // namespace
} // namespace amplex::probe

// Exported with C linkage so a test can find the table by name. The setters all act on the one
// shared documentRun(), so a test sets the page range, offset, master page, fit and repeat count
// before it calls scaleDocument or stepAndRepeat.
extern "C" XT_PLUGIN_EXPORT const amplex::probe::DocScaleProbeApi XTAmplexDocScaleProbe{
    .currentSettings = [] { return &amplex::currentSettings(); },
    .setPageRange = [](int32_t first, int32_t last) { amplex::documentRun().setPageRange({first, last}); },
    .setPageOffset = [](int16_t offset) { amplex::documentRun().setPageOffset(offset); },
    .setOnMasterPage = [](bool on) { amplex::documentRun().setOnMasterPage(on); },
    .setFitTo = [](bool on, bool paperSize) { amplex::documentRun().setFitTo(on, paperSize); },
    .setRepeatCount = [](xt::Fixed count) { amplex::documentRun().setRepeatCount(count); },
    .measureSelection = &amplex::probe::measureSelection,
    .scaleDocument = &amplex::ScaleDocument,
    .stepAndRepeat = &amplex::StepAndRepeatScaled,
    .scaleGuides = [](int32_t page) {
        // The reference is set again on every call, so a test that switched documents between
        // calls still scales the current one.
        amplex::probe::setDocumentOfRun();
        amplex::ScaleGuides(page, 0);
    },
    .adjustAfterScale = [] {
        // Set again here for the same reason as in scaleGuides; this entry does not rely on an
        // earlier call to it.
        amplex::probe::setDocumentOfRun();
        amplex::AdjustDocumentAfterScale();
    },
    .undoEntryCount = [] { return static_cast<int32_t>(amplex::undoEntries().size()); },
    .origin = [] { return amplex::engineState().origin(); },
};
