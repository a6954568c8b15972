// The words of `idle` and of the chooser answers.
#include "host/app/script/script_window_parser.h"

#include <charconv>
#include <cstdlib>

#include "host/app/script/script_words.h"

namespace host::app {
namespace {

/// Enough idle time for any plug-in's timers, small enough that a slip of the keyboard cannot hang a session.
constexpr int kMaxIdleRounds = 1000;

// Pairs a word of an `answer` line with the kind of chooser it answers.
struct KindWord {
    std::string_view word;
    ui::ChooserKind kind;
};

// Both spellings, "colour" and "color", lead to the same colour chooser.
constexpr KindWord kKinds[] = {
    {"file", ui::ChooserKind::File},
    {"folder", ui::ChooserKind::Folder},
    {"colour", ui::ChooserKind::Colour},
    {"color", ui::ChooserKind::Colour},
};

/// "#rrggbb" or a name; files and folders any name.
bool isColourAnswer(std::string_view name)
{
    // Any answer that does not start with '#' counts as a colour name. With '#' it must be exactly
    // six hex digits in either case: "#FF8000" passes, "#FF80" does not.
    if (name.empty() || name.front() != '#')
        return true;
    if (name.size() != 7)
        return false;
    for (char c : name.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex)
            return false;
    }
    return true;
}

/// A palette larger than any screen is a slip of the keyboard.
constexpr int kMaxPaletteSide = 10000;

/// A percentage from 0 to 100, decimals allowed.
std::optional<double> percentage(std::string_view word)
{
    // from_chars can read "nan" and "inf". The range test is written as a negation so that NaN,
    // which fails every comparison, is refused as well.
    double value = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || word.empty() || !(value >= 0 && value <= 100))
        return std::nullopt;
    return value;
}

/// Takes `count` percentages from words[at...]; false when there are fewer or one is not a percentage.
bool readPercentages(const std::vector<std::string>& words, size_t& at, size_t count, std::vector<double>& into)
{
    // `at` moves past each value read. On failure, values already pushed stay in `into`, and the
    // caller then throws the whole command away. Example: words {edit, Red, rgb, 0, 50, 100} with
    // `at` at 3 and a count of 3 give rgb {0, 50, 100} and leave `at` at 6.
    for (size_t i = 0; i < count; ++i, ++at) {
        const auto value = at < words.size() ? percentage(words[at]) : std::nullopt;
        if (!value)
            return false;
        into.push_back(*value);
    }
    return true;
}

constexpr char kColourUsage[] = "colour: expected \"colour edit NAME\" and rgb R G B, cmyk C M Y K (percentages "
                                "from 0 to 100), spot or process, like \"colour edit Red cmyk 0 100 100 0 spot\"";

} // namespace

// The first word must be "size" and exactly two sides must follow, for example "window size 800
// 600". Each side is bounded by the same limit as a palette side.
std::variant<WindowSizeCommand, std::string> parseWindowCommand(std::string_view arguments)
{
    std::string_view rest = arguments;
    const bool size = nextWord(rest) == "size";
    const auto sides = words(rest);
    const auto width = size && sides.size() == 2 ? wholeNumber(sides[0], 1, kMaxPaletteSide) : std::nullopt;
    const auto height = size && sides.size() == 2 ? wholeNumber(sides[1], 1, kMaxPaletteSide) : std::nullopt;
    if (!width || !height)
        return std::string("window: expected \"window size W H\" with a width and a height in pixels from 1 to 10000");
    return WindowSizeCommand{*width, *height};
}

// Words are split with quotes honoured, so the colour's name may hold blanks when quoted. At least
// three words are needed, "edit", the name and one change, so "colour edit Red" alone is refused.
std::variant<ColourEditCommand, std::string> parseColourCommand(std::string_view arguments)
{
    const auto parts = quotedWords(arguments);
    if (!parts || parts->size() < 3 || (*parts)[0] != "edit" || (*parts)[1].empty())
        return std::string(kColourUsage);
    ColourEditCommand command{(*parts)[1], {}, {}, std::nullopt};
    for (size_t at = 2; at < parts->size();) {
        const std::string& word = (*parts)[at++];
        // A colour gets one value, either rgb or cmyk, and one ink, spot or process. A repeated
        // keyword, or any other word, falls through with `read` false and the command is refused.
        // Example: "edit Red cmyk 0 100 100 0 spot" gives cmyk {0, 100, 100, 0} with spot true.
        const bool valueTaken = !command.rgb.empty() || !command.cmyk.empty();
        bool read = false;
        if (word == "rgb" && !valueTaken)
            read = readPercentages(*parts, at, 3, command.rgb);
        else if (word == "cmyk" && !valueTaken)
            read = readPercentages(*parts, at, 4, command.cmyk);
        else if ((word == "spot" || word == "process") && !command.spot)
            read = (command.spot = word == "spot", true);
        if (!read)
            return std::string(kColourUsage);
    }
    return command;
}

