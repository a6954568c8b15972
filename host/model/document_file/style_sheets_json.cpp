// Writes and reads a layout's style sheets field by field, keeping a sheet's record only for bytes no field
// holds, and still reading a sheet written as its whole record.
#include "host/model/document_file/style_sheets_json.h"

#include <cstring>
#include <span>

#include "host/model/document_file/document_json_points.h"
#include "host/model/document_file/hex_text.h"
#include "host/model/document_file/tab_stops_json.h"
#include "host/model/document_file/text_json_checker.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

/// A field of a style sheet's record: a Fixed length or scale, or a whole number.
struct SheetField {
    // The JSON key the field is written under; readFields and sheetJson look it up by this name.
    const char* name;
    // Byte offset of the field inside the sheet's record, where readAt and writeAt put its 32-bit
    // value.
    size_t offset;
    // True for a whole number (the font), checked from 0 to kMostFont; false for a Fixed value
    // written in points.
    bool whole = false;
};

// On character sheets the font is a whole number and the other three fields are Fixed values.
constexpr SheetField kCharacterFields[] = {
    {"font", offsetof(xt::CharacterStyleRecord, font), true},
    {"size", offsetof(xt::CharacterStyleRecord, size)},
    {"horizontalScale", offsetof(xt::CharacterStyleRecord, horizontalScale)},
    {"tracking", offsetof(xt::CharacterStyleRecord, tracking)},
};

// On paragraph sheets every field is a Fixed value written in points.
constexpr SheetField kParagraphFields[] = {
    {"leftIndent", offsetof(xt::ParagraphStyleRecord, leftIndent)},
    {"firstLineIndent", offsetof(xt::ParagraphStyleRecord, firstLineIndent)},
    {"rightIndent", offsetof(xt::ParagraphStyleRecord, rightIndent)},
    {"leading", offsetof(xt::ParagraphStyleRecord, leading)},
    {"spaceBefore", offsetof(xt::ParagraphStyleRecord, spaceBefore)},
    {"spaceAfter", offsetof(xt::ParagraphStyleRecord, spaceAfter)},
    {"dropCapDepth", offsetof(xt::ParagraphStyleRecord, dropCapDepth)},
    {"ruleAboveOffset", offsetof(xt::ParagraphStyleRecord, ruleAboveOffset)},
    {"ruleBelowOffset", offsetof(xt::ParagraphStyleRecord, ruleBelowOffset)},
    {"baselineShift", offsetof(xt::ParagraphStyleRecord, baselineShift)},
    {"size", offsetof(xt::ParagraphStyleRecord, size)},
    {"horizontalScale", offsetof(xt::ParagraphStyleRecord, horizontalScale)},
};

/// Both records start with their name.
constexpr size_t kNameBytes = sizeof(xt::CharacterStyleRecord::name);
// writableName and readName use one name length for both kinds, and this keeps that true.
static_assert(sizeof(xt::ParagraphStyleRecord::name) == kNameBytes);
// The largest font number a "font" key holds; a font outside 0 to this is kept only in the record.
constexpr int64_t kMostFont = INT16_MAX;

// Only kinds 1 and 2 reach this, since read sends kind 5 elsewhere, so any kind but character gets
// the paragraph fields.
std::span<const SheetField> fieldsOf(int32_t kind)
{
    if (kind == xt::kCharacterStyle)
        return kCharacterFields;
    return kParagraphFields;
}

// The record length for the kind, which sets the size of a zero record and of a "record" given in
// hex.
size_t recordSize(int32_t kind)
{
    return kind == xt::kCharacterStyle ? sizeof(xt::CharacterStyleRecord) : sizeof(xt::ParagraphStyleRecord);
}

/// The name up to its first zero byte, when it is text a file can hold.
std::optional<std::string> writableName(const std::vector<uint8_t>& record)
{
    const auto* name = reinterpret_cast<const char*>(record.data());
    std::string text(name, strnlen(name, kNameBytes));
    // With no zero byte among the first kNameBytes, the name fills them all and readName could not
    // take it back, since it needs room for the zero; the name then stays in the record.
    if (text.size() >= kNameBytes)
        return std::nullopt;
    // Dumping throws type_error on text that is not valid UTF-8, which tests the name without
    // writing it anywhere.
    try {
        (void)Json(text).dump();
    } catch (const Json::type_error&) {
        return std::nullopt; // not UTF-8: the record keeps it
    }
    return text;
}

