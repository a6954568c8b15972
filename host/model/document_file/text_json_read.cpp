// Reads a layout's stories and XtData blocks from a document, checking everything before the model
// sees any of it, and puts them into a layout once the whole document is known to be sound.
#include <set>

#include "host/model/document_file/tab_stops_json.h"
#include "host/model/document_file/text_json.h"
#include "host/model/document_file/text_json_checker.h"
#include "host/model/document_file/text_json_fields.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

// Reads each field of the table that the object holds, checked by its value kind, and hands the
// code and value to `set`. Absent keys are skipped and leave the attribute at whatever the
// attributes object already had. `codeOf`, when given, rewrites each code before it is set, which
// is how a rule-below object reuses the rule-above table.
bool readFields(TextJsonChecker& check, const Json& object, const std::string& where, std::span<const JsonField> fields,
    const std::function<void(int32_t code, xt::Fixed value)>& set, int32_t (*codeOf)(int32_t) = nullptr)
{
    for (const JsonField& field : fields) {
        const auto found = object.find(field.name);
        if (found == object.end())
            continue;
        const std::string at = TextJsonChecker::join(where, field.name);
        std::optional<int64_t> value;
        // Fixed values come from numbers in the file's fixed form, and colours come from a name or
        // number. Every other kind is a whole number from INT16_MIN up to UINT16_MAX, so both
        // signed and unsigned 16-bit values fit.
        if (field.value == JsonValue::Fixed)
            value = check.fixed(*found, at);
        else if (field.value == JsonValue::Colour)
            value = check.colour(*found, at);
        else
            value = check.integer(*found, at, INT16_MIN, UINT16_MAX);
        // Stops at the first bad field. The checker has already kept the problem, and fields set
        // before it stay set on the attributes.
        if (!value)
            return false;
        set(codeOf ? codeOf(field.code) : field.code, static_cast<xt::Fixed>(*value));
    }
    return true;
}

// One character run is an object with a "length" and any of the character fields. The result pairs
// the length with the attributes built from those fields.
std::optional<std::pair<int32_t, CharacterAttributes>> readCharacterRun(TextJsonChecker& check, const Json& run, const std::string& where)
{
    std::vector<std::string_view> keys{"length"};
    for (const JsonField& field : characterJsonFields())
        keys.push_back(field.name);
    if (!check.object(run, where, keys))
        return std::nullopt;
    // A missing "length" gives a null value from required, which then also fails the integer
    // check. Length is taken from 0 up to INT32_MAX.
    const auto length = check.integer(check.required(run, where, "length"), TextJsonChecker::join(where, "length"), 0, INT32_MAX);
    CharacterAttributes attributes;
    auto set = [&](int32_t code, xt::Fixed value) { setCharacterValue(attributes, static_cast<xt::CharacterCode>(code), value); };
    if (!length || !readFields(check, run, where, characterJsonFields(), set))
        return std::nullopt;
    return std::make_pair(*length, attributes);
}

