// Style sheets in document files: written by their fields (name, font, size, leading, indents, tabs), the
// record kept only for bytes no field holds; a style sheet saved as its whole record still opens.
#include <cstring>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/text/tab_stops.h"
#include "testing/test_document.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;
using testdoc::pt;

std::string documentWithSheets(const std::string& sheets)
{
    // These documents are version 2, and the refusals below name that version in their messages;
    // the record test below builds version 1 text itself.
    return R"({"format": "vorne-layout", "version": 2, "name": "x", "layouts": [{"name": "L",
        "pages": [{"width": 612, "height": 792}], "styleSheets": )" + sheets + "}]}";
}

/// What a save writes of the layout's style sheets.
Json savedSheets(const Project& project)
{
    // Converts to JSON without writing a file, so the tests compare the style sheets exactly as a
    // save would produce them.
    return documentToJson(project)["layouts"][0]["styleSheets"];
}

TEST(StyleSheetsJson, AStyleSheetWrittenByItsFieldsOpensAndIsSavedTheSameWay)
{
    const Json written = Json::parse(R"([
        {"kind": 1, "name": "Emphasis", "font": 2, "size": 14, "horizontalScale": 0.9, "tracking": -2},
        {"kind": 2, "name": "Steps", "leftIndent": 18, "firstLineIndent": -18, "rightIndent": 6, "leading": 14.5,
         "spaceBefore": 3, "spaceAfter": 6, "size": 12, "tabs": [{"position": 72}, {"position": 144, "alignment": 2, "fill": [46, 0]}]}])");
    DocumentModel model;
    const OpenResult opened = documentFromText(documentWithSheets(written.dump()), model);
    ASSERT_TRUE(opened) << opened.error;
    const StyleSheets& sheets = opened.project->layout(0).styleSheets();

    ASSERT_EQ(sheets.characterStyles().size(), 1u);
    const xt::CharacterStyleRecord& character = sheets.characterStyles()[0].record();
    EXPECT_EQ(sheets.characterStyles()[0].name(), "Emphasis");
    EXPECT_EQ(character.font, 2);
    EXPECT_EQ(character.size, pt(14));
    // 0.9 of the 65536 steps in a point is 58982.4, which lands on 58982.
    EXPECT_EQ(character.horizontalScale, 58982); // 0.9
    EXPECT_EQ(character.tracking, pt(-2));
    ASSERT_EQ(sheets.paragraphStyles().size(), 1u);
    const ParagraphStyle& steps = sheets.paragraphStyles()[0];
    EXPECT_EQ(steps.name(), "Steps");
    EXPECT_EQ(xt::Fixed{steps.record().leftIndent}, pt(18));
    EXPECT_EQ(xt::Fixed{steps.record().firstLineIndent}, pt(-18));
    EXPECT_EQ(xt::Fixed{steps.record().rightIndent}, pt(6));
    EXPECT_EQ(xt::Fixed{steps.record().leading}, pt(14.5));
    EXPECT_EQ(xt::Fixed{steps.record().spaceBefore}, pt(3));
    EXPECT_EQ(xt::Fixed{steps.record().spaceAfter}, pt(6));
    EXPECT_EQ(xt::Fixed{steps.record().size}, pt(12));
    // The sheet keeps its tabs as raw entry bytes; they are decoded here to check the second stop
    // field by field.
    const auto tabs = readTabEntries(reinterpret_cast<const char*>(steps.tabs().data()), static_cast<int32_t>(steps.tabs().size()));
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->size(), 2u);
    // Alignment 2, align character 0, fill {46, 0} and position 144 pt, the same values the save
    // below writes for this stop.
    EXPECT_EQ((*tabs)[1], (TabStop{2, 0, {46, 0}, pt(144)}));

    const Json saved = savedSheets(*opened.project);
    // The character sheet is saved exactly as it was written, with no keys added.
    EXPECT_EQ(saved[0].dump(), written[0].dump());
    // Each tab stop is written with all four of its fields, including the zero alignment and fill
    // of the first stop, even though the input left them out.
    EXPECT_EQ(saved[1].dump(), R"({"kind":2,"name":"Steps","leftIndent":18,"firstLineIndent":-18,"rightIndent":6,)"
        R"("leading":14.5,"spaceBefore":3,"spaceAfter":6,"size":12,"tabs":[)"
        R"({"position":72,"alignment":0,"alignCharacter":0,"fill":[0,0]},)"
        R"({"position":144,"alignment":2,"alignCharacter":0,"fill":[46,0]}]})");
}