/// The alignments a tab stop written as an object takes: left, centre, right, on a character.
constexpr int16_t kMostTabAlignment = 3;

/// The sheet's tab stops, when its bytes are exactly what stops a file can hold make (else the bytes are
/// written as they are).
std::optional<TabStops> writableTabs(const std::vector<uint8_t>& bytes)
{
    // The bytes as stops; when they cannot be read as stops, they are written as hex.
    auto tabs = readTabEntries(reinterpret_cast<const char*>(bytes.data()), static_cast<int32_t>(bytes.size()));
    if (!tabs)
        return std::nullopt;
    // Each stop must turn back into the very bytes it came from, and its alignment must be one
    // readTabStops accepts (0 to 3); otherwise writing it as an object would change the sheet on
    // reading.
    for (size_t i = 0; i < tabs->size(); ++i) {
        const xt::TabEntry entry = tabEntry((*tabs)[i]);
        const bool heldWhole = std::memcmp(&entry, bytes.data() + i * sizeof entry, sizeof entry) == 0;
        if (!heldWhole || entry.alignment < 0 || entry.alignment > kMostTabAlignment)
            return std::nullopt;
    }
    return tabs;
}

// The reverse of writableTabs: each stop as an xt::TabEntry, laid end to end, so three stops give
// three entries' worth of bytes.
std::vector<uint8_t> tabBytes(const TabStops& tabs)
{
    std::vector<uint8_t> bytes(tabs.size() * sizeof(xt::TabEntry));
    for (size_t i = 0; i < tabs.size(); ++i) {
        const xt::TabEntry entry = tabEntry(tabs[i]);
        std::memcpy(bytes.data() + i * sizeof entry, &entry, sizeof entry);
    }
    return bytes;
}

// Reads sheets through a checker that keeps only the first problem; problem() says what it was
// once read or readRecord gives nullopt.
class SheetReader {
public:
    explicit SheetReader(const ColourNames& colours) : m_check(colours) {}

    TextJsonProblem problem() const { return m_check.problem(); }

    // A sheet must be an object whose "kind" is the integer 1, 2 or 5; anything else fails at the
    // "kind" path.
    std::optional<StyleData> read(const Json& sheet, const std::string& where)
    {
        const Json* kind = sheet.is_object() && sheet.contains("kind") ? &sheet["kind"] : nullptr;
        const bool known = kind && kind->is_number_integer()
            && (*kind == xt::kCharacterStyle || *kind == xt::kParagraphStyle || *kind == xt::kStyleKind5);
        if (!known)
            return m_check.fail(TextJsonChecker::join(where, "kind"), "must be a style sheet of kind 1 (character), 2 (paragraph) or 5"), std::nullopt;
        if (*kind == xt::kStyleKind5)
            return readKind5(sheet, where);
        return readRecord(sheet, where, kind->get<int32_t>());
    }

    /// A record and tab bytes made from the sheet's fields over its "record" (a zero record without one).
    std::optional<StyleData> readRecord(const Json& sheet, const std::string& where, int32_t kind)
    {
        // The keys allowed; "tabs" only on paragraph sheets, so a character sheet with "tabs"
        // fails as an unknown key.
        std::vector<std::string_view> keys{"kind", "name", "record"};
        if (kind == xt::kParagraphStyle)
            keys.push_back("tabs");
        for (const SheetField& field : fieldsOf(kind))
            keys.push_back(field.name);
        if (!m_check.object(sheet, where, keys))
            return std::nullopt;
        // A zero-filled record of the kind's size, with no tabs and no name.
        StyleData data{kind, std::vector<uint8_t>(recordSize(kind)), {}, {}};
        // Order matters: the "record" bytes go in first, then the name and fields overwrite their
        // parts of it, then tabs; && stops at the first failing step. A record in hex plus "size":
        // 12 gives the record's bytes with 12 points at the size offset.
        return readRecordBytes(sheet, where, data) && readName(sheet, where, data) && readFields(sheet, where, data)
                && readTabs(sheet, where, data)
            ? std::optional<StyleData>(std::move(data))
            : std::nullopt;
    }

private:
    // A kind 5 sheet is only its name, with no record and no tabs.
    std::optional<StyleData> readKind5(const Json& sheet, const std::string& where)
    {
        if (!m_check.object(sheet, where, {"kind", "name"}))
            return std::nullopt;
        const Json* name = sheet.contains("name") ? &sheet["name"] : nullptr;
        // The name must be present, a text, non-empty, and no longer than kStyleKind5NameMax as
        // std::string counts its size.
        if (!name || !name->is_string() || name->get<std::string>().empty() || name->get<std::string>().size() > xt::kStyleKind5NameMax)
            return m_check.fail(TextJsonChecker::join(where, "name"), "must be the style sheet's name, 1 to " + std::to_string(xt::kStyleKind5NameMax) + " characters"), std::nullopt;
        return StyleData{xt::kStyleKind5, {}, {}, name->get<std::string>()};
    }

