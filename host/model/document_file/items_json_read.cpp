// Reads a layout's items from a document, checked in full (references, groups, tables) before any
// of them reaches the model.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>
#include <type_traits>

#include "host/model/document_file/document_format.h"
#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/hex_text.h"
#include "host/model/document_file/items_json.h"
#include "host/model/limits.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

// Every key an item object may carry; readItem rejects any other key with kUnknownKeyProblem
// before reading anything, so a misspelt field is reported rather than skipped.
constexpr std::string_view kItemKeys[] = {"ref", "page", "kind", "shape", "rect", "points", "angle",
    "weight", "outsets", "corner", "flags", "colour", "shade", "background", "backgroundShade", "pictureColour", "locked", "layer", "name", "dropShadow", "members", "table", "picture", "lineStyle", "arrows", "content", "record"};
// The only keys readPicture accepts in a "picture" object.
constexpr std::string_view kPictureKeys[] = {"file", "width", "height"};
// The only keys readTable accepts in a "table" object.
constexpr std::string_view kTableKeys[] = {"widths", "heights", "columnLines", "rowLines", "columnLineLooks", "rowLineLooks", "cells"};
// The only keys lineLooks accepts in each grid line look.
constexpr std::string_view kLineLookKeys[] = {"shade", "style", "colour"};
/// A table has at most this many columns and rows (the grid counts them in 16 bits).
constexpr size_t kMostTracks = INT16_MAX;

/// `size` bytes written in hex.
std::optional<std::vector<uint8_t>> fromHex(const Json& value, size_t size)
{
    // The text must be exactly twice `size` characters long, so a value of the wrong length is
    // refused here before any decoding; for example, size 4 needs 8 characters.
    if (!value.is_string() || value.get_ref<const std::string&>().size() != size * 2)
        return std::nullopt;
    return bytesOfHex(value.get_ref<const std::string&>());
}

/// Walks the items and keeps the first problem, with the references seen so far.
class ItemReader {
public:
    // The reader keeps a pointer to `colours`, so the caller must keep those names alive while the
    // reader is in use. `version` chooses the background shade rule in readColours, and
    // `pageCount` is the highest "page" an item may name.
    ItemReader(int version, size_t pageCount, const ColourNames& colours)
        : m_version(version), m_pageCount(pageCount), m_colours(&colours)
    {
    }

    /// The items read from here on sit on master pages, numbered from 1 up to `masterPages`; a group
    /// among them holds only master page items.
    void beginMasterItems(size_t masterPages)
    {
        // This raises the lowest allowed "page" from 0 to 1 and turns on the master page checks in
        // readMembers.
        m_masters = true;
        m_pageCount = masterPages;
        // m_seen is kept so that references stay unique across both lists. Emptying m_free means
        // no document page item can be claimed by a group read from here on.
        m_free.clear();
    }

    // This stays empty while every read succeeds; otherwise it holds the path of the first failing
    // value and what is wrong with it.
    const std::optional<std::pair<std::string, std::string>>& problem() const { return m_problem; }

    // Only the first problem is kept; later calls still return false, so callers can write `return
    // fail(...)`.
    bool fail(const std::string& where, const std::string& what)
    {
        if (!m_problem)
            m_problem = std::make_pair(where, what);
        return false;
    }