/// A record of `size` bytes named `name` with `set` applied, in hex.
template <class Record>
std::string recordHex(const char* name, void (*set)(Record&))
{
    // The whole record, padding included, is zeroed before the name is copied, so the hex depends
    // only on the name and on what set changes. The name must fit the name field together with its
    // terminator.
    Record record;
    std::memset(&record, 0, sizeof record);
    std::strcpy(record.name, name);
    set(record);
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lowercase hex digits, high half first (byte 74 gives "4a"), so a
    // record of N bytes gives 2N characters.
    for (size_t i = 0; i < sizeof record; ++i) {
        const auto byte = reinterpret_cast<const uint8_t*>(&record)[i];
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 15];
    }
    return hex;
}

TEST(StyleSheetsJson, ASheetSavedAsItsRecordOpensAsBeforeAndIsSavedByItsFields)
{
    const std::string body = recordHex<xt::ParagraphStyleRecord>("Body", [](xt::ParagraphStyleRecord& r) { r.spaceAfter = pt(4); });
    const std::string tab = "00000000000000000000000000004800"; // a tab stop at 72 pt, its position the last four bytes
    // Both the record and the tabs are given as hex strings, as a sheet saved as its whole record
    // holds them.
    const Json old = Json::array({{{"kind", 2}, {"record", body}, {"tabs", tab}}});
    DocumentModel model;
    const OpenResult opened = documentFromText(
        R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 612, "height": 792}], "styleSheets": )"
            + old.dump() + "}]}",
        model);
    ASSERT_TRUE(opened) << opened.error;
    const ParagraphStyle& style = opened.project->layout(0).styleSheets().paragraphStyles()[0];
    EXPECT_EQ(style.name(), "Body");
    EXPECT_EQ(xt::Fixed{style.record().spaceAfter}, pt(4));
    // The single tab stop is kept as one 16-byte entry.
    ASSERT_EQ(style.tabs().size(), 16u);

    // Every nonzero byte of this record belongs to a field (the name and spaceAfter), so the save
    // drops "record", leaves out the zeroed fields and writes the tabs as a list.
    EXPECT_EQ(savedSheets(*opened.project).dump(),
        R"([{"kind":2,"name":"Body","spaceAfter":4,"tabs":[{"position":72,"alignment":0,"alignCharacter":0,"fill":[0,0]}]}])");
}