    // Without "record" the record stays all zero; with it, the hex must give exactly the record's
    // size in bytes.
    bool readRecordBytes(const Json& sheet, const std::string& where, StyleData& data)
    {
        const auto found = sheet.find("record");
        if (found == sheet.end())
            return true;
        const auto bytes = found->is_string() ? bytesOfHex(found->get<std::string>()) : std::nullopt;
        if (!bytes || bytes->size() != data.record.size())
            return m_check.fail(TextJsonChecker::join(where, "record"), "must be the style's " + std::to_string(data.record.size()) + " bytes in hex");
        data.record = *bytes;
        return true;
    }

    bool readName(const Json& sheet, const std::string& where, StyleData& data)
    {
        const auto found = sheet.find("name");
        if (found == sheet.end())
            return true;
        const std::string* name = found->is_string() ? &found->get_ref<const std::string&>() : nullptr;
        // The name needs fewer than kNameBytes bytes so its zero terminator fits, and no zero
        // inside it, since writableName stops at the first zero.
        if (!name || name->size() >= kNameBytes || name->find('\0') != std::string::npos)
            return m_check.fail(TextJsonChecker::join(where, "name"), "must be the style sheet's name, up to " + std::to_string(kNameBytes - 1) + " bytes of text");
        // What lies past the name's end is the record's, which the name then leaves as it was.
        std::memcpy(data.record.data(), name->data(), name->size());
        // For "Body", bytes 0 to 3 take the letters and byte 4 the terminator.
        data.record[name->size()] = 0;
        return true;
    }

    bool readFields(const Json& sheet, const std::string& where, StyleData& data)
    {
        // An absent field keeps what the record held at its offset, zero when there was no
        // "record".
        for (const SheetField& field : fieldsOf(data.kind)) {
            const auto found = sheet.find(field.name);
            if (found == sheet.end())
                continue;
            const std::string at = TextJsonChecker::join(where, field.name);
            std::optional<int64_t> value;
            // The font must be a whole number from 0 to kMostFont; other fields are points the
            // checker turns into Fixed.
            if (field.whole)
                value = m_check.integer(*found, at, 0, kMostFont);
            else if (const auto fixed = m_check.fixed(*found, at))
                value = *fixed;
            if (!value)
                return false;
            // Each value is stored as 32 bits at the field's offset, whether whole or Fixed.
            xt::writeAt(data.record.data(), static_cast<int32_t>(*value), field.offset);
        }
        return true;
    }

    // Tab stops come as a list of objects or as raw hex entries; absent, the sheet has no tabs.
    bool readTabs(const Json& sheet, const std::string& where, StyleData& data)
    {
        const auto found = sheet.find("tabs");
        if (found == sheet.end())
            return true;
        const std::string at = TextJsonChecker::join(where, "tabs");
        if (found->is_array()) {
            const auto tabs = readTabStops(m_check, *found, at);
            if (!tabs)
                return false;
            data.tabs = tabBytes(*tabs);
            return true;
        }
        // A sheet written as its record gives its tab entries as they are, in hex.
        const auto bytes = found->is_string() ? bytesOfHex(found->get<std::string>()) : std::nullopt;
        // Raw hex must be a whole number of tab entries, and is then kept byte for byte.
        if (!bytes || bytes->size() % sizeof(xt::TabEntry) != 0)
            return m_check.fail(at, "must be a list of tab stops, or 16-byte tab entries in hex");
        data.tabs = *bytes;
        return true;
    }

    // Keeps the first problem met across every sheet this reader reads.
    TextJsonChecker m_check;
};

