// The two menu commands: the greek item (greek, ungreek or fill) and the settings item.
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/host_failures.h"
#include "foundation/plugin/start_up.h"
#include "foundation/text/text_helpers.h"
#include "mockum/engine/common/box_text.h"
#include "mockum/engine/common/current_box.h"
#include "mockum/engine/common/host_failures.h"
#include "mockum/engine/fill/placeholder_fill.h"
#include "mockum/engine/greek/greek_scopes.h"
#include "mockum/resources/mockum_id.h"
#include "mockum/settings/greek_settings.h"
#include "mockum/startup/handlers.h"
#include "mockum/startup/menus.h"
#include "mockum/ui/settings_dialog.h"
#include "xtapi/messages.h"
#include "xtapi/page_records.h"
#include "win32/windows.h"
#include "xtapi/tools.h"

namespace mockum {
namespace {

/// Tells the user that part of the command could not be done, when `watch` saw a failure.
void reportFailures(const HostFailureWatch& watch)
{
    if (watch.failed())
        foundation::WarningBox("Mockum could not change all of the text: the application refused a step. "
                               "Undo puts the text back as it was.");
}

/// What the user reads when a fill does not happen; null for Filled.
const char* fillRefusalText(FillOutcome outcome)
{
    switch (outcome) {
    case FillOutcome::Filled:
        return nullptr;
    case FillOutcome::NotAnEmptyTextBox:
        return "Mockum fills only an empty text box.";
    case FillOutcome::Locked:
        return "The text box is locked, so Mockum left it empty.";
    case FillOutcome::MissingText:
        return "Mockum's placeholder text is missing from its resources, so the box was left empty.";
    case FillOutcome::AlreadyOverflowing:
        return "The text box cannot show any text, so Mockum left it empty.";
    case FillOutcome::NoLineFits:
        return "Not one line of placeholder text fits in the text box, so Mockum left it empty.";
    case FillOutcome::Failed:
        return "Mockum could not fill the text box: the application refused a step.";
    }
    return nullptr;
}

bool holdsSelectedText(int32_t box)
{
    const std::optional<BoxText> text = boxText(box);
    return text && text->selectionEnd > text->selectionStart;
}

/// Runs `greek` inside one undo step and tells the user when the host refused part of it.
template <class Greek>
void inUndoStep(Greek greek)
{
    const HostFailureWatch watch;
    xt::calls::UndoOp2953(kUndoKindText, 0);
    greek();
    xt::calls::UndoOp2954();
    reportFailures(watch);
}

void runGreekItem(bool documentOpen)
{
    if (!documentOpen)
        return;
    GreekSettings& settings = greekSettings();
    const int32_t box = takeCurrentBox();
    settings.selectionScopesOffered = box != 0;
    if (box == 0)
        return;
    // An empty text box is filled whatever the tool, since that is what the item's label offers.
    if (IsEmptyTextBox(box)) {
        if (const char* refusal = fillRefusalText(FillPlaceholderText(box, foundation::ownResourceFile())))
            foundation::WarningBox(refusal);
        return;
    }
    const int32_t tool = xt::calls::GetCurrentTool();
    if (tool < 0) {
        // Which words to greek depends on the tool; without it, nothing is greeked and the user hears why.
        const HostFailureWatch watch;
        noteHostFailure();
        reportFailures(watch);
        return;
    }
    if (tool != xt::kContentTool) {
        inUndoStep([&] { GreekItem(settings); });
        return;
    }
    // With the content tool the words are those of the text selection: with only the insertion point in the
    // box (as a text-linking command may leave it), or a box that shows no text, there is nothing to greek,
    // and a command that did nothing at all is heard.
    if (!holdsSelectedText(box)) {
        MessageBeep(0);
        return;
    }
    inUndoStep([&] { GreekSelection(settings); });
}

int32_t pageCountOf(int16_t document)
{
    xt::PageInfo info{};
    if (document < 0 || xt::calls::GetPageInfo(xt::calls::GetDocumentRef(document), &info) != 0)
        return 0;
    return info.pageCount;
}

void greekInScope(const GreekSettings& settings)
{
    switch (settings.scope) {
    case GreekScope::Selection: {
        const int32_t tool = xt::calls::GetCurrentTool();
        if (tool < 0) {
            noteHostFailure();
            break;
        }
        if (tool == xt::kContentTool) {
            GreekSelection(settings);
        } else {
            takeCurrentBox();
            GreekItem(settings);
        }
        break;
    }
    case GreekScope::EntireItem:
        GreekEntireItems(settings);
        break;
    case GreekScope::PageRange:
        GreekPageRange(settings);
        break;
    }
}

void runSettings(int16_t document)
{
    GreekSettings& settings = greekSettings();
    settings.selectionScopesOffered = document >= 0 && takeCurrentBox() != 0;
    if (!runSettingsDialog(settings, pageCountOf(document)) || document < 0)
        return;
    inUndoStep([&] { greekInScope(settings); });
}

} // namespace

int32_t OnMenuCommand(void* block)
{
    const uint16_t item = static_cast<const xt::MenuCommandBlock*>(block)->itemId;
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    const MockumMenus& menus = mockumMenus();
    if (item == 0)
        return 0;
    if (item == menus.greekItem)
        runGreekItem(document >= 0);
    else if (item == menus.settingsItem)
        runSettings(document);
    return 0;
}

} // namespace mockum
