// Writing and reading the guides file's text.
#include "rulora/engine/guides/guides_file_format.h"

#include "rulora/resources/colour_tables.h"

namespace rulora {
namespace {

// Every field, the last one included, ends in a tab; the reader takes a field only when a tab
// follows it.
constexpr char kTab = '\t';

// Writes a count and then three fields per guide: position, colour index, and 1 or 0 for the lock.
// For example, one locked guide in colour 3 gives "1\t<position>\t3\t1\t".
void appendGuides(std::string& text, const std::vector<FileGuide>& guides, const FormatPosition& format)
{
    text += std::to_string(guides.size()) + kTab;
    for (const FileGuide& guide : guides) {
        text += format(guide.position) + kTab;
        text += std::to_string(guide.colourIndex) + kTab;
        text += std::string(guide.locked ? "1" : "0") + kTab;
    }
}

/// Takes the fields of a text one by one, each up to its tab.
class Fields {
public:
    explicit Fields(std::string_view text) : m_rest(text) {}

    std::optional<std::string_view> next()
    {
        // Text after the last tab is never returned as a field, so it stays in `m_rest` and
        // `atEnd` reports it.
        const size_t tab = m_rest.find(kTab);
        if (tab == std::string_view::npos)
            return std::nullopt;
        const std::string_view field = m_rest.substr(0, tab);
        m_rest.remove_prefix(tab + 1);
        return field;
    }

    bool atEnd() const { return m_rest.empty(); }

private:
    std::string_view m_rest;
};

/// A whole number of decimal digits only, at most `most`.
std::optional<int32_t> wholeNumber(std::string_view field, int32_t most)
{
    // Taking at most four digits keeps `value` at 9999 or below, so `value * 10` cannot overflow
    // before the `most` check.
    if (field.empty() || field.size() > 4)
        return std::nullopt;
    int32_t value = 0;
    for (const char c : field) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    if (value > most)
        return std::nullopt;
    return value;
}

std::optional<GuidesFileProblem> readGuides(Fields& fields, const ReadPosition& read, const char* direction,
    std::vector<FileGuide>& guides)
{
    const std::string which(direction);
    const auto countField = fields.next();
    if (!countField)
        return GuidesFileProblem{"the count of " + which + " guides is missing"};
    const auto count = wholeNumber(*countField, static_cast<int32_t>(kMostFileGuides));
    if (!count)
        return GuidesFileProblem{"the count of " + which + " guides is not a number from 0 to 200"};
    for (int32_t i = 0; i < *count; ++i) {
        const std::string place = which + " guide " + std::to_string(i + 1);
        const auto position = fields.next();
        // Each field is asked for only when the one before it was found, so a file cut short
        // anywhere in a guide gives the single "ends before" problem.
        const auto colour = position ? fields.next() : std::nullopt;
        const auto lock = colour ? fields.next() : std::nullopt;
        if (!lock)
            return GuidesFileProblem{"the file ends before " + place + " is complete"};
        const auto at = read(*position);
        if (!at)
            return GuidesFileProblem{"the position of " + place + " is not a measurement"};
        const auto index = wholeNumber(*colour, kLastGuideColourIndex);
        if (!index || !isColourIndex(*index))
            return GuidesFileProblem{"the colour of " + place + " is no colour of the grid or guide tables"};
        if (*lock != "0" && *lock != "1")
            return GuidesFileProblem{"the lock of " + place + " is neither 0 nor 1"};
        // A guide is added only after its position, colour and lock all pass, so a problem never
        // leaves a half-read guide in `guides`.
        guides.push_back({*at, static_cast<int16_t>(*index), *lock == "1"});
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> writeGuidesFile(const GuidesFile& file, const FormatPosition& format)
{
    // The writer holds to the same per-direction count and total length that the reader checks, so
    // the text it writes can be read back.
    if (file.horizontal.size() > kMostFileGuides || file.vertical.size() > kMostFileGuides)
        return std::nullopt;
    std::string text;
    appendGuides(text, file.horizontal, format);
    appendGuides(text, file.vertical, format);
    if (text.size() > kGuidesFileMost)
        return std::nullopt;
    return text;
}

std::variant<GuidesFile, GuidesFileProblem> readGuidesFile(std::string_view text, const ReadPosition& read)
{
    if (text.size() > kGuidesFileMost)
        return GuidesFileProblem{"it is longer than a guides file can be"};
    Fields fields(text);
    GuidesFile file;
    // Horizontal guides come before vertical ones, the same order `writeGuidesFile` writes them
    // in.
    if (auto problem = readGuides(fields, read, "horizontal", file.horizontal))
        return *problem;
    if (auto problem = readGuides(fields, read, "vertical", file.vertical))
        return *problem;
    // The text is exhausted only when the last field's tab was its final character.
    if (!fields.atEnd())
        return GuidesFileProblem{"something follows the last guide"};
    return file;
}

} // namespace rulora
