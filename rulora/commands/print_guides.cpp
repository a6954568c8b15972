// Print Guides: the rules made, the page printed, and the rules of each job taken off once it is over.
#include "rulora/commands/print_guides.h"

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/printing.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/commands/command_scope.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/print_guides_options.h"
#include "rulora/ui/print_guides_dialog.h"

namespace rulora {
namespace {

constexpr size_t kPrintBufferSize = 256;

/// Prints the current document as it stands, its rules in place.
void printDocument()
{
    char buffer[kPrintBufferSize] = {};
    xt::calls::XpsOp2244(documentRef(), buffer);
    xt::calls::XpsOp2247(buffer);
    xt::calls::XpsOp3409(documentRef());
}

/// Whether no job prints any more (printed, cancelled, or none started).
bool printingIsOver()
{
    int16_t over = 0;
    xt::calls::XpsOp1133(&over);
    return over != 0;
}

/// The rules, and the print unless "Convert grid/guides to rules" was pressed.
void ConvertGuidesToRules(bool convertOnly)
{
    const CommandScope scope;
    PrintRules made = makePrintRules(printGuidesOptions());
    if (!convertOnly) {
        // The rules are this job's until it is over, whatever jobs are started before then.
        waitingPrintRules().push_back(std::move(made));
        printDocument();
    }
    int16_t page = 0;
    GetCurrentPage(&page);
    NotifyDocumentChanged(page);
}

} // namespace

std::vector<PrintRules>& waitingPrintRules()
{
    static std::vector<PrintRules> jobs;
    return jobs;
}

void PrintGuidesCommand()
{
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    ui::PrintGuidesDialog& dialog = ui::printGuidesDialog();
    if (!foundation::dialog::runModalDialog(PrintGuidesWindow) || dialog.cancelled)
        return;
    ConvertGuidesToRules(dialog.convertOnly);
}

void DeletePrintRules()
{
    std::vector<PrintRules>& jobs = waitingPrintRules();
    if (jobs.empty())
        return;
    const RefusalNotice notice;
    const auto over = static_cast<ptrdiff_t>(printingIsOver() ? jobs.size() : 1);
    const std::vector<PrintRules> ended(jobs.begin(), jobs.begin() + over);
    jobs.erase(jobs.begin(), jobs.begin() + over);
    for (const PrintRules& job : ended)
        deletePrintRules(job);
}

} // namespace rulora
