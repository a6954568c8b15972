// Splitting the lines of a session script into words, and reading the numbers among them.
#include "host/app/script/script_words.h"

#include <charconv>
#include <cmath>

#include "host/model/limits.h"

namespace host::app {
namespace {

/// Points on a page lie within the largest page side (below 32768 points) and a pasteboard around it.
constexpr double kLargestPoint = 65536.0;

// '\n' is not among the blanks.
bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

// The result is a view into the same text, so it lives only as long as the text does.
std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Both ends of `rest` are trimmed, so the next call starts right at a word. The word comes back
// empty only when `rest` held nothing but blanks.
std::string_view nextWord(std::string_view& rest)
{
    rest = trimBlanks(rest);
    size_t end = 0;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    const std::string_view word = rest.substr(0, end);
    rest = trimBlanks(rest.substr(end));
    return word;
}

// Each call to nextWord removes at least one character from a `rest` that is not empty, so the
// loop ends.
std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> result;
    std::string_view rest = trimBlanks(text);
    while (!rest.empty())
        result.push_back(nextWord(rest));
    return result;
}

// A quote opens a word only at the word's start; inside an unquoted word such as a"b it is kept as
// an ordinary character. There is no way to escape a quote within quotes, and "" gives an empty
// word.
std::optional<std::vector<std::string>> quotedWords(std::string_view text)
{
    std::vector<std::string> result;
    std::string_view rest = trimBlanks(text);
    while (!rest.empty()) {
        if (rest.front() != '"') {
            result.emplace_back(nextWord(rest));
            continue;
        }
        const size_t close = rest.find('"', 1);
        if (close == std::string_view::npos)
            return std::nullopt;
        // `"A"B` is refused rather than read as two words.
        if (close + 1 < rest.size() && !isBlank(rest[close + 1]))
            return std::nullopt;
        result.emplace_back(rest.substr(1, close - 1));
        rest = trimBlanks(rest.substr(close + 1));
    }
    return result;
}

// Unquoted, the rest is kept whole, inner blanks included. Quoted, nothing may follow the closing
// quote: `"my new.json" x` sets `problem` and gives an empty name.
std::string restAsFileName(std::string_view rest, std::string& problem)
{
    rest = trimBlanks(rest);
    if (!rest.starts_with('"'))
        return std::string(rest);
    const size_t close = rest.find('"', 1);
    if (close == std::string_view::npos) {
        problem = "the quoted file name is not closed";
        return {};
    }
    if (const std::string_view after = trimBlanks(rest.substr(close + 1)); !after.empty()) {
        problem = "a file name in double quotes is followed by " + inQuotes(after) + "; put the whole name in the quotes";
        return {};
    }
    return std::string(rest.substr(1, close - 1));
}

std::string inQuotes(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// from_chars reads no sign, no blanks and no overflowing value, so "+3", " 3" and "12a" all give
// nullopt, as does a number outside the bounds.
std::optional<int> wholeNumber(std::string_view word, int lowest, int highest)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<int> pageCount(std::string_view word)
{
    return wholeNumber(word, 1, static_cast<int>(model::kMostLayoutPages));
}

// The test is written as a negation, so NaN and infinities, which from_chars can read, are refused
// along with values of 65536 or more. For example, "-72.5" is read as -72.5.
std::optional<double> pagePoint(std::string_view word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || !(std::fabs(value) < kLargestPoint))
        return std::nullopt;
    return value;
}

} // namespace host::app
