// Reads the text of a session script into commands, one command a line.
#include "host/app/script/script_parser.h"

#include "host/app/script/dialog_command_parser.h"
#include "host/app/script/script_window_parser.h"
#include "host/app/script/script_user_parser.h"
#include "host/app/script/script_words.h"

#include <charconv>
#include <cmath>

namespace host::app {
namespace {

/// Page sides become 16.16 fixed values of points: at least one step of 1/65536, and below 32768.
constexpr double kFixedSteps = 65536.0;
// The largest 32-bit signed count of 1/65536 steps. 2147483647 / 65536 is just under 32768 points.
constexpr double kLargestFixed = 2147483647.0;

/// What one line became: a command, or why it was refused.
struct LineResult {
    // Set when the line parsed; otherwise error holds the message.
    std::optional<CommandAction> action;
    std::string error;
};

LineResult refuse(std::string why)
{
    return {std::nullopt, std::move(why)};
}


// A length must read as a number to its last character. Rounded to 1/65536 steps, it must come to
// at least one step and at most kLargestFixed. 612 gives 40108032 steps and passes, 0 and 32768
// refuse, and 0.00001 rounds up to one step and passes. The value is returned unrounded.
std::optional<double> parseLength(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    const double steps = std::round(value * kFixedSteps);
    if (!(steps >= 1 && steps <= kLargestFixed)) // also refuses NaN
        return std::nullopt;
    return value;
}

/// "612 x 792", "612x792" and "612 x792" all name the same size.
bool parseSize(std::string_view text, NewDocumentCommand& command)
{
    // Splits at the first x. The caller has already joined the size words without blanks, so "612
    // x 792" arrives as "612x792".
    const size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return false;
    command.width = parseLength(trimBlanks(text.substr(0, cross)));
    command.height = parseLength(trimBlanks(text.substr(cross + 1)));
    return command.width && command.height;
}

bool isNewOption(std::string_view word)
{
    return word == "pages" || word == "size";
}

LineResult parseNew(std::string_view arguments)
{
    NewDocumentCommand command;
    const auto tokens = words(arguments);
    // Options may come in any order, each at most once. pages counts as given once it holds a
    // value, and size once width does.
    for (size_t i = 0; i < tokens.size();) {
        const std::string_view option = tokens[i++];
        if (option == "pages") {
            if (command.pages)
                return refuse("new: \"pages\" is given twice");
            // pages with no word after it gives nullopt and so the message below.
            command.pages = i < tokens.size() ? pageCount(tokens[i++]) : std::nullopt;
            if (!command.pages)
                return refuse("new: \"pages\" needs a whole number from 1 to 2000");
            continue;
        }
        if (option == "size") {
            if (command.width)
                return refuse("new: \"size\" is given twice");
            std::string size;
            // The size takes the following words up to the next option name: "size 612 x 792 pages
            // 2" gives "612x792" and leaves pages for the next round.
            while (i < tokens.size() && !isNewOption(tokens[i]))
                size += tokens[i++];
            if (!parseSize(size, command))
                return refuse("new: \"size\" needs a width and a height in points (above 0, below 32768), "
                              "like \"size 612 x 792\"");
            continue;
        }
        return refuse("new: unknown option " + inQuotes(option) + " (expected \"pages N\" or \"size W x H\")");
    }
    return {command, {}};
}

/// The file name of `open` or `save`, refused with the command's name.
std::optional<std::string> fileNameOf(std::string_view command, std::string_view arguments, std::string& why)
{
    // A problem from restAsFileName is reported as it stands. With none, an empty name still
    // refuses, and either message gets the command's name in front.
    std::string problem;
    std::string name = restAsFileName(arguments, problem);
    if (!problem.empty() || name.empty()) {
        why = std::string(command) + ": " + (problem.empty() ? "a file name is missing" : problem);
        return std::nullopt;
    }
    return name;
}

LineResult parseOpen(std::string_view arguments)
{
    std::string why;
    auto file = fileNameOf("open", arguments, why);
    if (!file)
        return refuse(why);
    return {OpenDocumentCommand{std::move(*file)}, {}};
}

LineResult parseSave(std::string_view arguments)
{
    std::string why;
    auto file = fileNameOf("save", arguments, why);
    if (!file)
        return refuse(why);
    return {SaveDocumentCommand{std::move(*file)}, {}};
}

/// The title, then the item's labels through its submenus, joined as the menu bar shows them.
LineResult parseMenu(std::string_view arguments)
{
    constexpr const char* kExpected =
        "menu: expected a menu title and an item, like \"VORNE > Cellora...\" or \"VORNE > Grids and Guides > Grids...\"";
    // Everything before the first > is the title. Each later label is trimmed, must not be empty,
    // and is joined again with " > ". So "VORNE>Grids and Guides >Grids..." gives item "Grids and
    // Guides > Grids...".
    const size_t arrow = arguments.find('>');
    if (arrow == std::string_view::npos)
        return refuse(kExpected);
    const std::string_view title = trimBlanks(arguments.substr(0, arrow));
    std::string item;
    for (std::string_view rest = arguments.substr(arrow + 1);;) {
        const size_t next = rest.find('>');
        const std::string_view label = trimBlanks(rest.substr(0, next));
        if (label.empty())
            return refuse(kExpected);
        item += (item.empty() ? "" : " > ") + std::string(label);
        if (next == std::string_view::npos)
            break;
        rest.remove_prefix(next + 1);
    }
    if (title.empty())
        return refuse(kExpected);
    return {ChooseMenuCommand{std::string(title), std::move(item)}, {}};
}

LineResult parseAnswer(std::string_view arguments)
{
    // The chooser form is tried first. When it yields a value, either its command or its message
    // is final. When it yields nothing, the words are matched as a message-box answer.
    if (auto chooser = parseChooserAnswer(arguments)) {
        if (auto* why = std::get_if<std::string>(&*chooser))
            return refuse(std::move(*why));
        return {std::get<ChooserAnswerCommand>(*chooser), {}};
    }
    static constexpr Answer kAnswers[] = {Answer::Ok, Answer::Cancel, Answer::Yes, Answer::No};
    // The words must equal a button label exactly, case included.
    for (Answer answer : kAnswers) {
        if (arguments == answerLabel(answer))
            return {AnswerCommand{answer}, {}};
    }
    return refuse("answer: expected OK, Cancel, Yes or No, not " + inQuotes(arguments));
}

LineResult parseListMenus(std::string_view arguments)
{
    if (!arguments.empty())
        return refuse("list-menus: takes no argument");
    return {ListMenusCommand{}, {}};
}

LineResult parseListColours(std::string_view arguments)
{
    if (!arguments.empty())
        return refuse("list-colours: takes no argument");
    return {ListColoursCommand{}, {}};
}

LineResult parseExpectMessage(std::string_view arguments)
{
    if (arguments.empty())
        return refuse("expect-message: the expected text is missing");
    return {ExpectMessageCommand{std::string(arguments)}, {}};
}

LineResult parseExpectSame(std::string_view arguments)
{
    // Names with blanks go in double quotes, and anything other than exactly two names refuses.
    const auto names = quotedWords(arguments);
    if (!names || names->size() != 2)
        return refuse("expect-same: expected two file names, like \"expect-same first.json second.json\" (quote a name with blanks)");
    return {ExpectSameFilesCommand{(*names)[0], (*names)[1]}, {}};
}

LineResult parseEcho(std::string_view arguments)
{
    // echo keeps the rest of the line as it stands, even when there is none.
    return {EchoCommand{std::string(arguments)}, {}};
}

LineResult parseDialog(std::string_view arguments)
{
    auto parsed = parseDialogCommand(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(*why);
    return {std::get<DialogCommand>(parsed), {}};
}

LineResult parsePalette(std::string_view arguments)
{
    std::string_view rest = arguments;
    // palette size goes to its own parser with the words after size. Every other palette line is
    // parsed whole as an item action.
    if (nextWord(rest) == "size") {
        auto sized = parsePaletteSizeCommand(rest);
        if (auto* why = std::get_if<std::string>(&sized))
            return refuse(*why);
        return {std::get<PaletteSizeCommand>(sized), {}};
    }
    auto parsed = parsePaletteCommand(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(*why);
    return {std::get<PaletteCommand>(parsed), {}};
}

/// `draw PAGE FILE` and `draw window TITLE FILE`: the file name is the rest of the line, so it may hold
/// blanks, with or without double quotes around it.
LineResult parseDraw(std::string_view arguments)
{
    std::string_view file = arguments;
    // The first word is the page number, or window for a window drawing. file keeps what remains.
    const std::string_view page = nextWord(file);
    if (page == "window") {
        auto parsed = parseDrawWindowCommand(file);
        if (auto* why = std::get_if<std::string>(&parsed))
            return refuse(*why);
        return {std::get<DrawWindowCommand>(parsed), {}};
    }
    if (page.empty() || file.empty())
        return refuse("draw: expected a page number and a file name, like \"draw 1 page-1.svg\"");
    // pageCount sets the accepted range, which the message gives as 1 to 2000.
    const std::optional<int> number = pageCount(page);
    if (!number)
        return refuse("draw: the page must be a whole number from 1 to 2000, not " + inQuotes(page));
    std::string why;
    auto name = fileNameOf("draw", file, why);
    if (!name)
        return refuse(why);
    return {DrawPageCommand{*number, std::move(*name)}, {}};
}

/// The commands whose words another file reads.
template <ParsedCommand (*parse)(std::string_view)>
LineResult parseWith(std::string_view arguments)
{
    // Turns a ParsedCommand into a LineResult: its message becomes the error, and otherwise its
    // CommandAction is moved in.
    ParsedCommand parsed = parse(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(std::move(*why));
    return {std::move(std::get<CommandAction>(parsed)), {}};
}

LineResult parseIdle(std::string_view arguments)
{
    auto parsed = parseIdleCommand(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(std::move(*why));
    return {std::get<IdleCommand>(parsed), {}};
}

LineResult parseWindow(std::string_view arguments)
{
    auto parsed = parseWindowCommand(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(std::move(*why));
    return {std::get<WindowSizeCommand>(parsed), {}};
}

LineResult parseColour(std::string_view arguments)
{
    auto parsed = parseColourCommand(arguments);
    if (auto* why = std::get_if<std::string>(&parsed))
        return refuse(std::move(*why));
    return {std::get<ColourEditCommand>(parsed), {}};
}

LineResult parseUndo(std::string_view arguments)
{
    if (!arguments.empty())
        return refuse("undo: takes no argument");
    return {UndoCommand{false}, {}};
}

LineResult parseRedo(std::string_view arguments)
{
    if (!arguments.empty())
        return refuse("redo: takes no argument");
    return {UndoCommand{true}, {}};
}

// One row of the command table: the command word and the parser given the rest of the line.
struct CommandSyntax {
    std::string_view name;
    LineResult (*parse)(std::string_view arguments);
};

// parseLine searches this table for an exact match of the first word. list-colors and color reach
// the same parsers as list-colours and colour.
constexpr CommandSyntax kCommands[] = {
    {"new", parseNew},
    {"open", parseOpen},
    {"save", parseSave},
    {"menu", parseMenu},
    {"answer", parseAnswer},
    {"list-menus", parseListMenus},
    {"list-colours", parseListColours},
    {"list-colors", parseListColours},
    {"expect-message", parseExpectMessage},
    {"expect-same", parseExpectSame},
    {"echo", parseEcho},
    {"dialog", parseDialog},
    {"palette", parsePalette},
    {"draw", parseDraw},
    {"select", parseWith<parseSelectCommand>},
    {"go", parseWith<parseGoCommand>},
    {"layout", parseWith<parseLayoutCommand>},
    {"tool", parseWith<parseToolCommand>},
    {"show", parseWith<parseShowCommand>},
    {"click", parseWith<parseClickCommand>},
    {"mouse", parseWith<parseMouseCommand>},
    {"key", parseWith<parseKeyCommand>},
    {"clock", parseWith<parseClockCommand>},
    {"unit", parseWith<parseUnitCommand>},
    {"guide", parseWith<parseGuideCommand>},
    {"print", parseWith<parsePrintCommand>},
    {"idle", parseIdle},
    {"window", parseWindow},
    {"colour", parseColour},
    {"color", parseColour},
    {"undo", parseUndo},
    {"redo", parseRedo},
};

// The first word picks the parser, which gets the remaining words. An unknown word is quoted back
// in the message.
LineResult parseLine(std::string_view line)
{
    std::string_view arguments = line;
    const std::string_view name = nextWord(arguments);
    for (const auto& syntax : kCommands) {
        if (syntax.name == name)
            return syntax.parse(arguments);
    }
    return refuse("unknown command " + inQuotes(name));
}

bool isComment(std::string_view line)
{
    return line.empty() || line.front() == '#';
}

} // namespace

ParseResult parseScript(std::string_view text)
{
    Script script;
    std::vector<ScriptError> errors;
    int lineNumber = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = trimBlanks(text.substr(0, end));
        // The last line needs no trailing newline. A trailing newline adds no empty line, because
        // the loop ends once text is empty.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Comment and empty lines are counted too, so each number is the line's place in the file.
        ++lineNumber;
        if (isComment(line))
            continue;
        LineResult result = parseLine(line);
        // A refused line does not stop the loop, so one run reports every bad line.
        if (!result.action) {
            errors.push_back({lineNumber, std::move(result.error)});
            continue;
        }
        script.commands.push_back({lineNumber, std::move(*result.action)});
    }
    // Any error drops the whole script: the result carries either the commands or the errors,
    // never both.
    if (!errors.empty())
        return {std::nullopt, std::move(errors)};
    return {std::move(script), {}};
}

} // namespace host::app