std::optional<std::pair<int32_t, ParagraphAttributes>> readParagraphRun(TextJsonChecker& check, const Json& run, const std::string& where)
{
    // The allowed keys are the fixed ones plus every paragraph field, so an unknown key fails the
    // whole run.
    std::vector<std::string_view> keys{"length", "ruleAbove", "ruleBelow", "tabs", kStyleSheetKey};
    for (const JsonField& field : paragraphJsonFields())
        keys.push_back(field.name);
    if (!check.object(run, where, keys))
        return std::nullopt;
    const auto length = check.integer(check.required(run, where, "length"), TextJsonChecker::join(where, "length"), 0, INT32_MAX);
    ParagraphAttributes attributes;
    auto set = [&](int32_t code, xt::Fixed value) { setParagraphValue(attributes, code, value); };
    if (!length || !readFields(check, run, where, paragraphJsonFields(), set))
        return std::nullopt;
    // Both rule objects accept only the rule-above field names.
    std::vector<std::string_view> ruleKeys;
    for (const JsonField& field : ruleAboveJsonFields())
        ruleKeys.push_back(field.name);
    // Each rule object is optional, and a missing one leaves its attributes as they are. The same
    // `set` is used for both; only the code mapping differs.
    for (const char* rule : {"ruleAbove", "ruleBelow"}) {
        const auto found = run.find(rule);
        if (found == run.end())
            continue;
        const std::string at = TextJsonChecker::join(where, rule);
        const bool below = std::string_view(rule) == "ruleBelow";
        if (!check.object(*found, at, ruleKeys) || !readFields(check, *found, at, ruleAboveJsonFields(), set, below ? ruleBelowCode : nullptr))
            return std::nullopt;
    }
    // Tab stops are read and checked by readTabStops and replace the attribute's tabs only when
    // the key is there.
    if (const auto tabs = run.find("tabs"); tabs != run.end()) {
        auto read = readTabStops(check, *tabs, TextJsonChecker::join(where, "tabs"));
        if (!read)
            return std::nullopt;
        attributes.tabs = std::move(*read);
    }
    if (const auto sheet = run.find(kStyleSheetKey); sheet != run.end()) {
        // Whether the layout has that many sheets is checked once its style sheets are read.
        const auto number = check.integer(*sheet, TextJsonChecker::join(where, kStyleSheetKey), 0, INT16_MAX);
        if (!number)
            return std::nullopt;
        attributes.styleSheet = static_cast<int32_t>(*number);
    }
    return std::make_pair(*length, attributes);
}

/// Reads a list of runs whose lengths must cover the text exactly (one empty run for an empty text).
template <class Run, class ReadRun>
bool readRuns(TextJsonChecker& check, const Json& story, const std::string& where, const char* key, int32_t length,
    ReadRun readRun, std::vector<Run>& runs)
{
    // The list is required and must hold at least one run, so a story always names attributes even
    // when its text is empty.
    const std::string at = TextJsonChecker::join(where, key);
    const Json& list = check.required(story, where, key);
    if (!list.is_array() || list.empty())
        return check.fail(at, "must be a list of at least one run");
    // The sum is kept in 64 bits, so many runs near INT32_MAX cannot wrap before the comparison
    // with the text length.
    int64_t total = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        auto run = readRun(check, list[i], TextJsonChecker::index(at, i));
        if (!run)
            return false;
        // A zero-length run is accepted only when the text is empty. That is the single run the
        // writer emits for an empty story.
        if (run->first == 0 && length != 0)
            return check.fail(TextJsonChecker::index(at, i), "is a run of no characters in a text that has some");
        total += run->first;
        runs.push_back(std::move(*run));
    }
    // For a text of 10 units, runs of 4 and 6 pass. Runs of 4 and 5 fail with "the lengths add up
    // to 9, the text has 10".
    if (total != length)
        return check.fail(at, "must cover the text: the lengths add up to " + std::to_string(total) + ", the text has " + std::to_string(length));
    return true;
}

/// Paragraph runs change only where a paragraph ends.
bool runsFollowParagraphs(TextJsonChecker& check, const StoryData& story, const std::string& where)
{
    // Walks the run boundaries: after run i, offset is the end of that run, and the unit just
    // before it must end a paragraph. The last run is not checked, because readRuns has already
    // made it end at the end of the text. For example, runs of 6 and 4 over "Hello\rWorld" require
    // unit 5 to be a paragraph end.
    int32_t offset = 0;
    for (size_t i = 0; i + 1 < story.paragraphRuns.size(); ++i) {
        offset += story.paragraphRuns[i].first;
        if (!xt::isParagraphEnd(story.text[static_cast<size_t>(offset - 1)]))
            return check.fail(TextJsonChecker::index(TextJsonChecker::join(where, "paragraphRuns"), i), "must end where a paragraph ends");
    }
    return true;
}

