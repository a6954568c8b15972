// The script commands for input over time: the mouse button, the modifier keys and the clock; and the
// measurement unit the user chose.
#include <cstdint>

#include "host/app/script/script_user_parser.h"
#include "host/app/script/script_words.h"
#include "xtapi/measurement_unit.h"

namespace host::app {
namespace {

/// Polls are counted in whole numbers; a million is far more than any plug-in's loop needs to see.
constexpr int kMostPolls = 1000000;

// down gives true and up gives false. Any other word gives nullopt, which the callers turn into
// their usage message.
std::optional<bool> downOrUp(std::string_view word)
{
    if (word == "down")
        return true;
    if (word == "up")
        return false;
    return std::nullopt;
}

/// Reads `after N` and `at X Y` (when `at` is allowed) from the words from `from` on.
bool readTiming(const std::vector<std::string_view>& tokens, size_t from, int& after, std::optional<double>* x,
    std::optional<double>* y)
{
    // Walks the options after the fixed words, and any other word refuses. A trailing after with
    // no number also refuses. after may repeat, and the last value is kept.
    for (size_t i = from; i < tokens.size();) {
        const std::string_view option = tokens[i++];
        if (option == "after" && i < tokens.size()) {
            const auto polls = wholeNumber(tokens[i++], 0, kMostPolls);
            if (!polls)
                return false;
            after = *polls;
            continue;
        }
        // at is allowed only when x is given and not yet set, so a second at refuses. Both points
        // are read before either is checked.
        if (option == "at" && x && i + 1 < tokens.size() && !*x) {
            *x = pagePoint(tokens[i++]);
            *y = pagePoint(tokens[i++]);
            if (!*x || !*y)
                return false;
            continue;
        }
        return false;
    }
    return true;
}

} // namespace

// The first word is down or up, and options follow from the second word: "down after 3 at 10 20"
// gives down, after 3, x 10, y 20.
ParsedCommand parseMouseCommand(std::string_view arguments)
{
    const auto tokens = words(arguments);
    MouseCommand command;
    const auto down = tokens.empty() ? std::nullopt : downOrUp(tokens[0]);
    if (!down || !readTiming(tokens, 1, command.after, &command.x, &command.y))
        return std::string("mouse: expected \"mouse down|up [after N] [at X Y]\", N polls from 0 to 1000000, "
                           "X and Y points on the page");
    command.down = *down;
    return command;
}

ParsedCommand parseKeyCommand(std::string_view arguments)
{
    const auto tokens = words(arguments);
    // Each name is compared with the first word. At most one can match, and none leaves known
    // false.
    static constexpr std::pair<std::string_view, ModifierKey> kKeys[] = {
        {"alt", ModifierKey::Alt}, {"ctrl", ModifierKey::Ctrl}, {"shift", ModifierKey::Shift}};
    KeyCommand command;
    bool known = false;
    for (const auto& [name, key] : kKeys) {
        if (!tokens.empty() && tokens[0] == name) {
            command.key = key;
            known = true;
        }
    }
    // Options start at the third word. Passing nullptr for x and y makes at refuse for keys.
    const auto down = tokens.size() < 2 ? std::nullopt : downOrUp(tokens[1]);
    if (!known || !down || !readTiming(tokens, 2, command.after, nullptr, nullptr))
        return std::string("key: expected \"key alt|ctrl|shift down|up [after N]\", N polls from 0 to 1000000");
    command.down = *down;
    return command;
}

ParsedCommand parseUnitCommand(std::string_view arguments)
{
    static constexpr std::pair<std::string_view, xt::HostUnit> kUnits[] = {
        {"inches", xt::HostUnitInches}, {"mm", xt::HostUnitMillimetres}, {"picas", xt::HostUnitPicas},
        {"points", xt::HostUnitPoints}, {"decimal-inches", xt::HostUnitDecimalInches},
        {"ciceros", xt::HostUnitCiceros}, {"agates", xt::HostUnitAgates}, {"cm", xt::HostUnitCentimetres}};
    // Exactly one word is accepted, matched exactly against the names, short forms mm and cm
    // included.
    const auto tokens = words(arguments);
    for (const auto& [name, unit] : kUnits) {
        if (tokens.size() == 1 && tokens[0] == name)
            return UnitCommand{unit};
    }
    return std::string("unit: expected one of inches, mm, picas, points, decimal-inches, ciceros, agates, cm");
}

ParsedCommand parseClockCommand(std::string_view arguments)
{
    const auto tokens = words(arguments);
    const std::string usage = "clock: expected a date and a time like \"clock 2026-12-11 09:30\"";
    // The shape YYYY-MM-DD HH:MM is checked by length and separator positions first, so every
    // substr below stays in range.
    if (tokens.size() != 2 || tokens[0].size() != 10 || tokens[1].size() != 5 || tokens[0][4] != '-'
        || tokens[0][7] != '-' || tokens[1][2] != ':')
        return usage;
    const auto year = wholeNumber(tokens[0].substr(0, 4), 1601, 9999);
    const auto month = wholeNumber(tokens[0].substr(5, 2), 1, 12);
    const auto day = wholeNumber(tokens[0].substr(8, 2), 1, 31);
    const auto hour = wholeNumber(tokens[1].substr(0, 2), 0, 23);
    const auto minute = wholeNumber(tokens[1].substr(3, 2), 0, 59);
    if (!year || !month || !day || !hour || !minute)
        return usage;
    // February is allowed 29 here, and the leap rule turns 29 away in common years. 2025-02-29
    // refuses, 2024-02-29 passes (divisible by 4, not by 100), and 2000-02-29 passes by the 400
    // rule.
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (*year % 4 == 0 && *year % 100 != 0) || *year % 400 == 0;
    if (*day > kDays[*month - 1] || (*month == 2 && *day == 29 && !leap))
        return "clock: " + std::string(tokens[0]) + " is no day of the calendar";
    return ClockCommand{*year, *month, *day, *hour, *minute};
}

ParsedCommand parseGuideCommand(std::string_view arguments)
{
    const auto tokens = words(arguments);
    const std::string usage = "guide: expected \"guide event vertical|horizontal INDEX [spread]\", INDEX from 0";
    // Takes three or four words: event, the direction, the index, and optionally spread as the
    // fourth.
    if (tokens.size() < 3 || tokens.size() > 4 || tokens[0] != "event" || (tokens.size() == 4 && tokens[3] != "spread"))
        return usage;
    if (tokens[1] != "vertical" && tokens[1] != "horizontal")
        return usage;
    const auto index = wholeNumber(tokens[2], 0, INT16_MAX);
    if (!index)
        return usage;
    // horizontal gives true in the first field. A fourth word, already checked to be spread, gives
    // true in the third field.
    return GuideEventCommand{tokens[1] == "horizontal", *index, tokens.size() == 4};
}

ParsedCommand parsePrintCommand(std::string_view arguments)
{
    // Only empty arguments or exactly cancel are accepted.
    if (arguments.empty())
        return PrintCommand{false};
    if (arguments == "cancel")
        return PrintCommand{true};
    return std::string("print: expected \"print\" or \"print cancel\"");
}

} // namespace host::app
