// The `dialog` and `palette` script commands: a verb, an item by its number or label and what the action needs.
#include "host/app/script/dialog_command_parser.h"

#include <charconv>

#include "host/app/script/script_words.h"

namespace host::app {
namespace {

using Verb = DialogCommand::Verb;
using Parsed = std::variant<DialogCommand, std::string>;

// One row of the verb table: the script word, the verb it yields, whether an ITEM follows, and the
// usage text that refuse quotes back.
struct VerbSyntax {
    std::string_view word;
    Verb verb;
    bool takesItem;
    const char* usage;
};

// parse searches this table for an exact match of the first word. Both set and type give
// Verb::Set. A new verb that takes more than an item also needs a case in readRest, and the
// message in parse lists the words by hand.
constexpr VerbSyntax kVerbs[] = {
    {"set", Verb::Set, true, "set [main] ITEM \"TEXT\""},
    {"type", Verb::Set, true, "type [main] ITEM \"TEXT\""},
    {"check", Verb::Check, true, "check [main] ITEM on|off"},
    {"choose", Verb::Choose, true, "choose [main] ITEM ROW [column COLUMN]"},
    {"click", Verb::Click, true, "click [main] ITEM"},
    {"focus", Verb::Focus, true, "focus [main] ITEM"},
    {"tab", Verb::Tab, false, "tab INDEX"},
    {"ok", Verb::Ok, false, "ok"},
    {"cancel", Verb::Cancel, false, "cancel"},
};

// Accepts only a whole word that is a decimal int: "12" gives 12, while "12a", "" or a value
// beyond int give nullopt. A leading minus is accepted, so callers that need a count check for
// negatives themselves.
std::optional<int> number(std::string_view word)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty())
        return std::nullopt;
    return value;
}

/// The item a verb acts on: a number, or a label in double quotes ("Rows:") or of one word (OK); false when
/// neither stands there.
bool readItem(DialogCommand& command, std::string_view& rest)
{
    // Unquoted item: a word that reads as a number becomes the item, and any other non-empty word
    // becomes the label, so OK gives item 0 and label "OK". An empty word refuses.
    if (rest.empty() || rest.front() != '"') {
        const std::string_view word = nextWord(rest);
        const auto item = number(word);
        command.item = item.value_or(0);
        if (!item)
            command.label = word;
        return !word.empty();
    }
    // Quoted item: the label runs to the next double quote, so it cannot hold one itself. An
    // unclosed quote or an empty label ("") refuses.
    const size_t close = rest.find('"', 1);
    if (close == std::string_view::npos || close == 1)
        return false;
    // The closing quote must end the arguments or be followed by a blank, so "Rows:"4 is refused.
    if (close + 1 < rest.size() && rest[close + 1] != ' ' && rest[close + 1] != '\t')
        return false;
    command.label = rest.substr(1, close - 1);
    rest = trimBlanks(rest.substr(close + 1));
    return true;
}

/// A text in double quotes is taken without them; any other text as it stands.
std::optional<std::string> quotedText(std::string_view text)
{
    // An unquoted text is kept whole, blanks included, and an empty text gives nullopt. A text
    // opening with a quote must also close with one: "50%" in quotes gives 50%, while a quote left
    // open, or a lone quote, refuses.
    if (text.empty() || text.front() != '"')
        return text.empty() ? std::nullopt : std::optional<std::string>(text);
    if (text.size() < 2 || text.back() != '"')
        return std::nullopt;
    return std::string(text.substr(1, text.size() - 2));
}

/// What follows the item: the text, the state, the row; false when it does not fit the verb.
bool readRest(DialogCommand& command, std::string_view rest)
{
    switch (command.verb) {
    case Verb::Set: {
        auto text = quotedText(rest);
        command.text = text.value_or("");
        return text.has_value();
    }
    case Verb::Check:
        // value is filled before the check. Any word but on or off refuses the whole line.
        command.value = rest == "on" ? 1 : 0;
        return rest == "on" || rest == "off";
    case Verb::Choose: {
        // ROW must be a non-negative number. It may be followed only by the pair column COLUMN: "3
        // column 2" gives value 3 and column 2, while "3 column" refuses.
        const auto row = number(nextWord(rest));
        command.value = row.value_or(0);
        if (!row || *row < 0)
            return false;
        if (rest.empty())
            return true;
        if (nextWord(rest) != "column")
            return false;
        const auto column = number(nextWord(rest));
        command.column = column.value_or(-1);
        return column && *column >= 0 && rest.empty();
    }
    // click, focus, ok and cancel take nothing after the item.
    default:
        return rest.empty();
    }
}

// The caller's command name goes in twice, so a palette error reads palette: expected "palette
// click [main] ITEM".
Parsed refuse(const VerbSyntax& syntax, const char* command)
{
    return std::string(command) + ": expected \"" + command + " " + syntax.usage + "\""
        + (syntax.takesItem ? ", ITEM a number or a label in double quotes" : "");
}

Parsed parseVerb(const VerbSyntax& syntax, std::string_view rest, const char* command)
{
    DialogCommand parsed;
    parsed.verb = syntax.verb;
    // tab is handled before the takesItem test because its row has no item, yet it still needs an
    // index of 0 or more.
    if (syntax.verb == Verb::Tab) {
        const auto index = number(rest);
        if (!index || *index < 0)
            return refuse(syntax, command);
        parsed.value = *index;
        return parsed;
    }
    if (!syntax.takesItem)
        return rest.empty() ? Parsed(parsed) : refuse(syntax, command);
    rest = trimBlanks(rest);
    // main counts only as a first word followed by a blank, so a one-word label such as mainbox is
    // not taken for it.
    if (rest.starts_with("main ") || rest.starts_with("main\t")) {
        parsed.main = true;
        nextWord(rest);
    }
    // readItem takes the item off rest first, and readRest sees only what remains.
    if (!readItem(parsed, rest) || !readRest(parsed, rest))
        return refuse(syntax, command);
    return parsed;
}

Parsed parse(std::string_view arguments, const char* command)
{
    std::string_view rest = arguments;
    const std::string_view verb = nextWord(rest);
    for (const auto& syntax : kVerbs) {
        if (syntax.word == verb)
            return parseVerb(syntax, rest, command);
    }
    return std::string(command) + ": unknown action \"" + std::string(verb)
        + "\" (expected set, type, check, choose, click, focus, tab, ok or cancel)";
}

} // namespace

std::variant<DialogCommand, std::string> parseDialogCommand(std::string_view arguments)
{
    return parse(arguments, "dialog");
}

std::variant<PaletteCommand, std::string> parsePaletteCommand(std::string_view arguments)
{
    auto parsed = parse(arguments, "palette");
    if (auto* why = std::get_if<std::string>(&parsed))
        return *why;
    const DialogCommand& command = std::get<DialogCommand>(parsed);
    // Only the four item verbs without main act on a palette. focus, tab, ok and cancel parse as
    // dialog actions and are refused only here.
    const bool itemAction = command.verb == Verb::Set || command.verb == Verb::Check || command.verb == Verb::Choose
        || command.verb == Verb::Click;
    if (!itemAction || command.main)
        return std::string("palette: only set, type, check, choose and click act on a palette's items");
    return PaletteCommand{command};
}

} // namespace host::app
