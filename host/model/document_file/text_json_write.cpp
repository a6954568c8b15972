// Writes a layout's stories (text, runs, anchors, selection, boxes) and its XtData blocks.
#include <string>

#include "host/model/document_file/colours_json.h"
#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/hex_text.h"
#include "host/model/document_file/tab_stops_json.h"
#include "host/model/text/text_boxes.h"
#include "host/model/document_file/text_json.h"
#include "host/model/document_file/text_json_fields.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

// Converts a stored attribute value to the JSON form its field's kind calls for. Fixed values
// become numbers in points, and colours become a reference from the layout's colour table.
Json fieldValue(const JsonField& field, xt::Fixed value, const ColourTable& colours)
{
    switch (field.value) {
    case JsonValue::Fixed:
        return pointsFromFixed(value);
    case JsonValue::Colour:
        return colourReference(colours, static_cast<int16_t>(value));
    case JsonValue::Whole:
        break;
    }
    // Whole values are written as the raw number.
    return value;
}

Json characterRun(int32_t length, const CharacterAttributes& attributes, const ColourTable& colours)
{
    // "length" comes first, and the fields follow in table order, because ordered_json keeps
    // insertion order.
    Json run = {{"length", length}};
    for (const JsonField& field : characterJsonFields())
        run[field.name] = fieldValue(field, characterValue(attributes, static_cast<xt::CharacterCode>(field.code)), colours);
    return run;
}

/// A paragraph's style sheet as the file numbers it: its place among the layout's paragraph sheets, from 1.
int32_t styleSheetNumber(const StyleSheets& sheets, int32_t ref)
{
    // A reference of 0 means no sheet and gives 0 at once. Otherwise, a sheet found at index 2
    // among the paragraph sheets is written as 3. A reference not found also gives 0, so it is
    // left out of the file.
    for (size_t i = 0; ref != 0 && i < sheets.count(xt::kParagraphStyle); ++i) {
        if (sheets.styleAt(xt::kParagraphStyle, i) == ref)
            return static_cast<int32_t>(i + 1);
    }
    return 0;
}

Json paragraphRun(int32_t length, const ParagraphAttributes& attributes, const ColourTable& colours, const StyleSheets& sheets)
{
    Json run = {{"length", length}};
    for (const JsonField& field : paragraphJsonFields())
        run[field.name] = fieldValue(field, paragraphValue(attributes, field.code), colours);
    // Both rule objects, and the tabs, are written in full for every paragraph run, even when
    // unused.
    Json above = Json::object();
    Json below = Json::object();
    for (const JsonField& field : ruleAboveJsonFields()) {
        above[field.name] = fieldValue(field, paragraphValue(attributes, field.code), colours);
        below[field.name] = fieldValue(field, paragraphValue(attributes, ruleBelowCode(field.code)), colours);
    }
    run["ruleAbove"] = std::move(above);
    run["ruleBelow"] = std::move(below);
    run["tabs"] = tabStopsJson(attributes.tabs);
    // Written only when there is one, so that files of paragraphs without sheets read as they did.
    if (const int32_t sheet = styleSheetNumber(sheets, attributes.styleSheet))
        run[kStyleSheetKey] = sheet;
    return run;
}

template <class Value, class Write>
Json runsJson(const RunList<Value>& runs, Write write)
{
    Json list = Json::array();
    // An empty story keeps the attributes its first text will take, as a run of no characters.
    if (runs.runCount() == 0)
        list.push_back(write(0, runs.emptyValue()));
    // Each run's length is its end minus its start, so the lengths add up to the text length, as
    // the reader requires.
    for (size_t i = 0; i < runs.runCount(); ++i)
        list.push_back(write(runs.endOfRun(i) - runs.startOfRun(i), runs.valueOfRun(i)));
    return list;
}

/// UTF-16 text as UTF-8, or null when it holds a lone surrogate (it is then written as code units).
std::optional<std::string> utf8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        // Surrogate units must come as a high unit (D800–DBFF) followed by a low unit (DC00–DFFF),
        // which together give one code point. For example, D83D DE00 gives 0x10000 + (0x3D << 10)
        // + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDFFF) {
            if (c > 0xDBFF || i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF)
                return std::nullopt;
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // Standard UTF-8. For example, 0xE9 is below 0x800 and becomes the two bytes C3 A9.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