    // When `inTable` is set, the item is a table cell and must be a framed text box.
    bool readItem(const Json& item, const std::string& where, ItemData& data, bool inTable);
    /// The layout's "highestRef", checked against the references of the items read.
    bool readHighestRef(const Json& layout, const std::string& where, int32_t& highest);

private:
    bool readHeader(const Json& item, const std::string& where, ItemData& data);
    bool readGeometry(const Json& item, const std::string& where, ItemData& data);
    bool readPicture(const Json& picture, const std::string& where, ItemData& data);
    bool readLengths(const Json& item, const std::string& where, ItemData& data);
    bool readFields(const Json& item, const std::string& where, ItemData& data);
    bool readColours(const Json& item, const std::string& where, ItemData& data);
    bool colour(const Json& item, const std::string& where, const char* key, int16_t& into);
    bool readMembers(const Json& item, const std::string& where, ItemData& data);
    bool readTable(const Json& item, const std::string& where, ItemData& data);
    std::optional<int64_t> whole(const Json& object, const std::string& where, const char* key, int64_t low, int64_t high);
    bool lengths(const Json& object, const std::string& where, const char* key, size_t count, bool positive,
        std::vector<xt::Fixed>& into);
    bool lineLooks(const Json& table, const std::string& where, const char* key, size_t count, std::vector<GridLine>& into);
    bool rect(const Json& object, const std::string& where, xt::FixedRect& into);

    // This is compared with kOldestDocumentFormatVersion to decide whether a named background
    // without a shade gets backgroundShadeLeftOut.
    int m_version;
    // The highest page number an item may name: the document page count at first, then the master
    // page count after beginMasterItems.
    size_t m_pageCount;
    const ColourNames* m_colours;
    bool m_masters = false;
    // Every reference read from either list, kept in order so readHighestRef can take the largest
    // from the end.
    std::set<int32_t> m_seen;
    std::set<int32_t> m_masterSeen; // the master page items among m_seen
    // A reference enters this set only once its item is fully read. readMembers removes it when a
    // group claims it, and readTable removes it for each cell, so no item gets two holders.
    std::set<int32_t> m_free; // items read so far that no group or table holds yet
    std::optional<std::pair<std::string, std::string>> m_problem;
};