/// The sheet by its fields, with the record beside them when they do not make it whole.
Json sheetJson(int32_t kind, const std::vector<uint8_t>& record, const std::vector<uint8_t>& tabs)
{
    Json sheet = {{"kind", kind}};
    // A name that fills its bytes or is not UTF-8 is not written as text; the record check below
    // keeps it instead.
    if (const auto name = writableName(record); name && !name->empty())
        sheet["name"] = *name;
    for (const SheetField& field : fieldsOf(kind)) {
        const auto value = xt::readAt<int32_t>(record.data(), field.offset);
        // A font number the field does not take stays in the record.
        if (value != 0 && !(field.whole && (value < 0 || value > kMostFont)))
            sheet[field.name] = field.whole ? Json(value) : pointsFromFixed(value);
    }
    // Writable, non-empty stops go as a list; writable but empty, nothing; bytes that are not
    // writable stops, as hex.
    const auto stops = writableTabs(tabs);
    if (stops && !stops->empty())
        sheet["tabs"] = tabStopsJson(*stops);
    else if (!stops)
        sheet["tabs"] = hexOf(tabs.data(), tabs.size());
    // Read back, the fields make a record: the record is written only when that is not the sheet's.
    const LayoutColoursData noColours;
    const ColourNames colours(noColours);
    const auto made = SheetReader(colours).readRecord(sheet, "", kind);
    // A record with bytes past the name's zero, or a font above kMostFont, does not come back the
    // same, so its hex is added; reading puts the fields over it, which still gives the same
    // record.
    if (!made || made->record != record)
        sheet["record"] = hexOf(record.data(), record.size());
    return sheet;
}

template <class Record>
std::vector<uint8_t> bytesOf(const Record& record)
{
    // The record's bytes as they lie in memory, sizeof the record in all.
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    return std::vector<uint8_t>(bytes, bytes + sizeof record);
}

} // namespace

// Character sheets, then paragraph sheets, then kind 5, each in the layout's order; character
// sheets have no tabs. Paragraph sheets must keep their order, since a paragraph run names its
// sheet by its place among them.
void writeStyleSheets(const StyleSheets& sheets, Json& object)
{
    Json styles = Json::array();
    for (const CharacterStyle& style : sheets.characterStyles())
        styles.push_back(sheetJson(xt::kCharacterStyle, bytesOf(style.record()), {}));
    for (const ParagraphStyle& style : sheets.paragraphStyles())
        styles.push_back(sheetJson(xt::kParagraphStyle, bytesOf(style.record()), style.tabs()));
    for (const Kind5Style& style : sheets.kind5Styles())
        styles.push_back({{"kind", xt::kStyleKind5}, {"name", style.name()}});
    // With no sheets the key is left out, which readStyleSheets reads as none.
    if (!styles.empty())
        object[kStyleSheetsKey] = std::move(styles);
}

// Absent "styleSheets" leaves styles untouched and gives no problem; a non-list fails; otherwise
// sheets are read in order, and the first bad one ends the read with the earlier ones already in
// styles.
std::optional<TextJsonProblem> readStyleSheets(const Json& layout, const std::string& where, const ColourNames& colours,
    std::vector<StyleData>& styles)
{
    const auto found = layout.find(kStyleSheetsKey);
    if (found == layout.end())
        return std::nullopt;
    const std::string at = TextJsonChecker::join(where, kStyleSheetsKey);
    if (!found->is_array())
        return TextJsonProblem{at, "must be a list"};
    SheetReader reader(colours);
    for (size_t i = 0; i < found->size(); ++i) {
        auto style = reader.read((*found)[i], TextJsonChecker::index(at, i));
        if (!style)
            return reader.problem();
        styles.push_back(std::move(*style));
    }
    return std::nullopt;
}

void applyStyleSheets(const std::vector<StyleData>& styles, Layout& layout)
{
    // Sheets are added in file order, so a paragraph run's sheet number, counted from 1 among
    // paragraph sheets, finds the same sheet.
    for (const StyleData& style : styles) {
        if (style.kind == xt::kStyleKind5) {
            layout.styleSheets().addKind5Style(style.name);
            continue;
        }
        if (style.kind == xt::kCharacterStyle) {
            xt::CharacterStyleRecord record;
            // readRecord made each record exactly the kind's size, so the copy stays within it.
            std::memcpy(&record, style.record.data(), sizeof record);
            layout.styleSheets().addCharacterStyle(record);
            continue;
        }
        // read lets through only kinds 1, 2 and 5, so what is left here is a paragraph sheet.
        xt::ParagraphStyleRecord record;
        std::memcpy(&record, style.record.data(), sizeof record);
        layout.styleSheets().addParagraphStyle(record, style.tabs);
    }
}

} // namespace host::model