// The title is either the first word or what a pair of double quotes holds. Everything after the
// title is the file name, read by restAsFileName, so `draw window "Colour Mixer" out.svg` gives
// title "Colour Mixer" and file "out.svg".
std::variant<DrawWindowCommand, std::string> parseDrawWindowCommand(std::string_view arguments)
{
    const std::string usage = "draw window: expected a window's title and a file name, like "
                              "\"draw window Colours colours.svg\" (a title with blanks in double quotes)";
    std::string_view rest = trimBlanks(arguments);
    std::string_view title;
    if (rest.starts_with('"')) {
        const size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return std::string("draw window: the quoted title is not closed");
        title = rest.substr(1, close - 1);
        rest = rest.substr(close + 1);
        // The closing quote must be followed by a blank or by the end of the line, so
        // `"Colours"x.svg` is refused.
        if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t')
            return usage;
        rest = trimBlanks(rest);
    } else {
        title = nextWord(rest);
    }
    // An empty pair of quotes gives an empty title and is refused here, as is a title with no file
    // after it.
    if (title.empty() || rest.empty())
        return usage;
    std::string problem;
    std::string file = restAsFileName(rest, problem);
    if (!problem.empty())
        return "draw window: " + problem;
    if (file.empty())
        return usage;
    return DrawWindowCommand{std::string(title), std::move(file)};
}

// Exactly two words, each a whole number from 1 to kMaxPaletteSide; anything else gives the one
// usage message.
std::variant<PaletteSizeCommand, std::string> parsePaletteSizeCommand(std::string_view arguments)
{
    const auto sides = words(arguments);
    const auto width = sides.size() == 2 ? wholeNumber(sides[0], 1, kMaxPaletteSide) : std::nullopt;
    const auto height = sides.size() == 2 ? wholeNumber(sides[1], 1, kMaxPaletteSide) : std::nullopt;
    if (!width || !height)
        return std::string("palette size: expected a width and a height in pixels from 1 to 10000, like \"palette size 248 203\"");
    return PaletteSizeCommand{*width, *height};
}

// A blank argument gives the default of one round. from_chars takes no sign or blanks around the
// number, so "idle +3", "idle 0" and "idle 1001" are all refused.
std::variant<IdleCommand, std::string> parseIdleCommand(std::string_view arguments)
{
    const std::string_view text = trimBlanks(arguments);
    if (text.empty())
        return IdleCommand{};
    int rounds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rounds);
    if (error != std::errc() || end != text.data() + text.size() || rounds < 1 || rounds > kMaxIdleRounds)
        return std::string("idle: expected \"idle\" or \"idle N\" with N from 1 to 1000");
    return IdleCommand{rounds};
}

// The result is empty, not an error, when the first word names no chooser kind. A matching kind
// always gives either a command or a message.
std::optional<std::variant<ChooserAnswerCommand, std::string>> parseChooserAnswer(std::string_view arguments)
{
    std::string_view rest = arguments;
    const std::string_view word = nextWord(rest);
    for (const KindWord& kind : kKinds) {
        if (kind.word != word)
            continue;
        const std::string usage = "answer: expected \"answer " + std::string(word) + " NAME\" or \"answer " + std::string(word) + " Cancel\"";
        if (rest.empty())
            return usage;
        // Only the bare word Cancel cancels. `answer file "Cancel"` still has its quotes here, so
        // it goes on to become a file named Cancel.
        if (rest == "Cancel")
            return ChooserAnswerCommand{kind.kind, std::string(rest), true};
        std::string name(rest);
        // Quotes are stripped only when they open and close the name; quotes inside it stay. A
        // lone `"` is one character, so it is kept as the name.
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
            name = name.substr(1, name.size() - 2);
        if (name.empty())
            return usage;
        if (kind.kind == ui::ChooserKind::Colour && !isColourAnswer(name))
            return "answer: a colour is a name or \"#rrggbb\", not \"" + name + "\"";
        return ChooserAnswerCommand{kind.kind, std::move(name), false};
    }
    return std::nullopt;
}

} // namespace host::app
