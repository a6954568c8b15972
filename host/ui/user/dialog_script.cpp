// The queue of scripted dialog actions and the log of dialogs.
#include "host/ui/user/dialog_script.h"

namespace host::ui {
namespace {

// Builds dialog actions, queues them for the scripted user and keeps the log of dialogs. Every
// DialogAction factory fills the aggregate in member order (kind, item, text, value, scope),
// leaving column at -1 unless given and the label empty. Every DialogUser method of the same name
// only wraps one factory into queue, which also clears the gave-up mark. take hands actions out
// first in, first out. describe turns an action back into script words, and DialogLog collects
// records its callers fill through the reference add returns.
std::string itemWords(const DialogAction& action)
{
    // A label wins over the number: a named action shows its label in quotes, while item 12 shows
    // as 12.
    const std::string item = action.label.empty() ? std::to_string(action.item) : "\"" + action.label + "\"";
    // Dialog scope adds "main ", so a click on the dialog's item 3 reads "click main 3".
    return (action.scope == ItemScope::Dialog ? "main " : "") + item;
}

} // namespace

std::string describe(const DialogAction& action)
{
    switch (action.kind) {
    case DialogActionKind::SetText:
        return "set " + itemWords(action) + " \"" + action.text + "\"";
    case DialogActionKind::Check:
        return "check " + itemWords(action) + (action.value ? " on" : " off");
    case DialogActionKind::Choose:
        // A column is written only when set: row 2, column 1 of item 5 reads "choose 5 2 column
        // 1".
        return "choose " + itemWords(action) + " " + std::to_string(action.value)
            + (action.column >= 0 ? " column " + std::to_string(action.column) : std::string());
    case DialogActionKind::Click:
        return "click " + itemWords(action);
    case DialogActionKind::Focus:
        return "focus " + itemWords(action);
    case DialogActionKind::Tab:
        return "tab " + std::to_string(action.value);
    case DialogActionKind::Ok:
        return "ok";
    case DialogActionKind::Cancel:
        return "cancel";
    }
    // Reached only for a kind value outside the enum.
    return "?";
}

DialogAction DialogAction::named(std::string itemLabel) const
{
    // Keeps kind, value, scope and column, and swaps the number for the label, since a labelled
    // action has item 0.
    DialogAction action = *this;
    action.item = 0;
    action.label = std::move(itemLabel);
    return action;
}

DialogAction DialogAction::setText(int32_t item, std::string text, ItemScope scope)
{
    return {DialogActionKind::SetText, item, std::move(text), 0, scope};
}

DialogAction DialogAction::check(int32_t item, bool on, ItemScope scope)
{
    // On and off become 1 and 0 in value, which describe reads back as "on" and "off".
    return {DialogActionKind::Check, item, {}, on ? 1 : 0, scope};
}

DialogAction DialogAction::choose(int32_t item, int32_t row, ItemScope scope, int32_t column)
{
    // The row travels in value.
    return {DialogActionKind::Choose, item, {}, row, scope, column};
}

DialogAction DialogAction::click(int32_t item, ItemScope scope)
{
    return {DialogActionKind::Click, item, {}, 0, scope};
}

DialogAction DialogAction::focus(int32_t item, ItemScope scope)
{
    return {DialogActionKind::Focus, item, {}, 0, scope};
}

DialogAction DialogAction::tab(int32_t index)
{
    // The tab index travels in value; a tab action names no item.
    return {DialogActionKind::Tab, 0, {}, index, ItemScope::Dialog};
}

DialogAction DialogAction::ok()
{
    return {DialogActionKind::Ok, 0, {}, 0, ItemScope::Dialog};
}

DialogAction DialogAction::cancel()
{
    return {DialogActionKind::Cancel, 0, {}, 0, ItemScope::Dialog};
}

void DialogUser::setText(int32_t item, std::string text, ItemScope scope)
{
    queue(DialogAction::setText(item, std::move(text), scope));
}

void DialogUser::check(int32_t item, bool on, ItemScope scope)
{
    queue(DialogAction::check(item, on, scope));
}

void DialogUser::choose(int32_t item, int32_t row, ItemScope scope, int32_t column)
{
    queue(DialogAction::choose(item, row, scope, column));
}

void DialogUser::click(int32_t item, ItemScope scope)
{
    queue(DialogAction::click(item, scope));
}

void DialogUser::focus(int32_t item, ItemScope scope)
{
    queue(DialogAction::focus(item, scope));
}

void DialogUser::tab(int32_t index)
{
    queue(DialogAction::tab(index));
}

void DialogUser::ok()
{
    queue(DialogAction::ok());
}

void DialogUser::cancel()
{
    queue(DialogAction::cancel());
}

std::optional<DialogAction> DialogUser::take()
{
    // An empty queue yields nothing and leaves the gave-up mark as it is.
    if (m_actions.empty())
        return std::nullopt;
    DialogAction action = std::move(m_actions.front());
    m_actions.pop_front();
    return action;
}

DialogRecord& DialogLog::add(int32_t windowId)
{
    // The returned reference stays valid only until the next add, since the vector may reallocate.
    DialogRecord& record = m_entries.emplace_back();
    record.windowId = windowId;
    return record;
}

size_t DialogLog::troubledCount() const
{
    size_t count = 0;
    for (const auto& entry : m_entries)
        count += entry.unexpected || !entry.problems.empty() ? 1 : 0;
    return count;
}

const char* outcomeName(DialogOutcome outcome)
{
    switch (outcome) {
    case DialogOutcome::Ok:
        return "OK";
    case DialogOutcome::Cancelled:
        // Named after the button, as a script writes it.
        return "Cancel";
    case DialogOutcome::Closed:
        return "closed";
    case DialogOutcome::Failed:
        return "failed";
    }
    return "?";
}

} // namespace host::ui
