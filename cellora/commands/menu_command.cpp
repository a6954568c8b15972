// "Cellora...": the analysis, the main dialog (and the new-table dialog it may lead to), then the
// conversion with the window's drawing held back.
#include "cellora/commands/table_roads.h"
#include "cellora/engine/analysis.h"
#include "cellora/engine/table_box/table_box.h"
#include "cellora/resources/cellora_id.h"
#include "cellora/resources/strings.h"
#include "cellora/resources/window_ids.h"
#include "cellora/settings/dialog_outcome.h"
#include "cellora/settings/working_columns.h"
#include "cellora/startup/handlers.h"
#include "cellora/startup/menus.h"
#include "cellora/ui/pages.h"
#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/calls/toolbox.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "foundation/binding/undo_step.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"
#include "xtapi/messages.h"
#include "xtapi/tools.h"

namespace cellora {
namespace {

using namespace xt::calls;

void refreshDocumentWindow()
{
    int16_t id = -1;
    GetCurrentDocument(&id);
    if (id < 0)
        return;
    const xt::DocumentRef document = GetDocumentRef(id);
    xt::WindowRef window = 0;
    GetDocumentWindow(document, &window);
    int32_t value = 0;
    GetWindowValue3563(window, &value);
    HostResult3184(value);
    DocumentOp870(document, value);
}

/// Tells the user, as the command ends, when the host refused a call on the way: the analysis, the
/// dialog's items or the conversion may then have done other than asked.
class RefusalNotice {
public:
    ~RefusalNotice()
    {
        if (m_watch.failed())
            foundation::WarningBox(kHostRefused);
    }

private:
    foundation::HostFailureWatch m_watch;
};

/// Holds the document window's drawing back while a conversion runs.
class SuspendedRedraw {
public:
    SuspendedRedraw()
    {
        auto* window = static_cast<HWND>(ToolboxOp2792(GetDocumentValue464()));
        UpdateWindow(window);
        LockWindowUpdate(window);
    }
    ~SuspendedRedraw() { LockWindowUpdate(nullptr); }
    SuspendedRedraw(const SuspendedRedraw&) = delete;
    SuspendedRedraw& operator=(const SuspendedRedraw&) = delete;
};

bool currentIsTextBox(int32_t box)
{
    return box != 0 && IsTextBox(box) > 0;
}

/// The boxes that hold the selection's start and end, when they are not `box` itself.
struct SelectionEnds {
    int32_t first = 0;
    int32_t last = 0;
};

SelectionEnds selectionEnds(int32_t box)
{
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    if (GetBoxTextInfo(box, &story, &start, &end, nullptr) != 0)
        return {box, box};
    const int32_t first = TextOp687(box, start, 1);
    const int32_t last = TextOp687(box, end > start ? end - 1 : end, 1);
    return {first > 0 ? first : box, last > 0 ? last : box};
}

/// The new table is one step of Edit > Undo: the host keeps the items it makes with their text.
void runNewTable(int32_t box)
{
    const foundation::UndoStep step(foundation::UndoKeeps::Items);
    MakeNewTable(box);
}

void runConversion(int32_t box)
{
    // One step of Edit > Undo for the whole conversion, the lines, boxes, groups and tables it makes
    // with the text it changes; a refusal part way is undone with the rest.
    const foundation::UndoStep step(foundation::UndoKeeps::Items);
    if (GetCurrentTool() != xt::kContentTool) {
        foundation::WarningBox(kSelectTextFirst);
        return;
    }
    const SelectionEnds ends = selectionEnds(box);
    if (ends.first != ends.last) {
        ConvertLinkedChain(ends.last, ends.first);
        return;
    }
    ConvertSelection(box);
}

} // namespace

int32_t OnMenuCommand(void* block)
{
    if (static_cast<xt::MenuCommandBlock*>(block)->itemId != celloraItemId() || celloraItemId() == 0)
        return 0;
    const RefusalNotice notice;
    DialogOutcome& state = dialogOutcome();
    state.dialogCancelled = false;
    state.newTableRequested = false;
    workingColumns().mode = ColumnsAuto;
    forgetAnalysis();
    offerAnalysisToTheDialog();
    int32_t box = 0;
    GetCurrentBox(&box);
    // Only a text box has a selection to measure.
    if (currentIsTextBox(box))
        AnalyseSelection();
    if (!foundation::dialog::runModalDialog(MainDialogWindow))
        return 0;
    if (ui::closingForNewTable() && !state.dialogCancelled)
        foundation::dialog::runModalDialog(NewTableWindow);
    ui::closingForNewTable() = false;
    if (state.dialogCancelled) {
        refreshDocumentWindow();
        return 0;
    }
    GetCurrentBox(&box);
    resetTableBoxCancel();
    if (!currentIsTextBox(box)) {
        refreshDocumentWindow();
        return 0;
    }
    SuspendedRedraw suspended;
    if (state.newTableRequested)
        runNewTable(box);
    else
        runConversion(box);
    return 0;
}

} // namespace cellora