bool readAnchors(TextJsonChecker& check, const Json& story, const std::string& where, StoryData& data)
{
    // An absent "anchors" key means the story has no anchors.
    const auto found = story.find("anchors");
    if (found == story.end())
        return true;
    const std::string at = TextJsonChecker::join(where, "anchors");
    if (!found->is_array())
        return check.fail(at, "must be a list of anchors");
    for (size_t i = 0; i < found->size(); ++i) {
        const std::string entryAt = TextJsonChecker::index(at, i);
        const Json& entry = (*found)[i];
        if (!check.object(entry, entryAt, {"offset", "item"}))
            return false;
        const auto offset = check.integer(check.required(entry, entryAt, "offset"), TextJsonChecker::join(entryAt, "offset"), 0, INT32_MAX);
        // Offsets may start at 0, but item references start at 1.
        const auto item = check.integer(check.required(entry, entryAt, "item"), TextJsonChecker::join(entryAt, "item"), 1, INT32_MAX);
        if (!offset || !item)
            return false;
        // An offset past the end, or one that lands on any other character, is rejected. Each
        // anchor must sit on the anchor character in the text already read.
        if (*offset >= static_cast<int64_t>(data.text.size()) || data.text[static_cast<size_t>(*offset)] != xt::kAnchorCharacter)
            return check.fail(TextJsonChecker::join(entryAt, "offset"), "must be the place of an anchor character (U+FFFC)");
        data.anchors.emplace_back(*offset, *item);
    }
    return true;
}

bool readSelection(TextJsonChecker& check, const Json& story, const std::string& where, StoryData& data)
{
    const auto found = story.find("selection");
    if (found == story.end())
        return true;
    const auto length = static_cast<int32_t>(data.text.size());
    // The integers check allows at most two entries, and the line below requires exactly two.
    const auto ends = check.integers(story, where, "selection", 2, 0, INT32_MAX);
    if (!ends)
        return false;
    // Start must not exceed end, and end may equal the text length. For a 5-unit text, [5,5] is a
    // caret at the end, while [2,6] or [3,1] fail.
    if (ends->size() != 2 || (*ends)[0] > (*ends)[1] || (*ends)[1] > length)
        return check.fail(TextJsonChecker::join(where, "selection"), "must be [start, end] within the text");
    data.selection = {(*ends)[0], (*ends)[1]};
    return true;
}

std::optional<StoryData> readStory(TextJsonChecker& check, const Json& story, const std::string& where)
{
    // A story must be an object with only these keys. "boxes", the text and both run lists are
    // required; "anchors" and "selection" may be left out.
    if (!check.object(story, where, {"boxes", "text", "units", "characterRuns", "paragraphRuns", "anchors", "selection"}))
        return std::nullopt;
    StoryData data;
    // The boxes must be a non-empty list of item references with no repeats. Each box must also
    // belong to no other story, which readLayoutText checks across stories.
    const auto boxes = check.references(story, where, "boxes");
    const auto text = check.storyText(story, where);
    if (!boxes || !text)
        return std::nullopt;
    data.boxes = *boxes;
    data.text = *text;
    const auto length = static_cast<int32_t>(data.text.size());
    // The order matters. The run lists need the text's length, the paragraph-boundary check needs
    // both the text and the paragraph runs, and anchors and selection are checked against the
    // text.
    if (!readRuns(check, story, where, "characterRuns", length, readCharacterRun, data.characterRuns)
        || !readRuns(check, story, where, "paragraphRuns", length, readParagraphRun, data.paragraphRuns)
        || !runsFollowParagraphs(check, data, where) || !readAnchors(check, story, where, data) || !readSelection(check, story, where, data))
        return std::nullopt;
    return data;
}

