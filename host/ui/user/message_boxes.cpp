// Message boxes answered by the scripted user, and their log.
#include "host/ui/user/message_boxes.h"

#include <algorithm>

#include "win32/case_fold.h"
#include "win32/standin.h"

namespace host::ui {
namespace {

// Lets the scripted user answer message boxes from a queue, by button value or by word.
// kButtonNames is the one table that both parseButton and buttonName search. MessageBoxLog::show
// gets a box's buttons and default from its Windows style through the win32 helpers, takes the
// queued answer only when the box has that button, and logs the box either way, returning the
// answer or, when unanswered, the default.
struct ButtonName {
    Button button;
    std::string_view name;
};

constexpr ButtonName kButtonNames[] = {
    {Button::Ok, "OK"},
    {Button::Cancel, "Cancel"},
    {Button::Abort, "Abort"},
    {Button::Retry, "Retry"},
    {Button::Ignore, "Ignore"},
    {Button::Yes, "Yes"},
    {Button::No, "No"},
};

} // namespace

std::optional<Button> parseButton(std::string_view word)
{
    // Matched ignoring case, so "yes" and "YES" both give Yes.
    for (const auto& entry : kButtonNames) {
        if (win32::sameIgnoringCase(entry.name, word))
            return entry.button;
    }
    return std::nullopt;
}

std::string_view buttonName(Button button)
{
    for (const auto& entry : kButtonNames) {
        if (entry.button == button)
            return entry.name;
    }
    return "?";
}

bool ScriptedUser::answer(std::string_view word)
{
    auto button = parseButton(word);
    if (!button)
        return false;
    // An unknown word returns false before anything is queued.
    answer(*button);
    return true;
}

std::optional<Button> ScriptedUser::takeAnswerFor(const std::vector<Button>& buttons)
{
    // Only the front answer is tried: with Yes queued, an OK-only box gets nothing and Yes waits
    // for the next box.
    if (m_answers.empty() || std::find(buttons.begin(), buttons.end(), m_answers.front()) == buttons.end())
        return std::nullopt;
    const Button answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

std::vector<Button> buttonsOf(uint32_t style)
{
    std::vector<Button> buttons;
    for (int id : win32::messageBoxButtons(style))
        buttons.push_back(static_cast<Button>(id));
    return buttons;
}

Button defaultButtonOf(uint32_t style)
{
    return static_cast<Button>(win32::defaultMessageBoxAnswer(style));
}

int32_t MessageBoxLog::show(ScriptedUser& user, std::string text, std::string caption, uint32_t style)
{
    // The record starts on the default button and unanswered, so a box that no answer fits returns
    // its default.
    MessageBoxRecord record{std::move(text), std::move(caption), style, defaultButtonOf(style), false};
    if (auto answer = user.takeAnswerFor(buttonsOf(style))) {
        record.answer = *answer;
        record.answered = true;
    }
    m_entries.push_back(std::move(record));
    // Read from the stored entry, since record has been moved from.
    return static_cast<int32_t>(m_entries.back().answer);
}

size_t MessageBoxLog::unansweredCount() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](const auto& entry) { return !entry.answered; }));
}

} // namespace host::ui