TEST(StyleSheetsJson, TheRecordIsKeptOnlyForBytesNoFieldHolds)
{
    struct Case {
        const char* what;
        std::string sheet;
        bool keepsRecord;
    } const cases[] = {
        {"a drop cap and rule offsets are fields",
            R"({"kind": 2, "name": "Cap", "dropCapDepth": 3, "ruleAboveOffset": 2, "ruleBelowOffset": 1, "baselineShift": 0.5, "horizontalScale": 1})",
            false},
        {"a byte the host gives no meaning",
            R"({"kind": 2, "record": ")" + recordHex<xt::ParagraphStyleRecord>("Odd", [](xt::ParagraphStyleRecord& r) { r.reserved[3] = 7; }) + R"("})",
            true},
        {"bytes after the name's end",
            R"({"kind": 2, "record": ")" + recordHex<xt::ParagraphStyleRecord>("Tail", [](xt::ParagraphStyleRecord& r) { r.name[40] = 'x'; }) + R"("})",
            true},
        {"a font number no field takes",
            R"({"kind": 1, "record": ")" + recordHex<xt::CharacterStyleRecord>("Odd font", [](xt::CharacterStyleRecord& r) { r.font = -1; }) + R"("})",
            true},
        {"a name that is not UTF-8 text",
            R"({"kind": 1, "record": ")" + recordHex<xt::CharacterStyleRecord>("Caf\xe9", [](xt::CharacterStyleRecord& r) { r.size = pt(9); }) + R"("})",
            true},
        {"a tab alignment no tab stop takes", R"({"kind": 2, "name": "T", "tabs": "07000000000000000000000000004800"})", true},
        {"tab bytes that are no tab stop's", R"({"kind": 2, "name": "T", "tabs": "00000000000000000100000000004800"})", true}, // the reserved word set
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DocumentModel model;
        const OpenResult opened = documentFromText(documentWithSheets("[" + c.sheet + "]"), model);
        ASSERT_TRUE(opened) << opened.error;
        const Json saved = savedSheets(*opened.project)[0];
        // A sheet keeps its raw bytes either as "record" or as "tabs" written as a hex string, so
        // either form counts as keeping the record.
        EXPECT_EQ(saved.contains("record") || (saved.contains("tabs") && saved["tabs"].is_string()), c.keepsRecord) << saved.dump();

        // Whichever form the first save chose, reading it again and saving again must give the
        // same sheets.
        DocumentModel again;
        const OpenResult reopened = documentFromJson(documentToJson(*opened.project), again);
        ASSERT_TRUE(reopened) << reopened.error;
        EXPECT_EQ(savedSheets(*reopened.project), savedSheets(*opened.project));
    }
}

TEST(StyleSheetsJson, RefusesAStyleSheetsDamagedFieldsNamingThePlace)
{
    // The long name is 64 bytes, one over the limit of 63; the record "00" is a single byte where
    // 336 are needed.
    struct Case {
        const char* sheet;
        const char* error;
    } const cases[] = {
        {R"({"kind": 2, "name": "Body", "alignment": 1})",
            "\"layouts[0].styleSheets[0].alignment\" is not part of a version-2 document"}, // a paragraph sheet holds no alignment
        {R"({"kind": 2, "name": "Body", "font": 2})", "\"layouts[0].styleSheets[0].font\" is not part of a version-2 document"},
        {R"({"kind": 1, "name": 7})", "\"layouts[0].styleSheets[0].name\" must be the style sheet's name, up to 63 bytes of text"},
        {R"({"kind": 1, "name": "0123456789012345678901234567890123456789012345678901234567890123"})",
            "\"layouts[0].styleSheets[0].name\" must be the style sheet's name, up to 63 bytes of text"},
        {R"({"kind": 1, "name": "Big", "size": "12"})", "\"layouts[0].styleSheets[0].size\" must be a number from -32768 to 32767"},
        {R"({"kind": 1, "name": "Big", "font": 2.5})", "\"layouts[0].styleSheets[0].font\" must be a whole number from 0 to 32767"},
        {R"({"kind": 2, "name": "T", "tabs": [{"alignment": 1}]})", "\"layouts[0].styleSheets[0].tabs[0].position\" is missing"},
        {R"({"kind": 2, "name": "T", "tabs": "abc"})", "\"layouts[0].styleSheets[0].tabs\" must be a list of tab stops, or 16-byte tab entries in hex"},
        {R"({"kind": 2, "record": "00"})", "\"layouts[0].styleSheets[0].record\" must be the style's 336 bytes in hex"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        DocumentModel model;
        const OpenResult opened = documentFromText(documentWithSheets(std::string("[") + c.sheet + "]"), model);
        // Unlike the master-page refusals, the whole message must match, not just its start.
        EXPECT_EQ(opened.error, c.error);
        // A refused style sheet leaves no project in the model.
        EXPECT_EQ(model.projectCount(), 0u);
    }
}

} // namespace
} // namespace host::model
