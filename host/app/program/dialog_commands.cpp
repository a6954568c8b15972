// Turning dialog commands into scripted-user actions, and reporting the dialogs a session met.
#include "host/app/program/dialog_commands.h"

namespace host::app {
namespace {

// Builds the host action for a command that addresses its item by number; toDialogAction adds a
// label when the command has one.
ui::DialogAction numberedAction(const DialogCommand& command)
{
    using Verb = DialogCommand::Verb;
    // The main flag picks between the dialog's own items and the front window's items for each
    // item-addressed verb.
    const ui::ItemScope scope = command.main ? ui::ItemScope::Dialog : ui::ItemScope::Front;
    switch (command.verb) {
    case Verb::Set:
        return ui::DialogAction::setText(command.item, command.text, scope);
    case Verb::Check:
        // Any nonzero value checks the item and zero unchecks it.
        return ui::DialogAction::check(command.item, command.value != 0, scope);
    case Verb::Choose:
        return ui::DialogAction::choose(command.item, command.value, scope, command.column);
    case Verb::Click:
        return ui::DialogAction::click(command.item, scope);
    case Verb::Focus:
        return ui::DialogAction::focus(command.item, scope);
    case Verb::Tab:
        // Tab takes only the value and no item or scope.
        return ui::DialogAction::tab(command.value);
    case Verb::Ok:
        return ui::DialogAction::ok();
    case Verb::Cancel:
        return ui::DialogAction::cancel();
    }
    // A verb outside the listed cases falls through to a Cancel.
    return ui::DialogAction::cancel();
}

} // namespace

ui::DialogAction toDialogAction(const DialogCommand& command)
{
    const ui::DialogAction action = numberedAction(command);
    // Without a label, the numbered action is used as it is; with one, the same action is returned
    // under that name.
    return command.label.empty() ? action : action.named(command.label);
}

std::string formatDialog(const ui::DialogRecord& dialog)
{
    std::string text;
    // One "kept open" line is written for each field the host refused, all of them before the line
    // with the dialog's outcome.
    for (const auto& field : dialog.refusedFields)
        text += "[dialog] \"" + dialog.title + "\" kept open: the host refused " + field + "\n";
    text += "[dialog] \"" + dialog.title + "\" -> " + ui::outcomeName(dialog.outcome) + "\n";
    for (const auto& problem : dialog.problems)
        text += "[dialog problem] " + problem + "\n";
    return text;
}

std::optional<std::string> dialogFailure(const ui::DialogRecord& dialog)
{
    if (dialog.problems.empty())
        return std::nullopt;
    // A dialog without a title is named by its window, as in "window 7"; a titled one by its
    // quoted title.
    const std::string what = dialog.title.empty() ? "window " + std::to_string(dialog.windowId) : "\"" + dialog.title + "\"";
    // The dialog's item listing is added on its own line, and only when there is one.
    const std::string items = dialog.items.empty() ? std::string() : "\n" + dialog.items;
    // Only the first problem is reported, and a dialog that came unexpected says so before it.
    if (dialog.unexpected)
        return "the dialog " + what + " was not expected: " + dialog.problems.front() + items;
    return "the dialog " + what + ": " + dialog.problems.front() + items;
}

} // namespace host::app