// The range is inclusive at both ends; "kind" set to 6, for example, fails with "from 0 to 5". A
// missing key and a bad value give different messages. `fail(...), std::nullopt` records the
// problem and returns an empty result in one expression.
std::optional<int64_t> ItemReader::whole(const Json& object, const std::string& where, const char* key, int64_t low, int64_t high)
{
    const auto found = object.find(key);
    const std::string at = where + "." + key;
    if (found == object.end())
        return fail(at, "is missing"), std::nullopt;
    if (!found->is_number_integer() || found->get<int64_t>() < low || found->get<int64_t>() > high)
        return fail(at, "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high)), std::nullopt;
    return found->get<int64_t>();
}

// With `count` above 0 the list must have exactly that many entries. With 0 it is a track list of
// 1 to kMostTracks entries. `positive` refuses any entry of 0 or below.
bool ItemReader::lengths(const Json& object, const std::string& where, const char* key, size_t count, bool positive,
    std::vector<xt::Fixed>& into)
{
    const auto found = object.find(key);
    const std::string at = where + "." + key;
    if (found == object.end())
        return fail(at, "is missing");
    const std::string what = count ? "must be a list of " + std::to_string(count) + " lengths in points" : "must be a list of lengths in points above 0";
    // For example, "rect" is read with count 4 and needs four numbers, while "widths" is read with
    // count 0 and accepts 1 to 32767 numbers.
    if (!found->is_array() || (count ? found->size() != count : found->empty() || found->size() > kMostTracks))
        return fail(at, what);
    // `into` is emptied first, so on success it holds only this list; an entry that fails leaves
    // the entries before it in place.
    into.clear();
    for (const Json& value : *found) {
        const auto length = fixedFromPoints(value);
        if (!length || (positive && *length <= 0))
            return fail(at, what);
        into.push_back(*length);
    }
    return true;
}

bool ItemReader::rect(const Json& object, const std::string& where, xt::FixedRect& into)
{
    std::vector<xt::Fixed> sides;
    if (!lengths(object, where, "rect", 4, false, sides))
        return false;
    // The four lengths go in the order of the rectangle's members, which the writer emits as top,
    // left, bottom, right.
    into = {sides[0], sides[1], sides[2], sides[3]};
    return true;
}

bool ItemReader::readHeader(const Json& item, const std::string& where, ItemData& data)
{
    // All four are looked up before any is checked. Since fail keeps only the first problem, a
    // missing "ref" is reported ahead of a missing "kind". Document page items may use page 0, for
    // no page; master page items start at 1.
    const auto ref = whole(item, where, "ref", 1, kMostItemRef);
    const auto page = whole(item, where, "page", m_masters ? 1 : 0, static_cast<int64_t>(m_pageCount));
    const auto kind = whole(item, where, "kind", 0, 5);
    const auto shape = whole(item, where, "shape", 0, xt::shape::kBezierLine);
    if (!ref || !page || !kind || !shape)
        return false;
    // m_seen spans both lists, so a master page item cannot reuse a document page item's
    // reference.
    if (!m_seen.insert(static_cast<int32_t>(*ref)).second)
        return fail(where + ".ref", "is the reference of another item");
    if (m_masters)
        m_masterSeen.insert(static_cast<int32_t>(*ref));
    data.ref = static_cast<int32_t>(*ref);
    data.page = static_cast<size_t>(*page);
    data.master = m_masters;
    data.kind = static_cast<xt::BoxKind>(*kind);
    data.shape = static_cast<uint8_t>(*shape);
    // Without a record the item starts as the host makes one of its kind; the named fields then say the rest.
    if (!item.contains("record")) {
        // The geometry is emptied so that the place comes only from "rect" or "points", or from
        // the members for a group.
        data.record = Item(0, 0, data.kind, data.shape).record();
        data.record.geometry = {};
    } else {
        // A record must be exactly sizeof(xt::BoxRecord) bytes. It replaces every byte, and the
        // named fields read afterwards are then written over it.
        const auto record = fromHex(item["record"], sizeof(xt::BoxRecord));
        if (!record)
            return fail(where + ".record", "must be the item's " + std::to_string(sizeof(xt::BoxRecord)) + " bytes in hex");
        std::memcpy(&data.record, record->data(), sizeof data.record);
    }
    if (item.contains("content")) {
        // "content" is copied after the record, so its bytes win over the same bytes in "record".
        const auto content = fromHex(item["content"], sizeof data.record.content);
        if (!content)
            return fail(where + ".content", "must be the box's " + std::to_string(sizeof data.record.content) + " bytes of record 390 on, in hex");
        std::memcpy(&data.record.content, content->data(), sizeof data.record.content);
    }
    return true;
}

bool ItemReader::readGeometry(const Json& item, const std::string& where, ItemData& data)
{
    // A table is a group that carries "table" instead of "members".
    if (data.kind == xt::BoxKind::Group) {
        if (item.contains("rect") || item.contains("points"))
            return fail(where, "is a group or table, whose place is that of its members; it takes no \"rect\" or \"points\"");
        return item.contains("table") ? readTable(item, where, data) : readMembers(item, where, data);
    }
    if (item.contains("members") || item.contains("table"))
        return fail(where, "holds members but is not of kind 2");
    if (!rect(item, where, data.rect))
        return false;
    // A shape without shape data takes only its rect; "points" given for such a shape is an error,
    // not something to ignore.
    if (!xt::shape::hasShapeData(data.shape))
        return item.contains("points") ? fail(where + ".points", "belongs only to a point-list or Bezier item") : true;
    const auto points = item.find("points");
    const std::string at = where + ".points";
    if (points == item.end())
        return fail(at, "is missing");
    if (!points->is_array() || points->empty())
        return fail(at, "must be a list of at least one point [v, h]");
    // Points are appended in file order. Each must be a two-element array of lengths; anything
    // else gives empty v and h, and so fails.
    for (const Json& point : *points) {
        const auto v = point.is_array() && point.size() == 2 ? fixedFromPoints(point[0]) : std::nullopt;
        const auto h = point.is_array() && point.size() == 2 ? fixedFromPoints(point[1]) : std::nullopt;
        if (!v || !h)
            return fail(at, "must be a list of at least one point [v, h]");
        data.points.push_back({*v, *h});
    }
    return true;
}

/// Named fields win over the same bytes in the record: they are what a person edits.
bool ItemReader::readLengths(const Json& item, const std::string& where, ItemData& data)
{
    // These are written at their byte offsets after the record and content were copied, so they
    // override them. Only the form is checked: any number fixedFromPoints accepts is taken.
    static constexpr std::pair<const char*, size_t> kRecordLengths[] = {{"angle", offsetof(xt::BoxRecord, angle)},
        {"weight", offsetof(xt::BoxRecord, weight)}, {"corner", offsetof(xt::BoxRecord, corner)}};
    for (const auto& [key, offset] : kRecordLengths) {
        if (!item.contains(key))
            continue;
        const auto value = fixedFromPoints(item[key]);
        if (!value)
            return fail(where + "." + key, "must be a number");
        xt::writeAt(&data.record, *value, offset);
    }
    static constexpr std::pair<const char*, size_t> kShades[] = {{"shade", offsetof(xt::BoxRecord, frameShade)},
        {"backgroundShade", offsetof(xt::BoxRecord, backgroundShade)}};
    for (const auto& [key, offset] : kShades) {
        if (!item.contains(key))
            continue;
        const auto shade = fixedFromPoints(item[key]);
        // Both ends are allowed: 0 and 1 pass, while 1.2 or -0.1 is refused.
        if (!shade || *shade < 0 || *shade > xt::kFixedOne)
            return fail(where + "." + key, "must be a shade from 0 to 1");
        xt::writeAt(&data.record, *shade, offset);
    }
    std::vector<xt::Fixed> outsets;
    // Outsets must be exactly four. When they are absent the vector stays empty, the loop below
    // writes nothing, and the record's outsets stand.
    if (item.contains("outsets") && !lengths(item, where, "outsets", 4, false, outsets))
        return false;
    // The four sides are written one Fixed apart from the record's outsets offset, in list order.
    for (size_t side = 0; side < outsets.size(); ++side)
        xt::writeAt(&data.record, outsets[side], offsetof(xt::BoxRecord, outsets) + side * sizeof(xt::Fixed));
    return true;
}

bool ItemReader::readFields(const Json& item, const std::string& where, ItemData& data)
{
    if (item.contains("flags")) {
        const auto flags = whole(item, where, "flags", 0, UINT16_MAX);
        if (!flags)
            return false;
        data.record.flags = static_cast<uint16_t>(*flags);
    }
    if (item.contains("layer")) {
        const auto layer = whole(item, where, "layer", INT32_MIN, INT32_MAX);
        if (!layer)
            return false;
        data.layer = static_cast<int32_t>(*layer);
    }
    if (item.contains("locked")) {
        if (!item["locked"].is_boolean())
            return fail(where + ".locked", "must be true or false");
        data.locked = item["locked"].get<bool>();
    }
    if (item.contains("name")) {
        if (!item["name"].is_string())
            return fail(where + ".name", "must be text");
        data.name = item["name"].get<std::string>();
    }
    if (item.contains("lineStyle")) {
        // The accepted range is the line style field's width, so any accepted value fits inside
        // kLineStyleMask once shifted.
        const auto style = whole(item, where, "lineStyle", 0, xt::kLineStyleMask >> xt::kLineStyleShift);
        if (!style)
            return false;
        // Only the line style bits are replaced; the arrow bits and any other bits of the style
        // byte keep their value.
        data.record.style = static_cast<uint8_t>((data.record.style & ~xt::kLineStyleMask) | (*style << xt::kLineStyleShift));
    }
    if (item.contains("arrows")) {
        const Json& arrows = item["arrows"];
        const auto* name = arrows.is_string() ? &arrows.get_ref<const std::string&>() : nullptr;
        // A value that is not text is treated as an unknown name. The name is checked before the
        // shape, so a bad name on a box is reported as a bad name.
        const auto found = name ? std::find(std::begin(kArrowNames), std::end(kArrowNames), *name) : std::end(kArrowNames);
        if (found == std::end(kArrowNames))
            return fail(where + ".arrows", "must be \"none\", \"first\", \"second\" or \"both\"");
        if (!xt::shape::isLine(data.shape))
            return fail(where + ".arrows", "belongs only to a line (shape 1 or 2)");
        // The name's position in kArrowNames is the value stored in the arrow bits.
        const auto bits = static_cast<uint8_t>(found - std::begin(kArrowNames));
        data.record.style = static_cast<uint8_t>((data.record.style & ~(xt::kArrowAtFirst | xt::kArrowAtSecond)) | bits);
    }
    if (item.contains("picture") && !readPicture(item["picture"], where + ".picture", data))
        return false;
    if (item.contains("dropShadow")) {
        // The shadow must be exactly sizeof(xt::DropShadowRecord) bytes; it is stored as a whole,
        // replacing no other field.
        const auto shadow = fromHex(item["dropShadow"], sizeof(xt::DropShadowRecord));
        if (!shadow)
            return fail(where + ".dropShadow", "must be the shadow's " + std::to_string(sizeof(xt::DropShadowRecord)) + " bytes in hex");
        data.shadow.emplace();
        std::memcpy(&*data.shadow, shadow->data(), sizeof *data.shadow);
    }
    return true;
}

/// The image file a picture box shows: its name and the picture's size in points, as the host read them.
bool ItemReader::readPicture(const Json& picture, const std::string& where, ItemData& data)
{
    // The kind is checked before the value's form, so any "picture" on a box that is not a picture
    // box fails here.
    if (data.kind != xt::BoxKind::Picture)
        return fail(where, "belongs only to a picture box (kind 4)");
    if (!picture.is_object())
        return fail(where, "must be an image file with its \"file\", \"width\" and \"height\"");
    for (const auto& [key, value] : picture.items()) {
        if (std::find(std::begin(kPictureKeys), std::end(kPictureKeys), key) == std::end(kPictureKeys))
            return fail(where + "." + key, kUnknownKeyProblem);
    }
    const auto file = picture.find("file");
    if (file == picture.end() || !file->is_string() || file->get_ref<const std::string&>().empty())
        return fail(where + ".file", "must be the image file's name");
    // The file and size are gathered apart and moved into `data` only when both sizes pass, so
    // `data.picture` is never left half set.
    PictureFile read{file->get<std::string>(), {}};
    // A missing "width" or "height" is treated the same as a value of 0 or below.
    for (const auto& [key, into] : {std::pair{"width", &read.size.width}, std::pair{"height", &read.size.height}}) {
        const auto found = picture.find(key);
        const auto value = found != picture.end() ? fixedFromPoints(*found) : std::nullopt;
        if (!value || *value <= 0)
            return fail(where + "." + key, "must be a length above 0 in points");
        *into = *value;
    }
    data.picture = std::move(read);
    return true;
}

bool ItemReader::colour(const Json& item, const std::string& where, const char* key, int16_t& into)
{
    // An absent key leaves `into` as it was and counts as success.
    if (!item.contains(key))
        return true;
    std::string problem;
    // The colour names decide what is accepted; their problem text becomes this field's message.
    const auto number = m_colours->resolve(item[key], problem);
    if (!number)
        return fail(where + "." + key, problem);
    into = *number;
    return true;
}

/// The frame's (or line's) colour, the background and a picture box's picture colour, by name.
bool ItemReader::readColours(const Json& item, const std::string& where, ItemData& data)
{
    // These start from the record's values, so an absent key keeps the record's colour. They are
    // locals so the record changes only after all three resolve.
    int16_t frame = data.record.frameColour;
    int16_t background = data.record.backgroundColour;
    int16_t picture = data.record.content.picture.colour;
    if (!colour(item, where, "colour", frame) || !colour(item, where, "background", background))
        return false;
    // This must be checked before colour(): for a box that is not a picture box, the resolved
    // value would otherwise be dropped without a word.
    if (item.contains("pictureColour") && data.kind != xt::BoxKind::Picture)
        return fail(where + ".pictureColour", "belongs only to a picture box (kind 4)");
    if (!colour(item, where, "pictureColour", picture))
        return false;
    data.record.frameColour = frame;
    data.record.backgroundColour = background;
    // The first version left a background's shade out when it was 0; since, a person names a background
    // and has it at full strength, as a frame colour without a shade is.
    const bool shadeLeftOut = item.contains("background") && !item.contains("backgroundShade") && !item.contains("record");
    // An item with its own record, a "backgroundShade" key or an oldest format file keeps the
    // record's shade. The value given here is also what the writer compares against when it leaves
    // "backgroundShade" out.
    if (shadeLeftOut && m_version > kOldestDocumentFormatVersion)
        data.record.backgroundShade = backgroundShadeLeftOut(background);
    if (data.kind == xt::BoxKind::Picture)
        data.record.content.picture.colour = picture;
    return true;
}

// The group's own reference is already in m_seen and not yet in m_free, so it cannot hold itself,
// yet a later group can hold it.
bool ItemReader::readMembers(const Json& item, const std::string& where, ItemData& data)
{
    const auto members = item.find("members");
    const std::string at = where + ".members";
    if (members == item.end())
        return fail(at, "is missing");
    if (!members->is_array() || members->empty())
        return fail(at, "must be a list of at least one item reference");
    for (const Json& member : *members) {
        // The range test comes first so that the conversion to int32_t below is always in range.
        const bool isRef = member.is_number_integer() && member >= 1 && member <= INT32_MAX;
        if (!isRef || member == data.ref || !m_seen.count(member.get<int32_t>()))
            return fail(at, "must name items written before the group");
        // m_masterSeen is filled only while m_masters is set, so a document page item fails here.
        if (m_masters && !m_masterSeen.count(member.get<int32_t>()))
            return fail(at, "names an item of a document page; a group on a master page holds master page items only");
        // The erase fails for an item another group claimed, a table's cell, or a repeat within
        // this list; for example, in [3, 3] the second 3 fails.
        if (!m_free.erase(member.get<int32_t>()))
            return fail(at, "names an item that another group or table already holds");
        data.members.push_back(member.get<int32_t>());
    }
    return true;
}

/// The optional shade, style and colour of each grid line: `count` objects when given.
bool ItemReader::lineLooks(const Json& table, const std::string& where, const char* key, size_t count, std::vector<GridLine>& into)
{
    // An absent key leaves `into` empty and succeeds.
    const auto found = table.find(key);
    if (found == table.end())
        return true;
    const std::string at = where + "." + key;
    // There is one look per line, and a grid has one line more than its tracks; for example, 3
    // columns need 4 column looks.
    if (!found->is_array() || found->size() != count)
        return fail(at, "must be a list of " + std::to_string(count) + " grid lines, each with a shade, a style and a colour");
    for (size_t k = 0; k < count; ++k) {
        const Json& look = (*found)[k];
        const std::string lineAt = at + "[" + std::to_string(k) + "]";
        if (!look.is_object())
            return fail(lineAt, "must be a grid line with a shade, a style and a colour");
        for (const auto& [name, value] : look.items()) {
            if (std::find(std::begin(kLineLookKeys), std::end(kLineLookKeys), name) == std::end(kLineLookKeys))
                return fail(lineAt + "." + name, kUnknownKeyProblem);
        }
        // Any field left out keeps GridLine's default; the writer leaves out the whole list when
        // every line equals that default.
        GridLine line;
        if (look.contains("shade")) {
            const auto shade = fixedFromPoints(look["shade"]);
            if (!shade || *shade < 0 || *shade > xt::kFixedOne)
                return fail(lineAt + ".shade", "must be a shade from 0 to 1");
            line.shade = *shade;
        }
        if (look.contains("style")) {
            const auto style = whole(look, lineAt, "style", 0, kDoubleGridLine);
            if (!style)
                return false;
            line.style = static_cast<uint8_t>(*style);
        }
        // The colour goes through the same name resolution as an item's colours.
        if (!colour(look, lineAt, "colour", line.colour))
            return false;
        into.push_back(line);
    }
    return true;
}

bool ItemReader::readTable(const Json& item, const std::string& where, ItemData& data)
{
    // This is reached only when readGeometry saw "table", which the const operator[] here
    // requires.
    const Json& table = item["table"];
    const std::string at = where + ".table";
    if (!table.is_object())
        return fail(at, "must be a table with widths, heights, grid lines and cells");
    for (const auto& [key, value] : table.items()) {
        if (std::find(std::begin(kTableKeys), std::end(kTableKeys), key) == std::end(kTableKeys))
            return fail(at + "." + key, kUnknownKeyProblem);
    }
    data.isTable = true;
    // The widths and heights must be read first, because the counts of lines and looks come from
    // them. For example, 3 widths and 2 heights need 4 column lines and 3 row lines.
    if (!lengths(table, at, "widths", 0, true, data.widths) || !lengths(table, at, "heights", 0, true, data.heights)
        || !lengths(table, at, "columnLines", data.widths.size() + 1, false, data.columnLines)
        || !lengths(table, at, "rowLines", data.heights.size() + 1, false, data.rowLines)
        || !lineLooks(table, at, "columnLineLooks", data.widths.size() + 1, data.columnLooks)
        || !lineLooks(table, at, "rowLineLooks", data.heights.size() + 1, data.rowLooks))
        return false;
    const auto cells = table.find("cells");
    // For example, 3 widths and 2 heights need exactly 6 cells.
    const size_t count = data.widths.size() * data.heights.size();
    if (cells == table.end() || !cells->is_array() || cells->size() != count)
        return fail(at + ".cells", "must be a list of " + std::to_string(count) + " cells (one per column and row)");
    for (size_t i = 0; i < count; ++i) {
        const std::string cellAt = at + ".cells[" + std::to_string(i) + "]";
        // A null cell still takes its slot, so each cell keeps its position in the grid.
        data.cells.emplace_back();
        if ((*cells)[i].is_null())
            continue;
        ItemData cell;
        // Cells go through readItem, so their references join m_seen and must be unique across the
        // whole layout.
        if (!readItem((*cells)[i], cellAt, cell, true))
            return false;
        // readItem has just made the cell free; removing it again means the table holds it, and no
        // group can claim it.
        m_free.erase(cell.ref);
        data.cells.back() = std::move(cell);
    }
    return true;
}

bool ItemReader::readItem(const Json& item, const std::string& where, ItemData& data, bool inTable)
{
    if (!item.is_object())
        return fail(where, "must be an item with a reference, page, kind and shape");
    for (const auto& [key, value] : item.items()) {
        if (std::find(std::begin(kItemKeys), std::end(kItemKeys), key) == std::end(kItemKeys))
            return fail(where + "." + key, kUnknownKeyProblem);
    }
    // The header comes first because the checks after it depend on the kind and shape it sets, and
    // on the record it fills.
    if (!readHeader(item, where, data))
        return false;
    // Checked before the geometry, so a cell cannot hold a table of its own.
    if (inTable && (data.kind != xt::BoxKind::Text || !xt::shape::isFramed(data.shape)))
        return fail(where, "must be a framed text box (kind 3)");
    // Geometry reads the members or the table, and the reading steps after it write over the
    // record's bytes, so named fields win.
    if (!readGeometry(item, where, data) || !readLengths(item, where, data) || !readFields(item, where, data)
        || !readColours(item, where, data))
        return false;
    // Only a fully read item becomes claimable. A group is added here too, so a group read later
    // can hold it in turn.
    m_free.insert(data.ref);
    return true;
}

bool ItemReader::readHighestRef(const Json& layout, const std::string& where, int32_t& highest)
{
    // The set is ordered, so its last element is the largest reference; it is 0 when the layout
    // has no items.
    const int32_t ofItems = m_seen.empty() ? 0 : *m_seen.rbegin();
    highest = ofItems;
    if (!layout.contains(kHighestRefKey))
        return true;
    // For example, with items 1, 4 and 9, a "highestRef" of 7 fails, while 12 is kept.
    const auto written = whole(layout, where, kHighestRefKey, 1, kMostItemRef);
    if (!written)
        return false;
    // Lower, it would let a new item take the reference of one the file holds.
    if (*written < ofItems)
        return fail(where + "." + kHighestRefKey, "must be at least the highest reference of the layout's items (" + std::to_string(ofItems) + ")");
    highest = static_cast<int32_t>(*written);
    return true;
}

} // namespace