Json storyJson(const Story& story, const std::vector<int32_t>& boxes, const ColourTable& colours, const StyleSheets& sheets)
{
    const auto characterRunOf = [&](int32_t length, const CharacterAttributes& a) { return characterRun(length, a, colours); };
    const auto paragraphRunOf = [&](int32_t length, const ParagraphAttributes& a) { return paragraphRun(length, a, colours, sheets); };
    Json object = {{"boxes", boxes}};
    // Text that converts is written as "text", and anything else as "units". The reader accepts
    // exactly one of the two.
    if (const auto text = utf8(story.text()))
        object["text"] = *text;
    else
        object["units"] = std::vector<uint16_t>(story.text().begin(), story.text().end());
    object["characterRuns"] = runsJson(story.characterRuns(), characterRunOf);
    object["paragraphRuns"] = runsJson(story.paragraphRuns(), paragraphRunOf);
    Json anchors = Json::array();
    for (const auto& [offset, item] : story.anchors())
        anchors.push_back({{"offset", offset}, {"item", item}});
    object["anchors"] = std::move(anchors);
    object["selection"] = {story.selection().start, story.selection().end};
    return object;
}

// Takes the four bytes starting with the lowest. If each is printable ASCII, the id is written as
// those four letters; otherwise it is written as its number.
Json blockId(xt::FourLetterCode id)
{
    std::string letters;
    for (int shift = 0; shift < 32; shift += 8) {
        const auto c = static_cast<char>((id >> shift) & 0xFF);
        if (c < 0x20 || c > 0x7E)
            return id;
        letters += c;
    }
    return letters;
}

/// The holder's owner as written: items by reference, pages by number, the layout by nothing.
std::optional<Json> holderJson(const Layout& layout, const DataBlockStore::Owner& owner)
{
    switch (owner.kind) {
    case HolderKind::Box:
    case HolderKind::BoxSecond:
        if (!layout.items().find(owner.object))
            return std::nullopt;
        return Json{{"holder", owner.kind == HolderKind::Box ? "box" : "second"}, {"item", owner.object}};
    case HolderKind::Page:
        // Pages are written by their place, from 1, among the layout's pages, and then among the
        // masters with "master": true. This matches how readHolder numbers them.
        for (size_t i = 0; i < layout.pageCount(); ++i) {
            if (layout.page(i).ref() == owner.object)
                return Json{{"holder", "page"}, {"page", i + 1}};
        }
        if (const int64_t master = layout.masters().indexOf(owner.object); master >= 0)
            return Json{{"holder", "page"}, {"master", true}, {"page", master + 1}};
        // An owner that is no longer an item or page of the layout yields nothing, and its holder
        // is left out of the file.
        return std::nullopt;
    case HolderKind::Document:
        return Json{{"holder", "document"}};
    // Global holders are never written with the layout.
    case HolderKind::Global:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

void forEachStoryJson(const Layout& layout, const JsonSink& sink)
{
    for (const auto& [ref, story] : layout.stories().stories()) {
        std::vector<int32_t> boxes;
        // Only the text items of the story's chain are kept. A story with no such box is not
        // written at all.
        for (int32_t box : layout.stories().chain(ref)) {
            if (isTextItem(layout, box))
                boxes.push_back(box);
        }
        if (boxes.empty())
            continue;
        Json written = storyJson(story, boxes, layout.colours(), layout.styleSheets());
        // A box's story that holds nothing a fresh one would not is made again when the box is next
        // read, so reading a box (as a command does before it changes nothing) leaves the file as it was.
        if (boxes.size() == 1 && written == storyJson(Story(ref), boxes, layout.colours(), layout.styleSheets()))
            continue;
        sink(std::move(written));
    }
}

// Writes one entry per filled holder whose owner can be named, each with its blocks as id and hex
// bytes.
void writeLayoutDataBlocks(const Layout& layout, nlohmann::ordered_json& object)
{
    Json holders = Json::array();
    for (const auto& [owner, holder] : layout.dataBlocks().filledHolders()) {
        std::optional<Json> entry = holderJson(layout, owner);
        if (!entry)
            continue;
        Json blocks = Json::array();
        for (const auto& [id, bytes] : holder->blocks())
            blocks.push_back({{"id", blockId(id)}, {"bytes", hexOf(bytes.data(), bytes.size())}});
        (*entry)["blocks"] = std::move(blocks);
        holders.push_back(std::move(*entry));
    }
    // The key is added only when some holder was written, so layouts without blocks keep no empty
    // list.
    if (!holders.empty())
        object[kDataBlocksKey] = std::move(holders);
}

// Stories are written first, then data blocks. Each key appears only when it has entries.
void writeLayoutText(const Layout& layout, nlohmann::ordered_json& object)
{
    Json stories = Json::array();
    forEachStoryJson(layout, [&stories](Json story) { stories.push_back(std::move(story)); });
    if (!stories.empty())
        object[kStoriesKey] = std::move(stories);
    writeLayoutDataBlocks(layout, object);
}

} // namespace host::model