std::optional<HolderData> readHolder(TextJsonChecker& check, const Json& holder, const std::string& where, size_t pageCount,
    size_t masterPages)
{
    if (!check.object(holder, where, {"holder", "item", "page", "master", "blocks"}))
        return std::nullopt;
    const Json& kind = check.required(holder, where, "holder");
    // A "holder" that is missing or not a string becomes an empty name, which fails in the last
    // branch below.
    const std::string name = kind.is_string() ? kind.get<std::string>() : std::string();
    HolderData data;
    // "box" and "second" both name an item, by a reference of 1 or more, and differ only in the
    // holder kind.
    if (name == "box" || name == "second") {
        data.kind = name == "box" ? HolderKind::Box : HolderKind::BoxSecond;
        const auto item = check.integer(check.required(holder, where, "item"), TextJsonChecker::join(where, "item"), 1, INT32_MAX);
        if (!item)
            return std::nullopt;
        data.object = static_cast<int32_t>(*item);
    } else if (name == "page") {
        data.kind = HolderKind::Page;
        if (const auto master = holder.find("master"); master != holder.end()) {
            if (!master->is_boolean())
                return check.fail(TextJsonChecker::join(where, "master"), "must be true or false"), std::nullopt;
            data.master = master->get<bool>();
        }
        // A master page holder is numbered among the master pages, and any other page holder among
        // the layout's pages. For example, with 3 pages, "page": 4 fails unless "master" is true
        // and there are at least 4 master pages.
        const size_t pages = data.master ? masterPages : pageCount;
        const auto page = check.integer(check.required(holder, where, "page"), TextJsonChecker::join(where, "page"), 1, static_cast<int64_t>(pages));
        if (!page)
            return std::nullopt;
        data.object = static_cast<int32_t>(*page);
    } else if (name == "document") {
        data.kind = HolderKind::Document;
    } else {
        return check.fail(TextJsonChecker::join(where, "holder"), "must be \"box\", \"second\", \"page\" or \"document\""), std::nullopt;
    }
    // Blocks are read for every holder kind, including the document.
    auto blocks = check.blocks(holder, where);
    if (!blocks)
        return std::nullopt;
    data.blocks = std::move(*blocks);
    return data;
}

} // namespace

// Reads the layout's stories and then its data block holders. It returns the first problem or,
// when all is well, nothing. Stories and holders are appended to `data` one by one as each passes,
// so on failure `data` keeps those read before the bad one.
std::optional<TextJsonProblem> readLayoutText(const Json& layout, const std::string& where, const ColourNames& colours,
    size_t masterPages, LayoutTextData& data)
{
    TextJsonChecker check(colours);
    const auto pages = layout.find("pages");
    // With no "pages" list the page count is 0, so the range for a page holder is [1, 0] and any
    // non-master page holder fails.
    const size_t pageCount = pages != layout.end() && pages->is_array() ? pages->size() : 0;
    // The set spans all stories, so a box named in two stories is caught even when each story's
    // own list has no repeats.
    std::set<int64_t> boxesSeen;
    if (const auto stories = layout.find(kStoriesKey); stories != layout.end()) {
        const std::string at = TextJsonChecker::join(where, kStoriesKey);
        if (!stories->is_array())
            return TextJsonProblem{at, "must be a list of stories"};
        for (size_t i = 0; i < stories->size(); ++i) {
            auto story = readStory(check, (*stories)[i], TextJsonChecker::index(at, i));
            if (!story)
                return check.problem();
            for (int32_t box : story->boxes) {
                if (!boxesSeen.insert(box).second)
                    return TextJsonProblem{TextJsonChecker::index(at, i) + ".boxes", "names a box that shows another story too"};
            }
            data.stories.push_back(std::move(*story));
        }
    }
    if (const auto holders = layout.find(kDataBlocksKey); holders != layout.end()) {
        const std::string at = TextJsonChecker::join(where, kDataBlocksKey);
        if (!holders->is_array())
            return TextJsonProblem{at, "must be a list of data block holders"};
        for (size_t i = 0; i < holders->size(); ++i) {
            auto holder = readHolder(check, (*holders)[i], TextJsonChecker::index(at, i), pageCount, masterPages);
            if (!holder)
                return check.problem();
            data.holders.push_back(std::move(*holder));
        }
    }
    return std::nullopt;
}

} // namespace host::model