namespace {

/// Reads one list of a layout object's items; one the reader may change (Json) loses each item's parsed
/// form once the item is read, so a long list is never held both as parsed and as read.
template <class LayoutJson>
bool readList(ItemReader& reader, LayoutJson& layout, const std::string& where, const char* key, LayoutItemsData& data)
{
    // An absent list means no items of that kind, not an error.
    const auto items = layout.find(key);
    if (items == layout.end())
        return true;
    const std::string at = where + "." + key;
    if (!items->is_array())
        return reader.fail(at, "must be a list of items");
    // Each item's path ends in its index, such as "[2]", so a problem points at the item that
    // caused it.
    for (size_t i = 0; i < items->size(); ++i) {
        ItemData item;
        if (!reader.readItem((*items)[i], at + "[" + std::to_string(i) + "]", item, false))
            return false;
        // Both lists append to the same `data.items`, with document page items first.
        data.items.push_back(std::move(item));
        // Replacing the read element with null frees its parsed form without changing the array's
        // size, so the loop's indices stay valid.
        if constexpr (!std::is_const_v<LayoutJson>)
            (*items)[i] = Json();
    }
    return true;
}

/// The document pages' items, then the master pages': one reader for both, so a reference is the
/// layout's once whichever list it is in.
template <class LayoutJson>
std::optional<std::pair<std::string, std::string>> readItemsOf(LayoutJson& layout, const std::string& where,
    int version, ItemPages pages, const ColourNames& colours, LayoutItemsData& data)
{
    // The reader starts with the document page count; beginMasterItems swaps in the master page
    // count before the second list.
    ItemReader reader(version, pages.pages, colours);
    if (!readList(reader, layout, where, kItemsKey, data))
        return reader.problem();
    // Master items are read after all document items, so a master group can never name a document
    // item that is still unclaimed.
    reader.beginMasterItems(pages.masterPages);
    if (!readList(reader, layout, where, kMasterItemsKey, data))
        return reader.problem();
    // This is checked last, so that "highestRef" is compared with the references of both lists.
    if (!reader.readHighestRef(layout, where, data.highestRef))
        return reader.problem();
    // An empty result means every item and the highest reference were read into `data`.
    return std::nullopt;
}

} // namespace

// This overload leaves `layout` untouched.
std::optional<std::pair<std::string, std::string>> readLayoutItems(const Json& layout, const std::string& where,
    int version, ItemPages pages, const ColourNames& colours, LayoutItemsData& data)
{
    return readItemsOf(layout, where, version, pages, colours, data);
}

// This overload nulls each item in `layout` once it is read, so the parsed and read forms are
// never both held whole.
std::optional<std::pair<std::string, std::string>> readLayoutItems(Json& layout, const std::string& where,
    int version, ItemPages pages, const ColourNames& colours, LayoutItemsData& data)
{
    return readItemsOf(layout, where, version, pages, colours, data);
}

} // namespace host::model
