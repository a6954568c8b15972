// The script commands for what a user does in the layout window: choosing items, text, pages,
// layouts and tools, and clicking.
#include "host/app/script/script_user_parser.h"

#include <cstdint>

#include "host/app/script/script_words.h"

namespace host::app {
namespace {

// The tokens still begin with "all", so one token is the bare form and three tokens are "all page
// N"; the page number goes into the command as an optional, left empty for the bare form.
ParsedCommand selectAll(const std::vector<std::string>& tokens)
{
    if (tokens.size() == 1)
        return SelectAllCommand{};
    if (tokens.size() != 3 || tokens[1] != "page")
        return std::string("select: expected \"select all\" or \"select all page N\"");
    const auto number = pageCount(tokens[2]);
    if (!number)
        return "select: the page must be a whole number from 1 to 2000, not " + inQuotes(tokens[2]);
    return SelectAllCommand{number};
}

// The tokens run "text", ITEM, FROM, TO, so "select text 12 0 5" gives item "12" and characters 0
// to 5. Equal offsets pass, since only FROM above TO is refused.
ParsedCommand selectText(const std::vector<std::string>& tokens)
{
    if (tokens.size() != 4)
        return std::string("select text: expected an item and two character offsets, like \"select text 12 0 5\"");
    const auto from = wholeNumber(tokens[2], 0, INT32_MAX);
    const auto to = wholeNumber(tokens[3], 0, INT32_MAX);
    // Both offsets are shown in one message, so a script writer sees the pair as typed even when
    // only one of them is wrong.
    if (!from || !to)
        return "select text: the offsets must be whole numbers from 0, not " + inQuotes(tokens[2] + " " + tokens[3]);
    if (*from > *to)
        return "select text: the first offset (" + tokens[2] + ") lies after the second (" + tokens[3] + ")";
    return SelectTextCommand{tokens[1], *from, *to};
}

// The tokens run "page", N, so "select page 2" is exactly two tokens; a third token is refused
// rather than ignored.
ParsedCommand selectPage(const std::vector<std::string>& tokens)
{
    if (tokens.size() != 2)
        return std::string("select page: expected a page number, like \"select page 2\"");
    const auto number = pageCount(tokens[1]);
    if (!number)
        return "select page: the page must be a whole number from 1 to 2000, not " + inQuotes(tokens[1]);
    return SelectPageCommand{*number};
}

} // namespace

// Words are split with quotes honoured, so `select 12 "Title box"` names two items, and the
// keywords are only looked for in the first word.
ParsedCommand parseSelectCommand(std::string_view arguments)
{
    const auto tokens = quotedWords(arguments);
    if (!tokens)
        return std::string("select: a quoted item name is not closed");
    if (tokens->empty())
        return std::string("select: expected \"all\", \"text\", \"page\" or the items to select");
    const std::string& first = tokens->front();
    // A quoted "all", "text" or "page" is an item's name, so the words are told apart before quotes go.
    const bool keyword = !trimBlanks(arguments).starts_with('"');
    // For example `select "all"` starts with a quote, so `keyword` is false and the line selects
    // the item named all.
    if (keyword && first == "all")
        return selectAll(*tokens);
    if (keyword && first == "text")
        return selectText(*tokens);
    if (keyword && first == "page")
        return selectPage(*tokens);
    // Unquoted words are never empty, so an empty name can only come from a pair of double quotes
    // with nothing between them.
    for (const std::string& item : *tokens) {
        if (item.empty())
            return std::string("select: an item name is empty");
    }
    return SelectItemsCommand{*tokens};
}

// After "to" and the kind word, `rest` holds the whole remainder of the line, trimmed. "go to page
// 2 3" is refused because "2 3" as a whole is not a page number.
ParsedCommand parseGoCommand(std::string_view arguments)
{
    std::string_view rest = arguments;
    if (nextWord(rest) != "to")
        return std::string("go: expected \"go to page N\" or \"go to master NAME\"");
    const std::string_view what = nextWord(rest);
    if (what == "page") {
        const auto number = pageCount(rest);
        if (!number)
            return "go to page: the page must be a whole number from 1 to 2000, not " + inQuotes(rest);
        return GoToCommand{number, {}};
    }
    // The master's name is the rest of the line as it stands, blanks kept and quotes not removed,
    // so "go to master A-Master" names "A-Master".
    if (what == "master") {
        if (rest.empty())
            return std::string("go to master: the master's name is missing, like \"go to master A-Master\"");
        return GoToCommand{std::nullopt, std::string(rest)};
    }
    return std::string("go: expected \"go to page N\" or \"go to master NAME\"");
}

// The line is split at its first '>', so "Brochure > Layout 2" gives project "Brochure" and layout
// "Layout 2". A name holding '>' cannot be given, because a second '>' is refused.
ParsedCommand parseLayoutCommand(std::string_view arguments)
{
    const size_t arrow = arguments.find('>');
    if (arrow == std::string_view::npos) {
        if (arguments.empty())
            return std::string("layout: the layout's or project's name is missing");
        return LayoutCommand{{}, std::string(arguments)};
    }
    const std::string_view project = trimBlanks(arguments.substr(0, arrow));
    const std::string_view layout = trimBlanks(arguments.substr(arrow + 1));
    if (project.empty() || layout.empty() || layout.find('>') != std::string_view::npos)
        return std::string("layout: expected a layout's name, or a project and a layout like \"Brochure > Layout 2\"");
    return LayoutCommand{std::string(project), std::string(layout)};
}

// The whole rest of the line is the tool's name; whether such a tool exists is not checked here.
ParsedCommand parseToolCommand(std::string_view arguments)
{
    if (arguments.empty())
        return std::string("tool: the tool's name is missing (\"item\", \"content\" or a plug-in's tool)");
    return ToolCommand{std::string(arguments)};
}

// The comparison is exact, with no trimming of `arguments`, and nothing may follow "selection".
ParsedCommand parseShowCommand(std::string_view arguments)
{
    if (arguments != "selection")
        return std::string("show: expected \"show selection\"");
    return ShowSelectionCommand{};
}

// Exactly two words are needed, each a page point below 65536 either way; one word, or three,
// leaves both coordinates empty and gives the same message.
ParsedCommand parseClickCommand(std::string_view arguments)
{
    const auto tokens = words(arguments);
    const auto x = tokens.size() == 2 ? pagePoint(tokens[0]) : std::nullopt;
    const auto y = tokens.size() == 2 ? pagePoint(tokens[1]) : std::nullopt;
    if (!x || !y)
        return std::string("click: expected a point on the page in points, like \"click 72 144\"");
    return ClickCommand{*x, *y};
}

} // namespace host::app
