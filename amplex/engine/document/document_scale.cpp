// Document scaling: the walk over the pages of the range, between the page set-up read before the
// items scale and the page size, masters and style sheets handled after them.
#include "amplex/engine/document/document_scale.h"

#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/host_command.h"
#include "amplex/engine/common/scale_page_range.h"
#include "amplex/engine/document/document_steps.h"
#include "amplex/engine/document/master_scale.h"
#include "amplex/engine/document/page_setup_scale.h"
#include "amplex/engine/document/page_walk.h"
#include "amplex/messages/scale_warning.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/calls/view.h"
#include "foundation/binding/host_failures.h"

namespace amplex {
namespace {

constexpr const char* kPageSetupUnread =
    "Amplex could not read the page set-up of the document, so it left the document as it was.";
constexpr const char* kScaleUnfinished =
    "Amplex could not finish scaling the document: the host refused a change. The document may be "
    "partly scaled; close it without saving to keep the version last saved.";
constexpr const char* kPageUnselectable =
    "Amplex could not scale the document: a page holds more items than the application can select at once. "
    "Amplex left the document as it was.";

/// Every page of the range can be selected whole, as the walk will select it. Asked before the first change:
/// a page the walk could not select would leave the document scaled in part (its page size halved, its
/// items not), which no Undo takes back.
bool everyPageSelectable(PageRange range)
{
    const xt::WindowRef window = runWindow();
    const int32_t offset = documentRun().pageOffset();
    int32_t shown = 0;
    const bool knowsShown = xt::calls::GetWindowValue3563(window, &shown) == 0;
    bool selectable = true;
    for (int32_t page = range.first; page <= range.last && selectable; ++page) {
        if (xt::calls::DocumentOp868(window, page + offset) == 0)
            selectable = runHostCommand(CommandSelectAllOnPage);
    }
    xt::calls::SetCurrentBox(0);
    if (knowsShown)
        xt::calls::DocumentOp868(window, shown);
    return selectable;
}

} // namespace

void ScaleDocument()
{
    xt::calls::GetDocumentValue464();
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    DocumentRun& run = documentRun();
    run.setDocumentRef(xt::calls::GetDocumentRef(id));
    xt::calls::SetCurrentTool(0);
    if (refusedOnMasterPage())
        return;
    if (!everyPageSelectable(pagesToScale())) {
        ShowScaleWarning(kPageUnselectable);
        return;
    }
    const foundation::HostFailureWatch watch;
    xt::calls::UndoOp2958(1);
    const PageSetupPlan plan = readPageSetup();
    if (watch.failed()) {
        xt::calls::UndoOp2958(0);
        ShowScaleWarning(kPageSetupUnread);
        return;
    }
    enlargePages(plan);
    const xt::WindowRef window = runWindow();
    if (scalesWholeDocument())
        foundation::reportHostResult(xt::calls::LayoutWindowOp3544(window, 0));
    xt::calls::XgdOp674(window);
    int32_t currentPage = 1;
    xt::calls::GetWindowValue3563(window, &currentPage);

    const PageRange range = pagesToScale();
    const int32_t offset = run.pageOffset();
    setScaledPages({static_cast<int16_t>(range.first + offset), static_cast<int16_t>(range.last + offset)});
    for (int32_t page = range.first; page <= range.last; ++page)
        scalePage(page);
    xt::calls::SetCurrentTool(0);
    scaleGuidesAndGrid(range, plan);
    if (scalesWholeDocument())
        scaleMasterPages();
    scaleStyleSheetsWhenAsked();
    finishPageSize(plan, currentPage);

    xt::calls::DocumentOp459(run.documentRef(), 1);
    xt::calls::SetCurrentBox(0);
    if (scalesWholeDocument())
        xt::calls::DocumentOp870(run.documentRef(), currentPage);
    xt::calls::SetCursorKind(0);
    xt::calls::UndoOp2958(0);
    if (watch.failed())
        ShowScaleWarning(kScaleUnfinished);
}

} // namespace amplex
