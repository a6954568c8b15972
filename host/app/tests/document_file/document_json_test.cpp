// Documents as JSON files: what a saved file holds, round trips, and damaged files refused whole.
#include "host/model/document_file/document_json.h"

#include <fstream>
#include <iterator>
#include <sstream>

#include <sys/stat.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/model/text/tab_stops.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace host::model {
namespace {

using Json = nlohmann::ordered_json;

// Scales by xt::kFixedOne and truncates toward zero. The sizes used here (595.25, 841.875, 100.5,
// 0.015625) are exact binary fractions, so they convert with no loss.
constexpr xt::Fixed points(double value)
{
    return static_cast<xt::Fixed>(value * xt::kFixedOne);
}

/// A project of two layouts: three Letter pages, then an A4 page and an odd size with a fraction of a point.
Project& buildBrochure(DocumentModel& model)
{
    // The first layout gets three pages of the default size, which is saved as 612 by 792 points.
    model.newDocument({3, {}, "Brochure"});
    Project& project = model.project(0);
    Layout& second = project.addLayout("Inserts");
    second.appendPage({points(595.25), points(841.875)});
    // The odd page has a height of a sixty-fourth of a point, so the round trip must keep very
    // small fractions.
    second.appendPage({points(100.5), points(0.015625)});
    return project;
}

using xt_testing::readFile;
using xt_testing::writeFile;

class DocumentFile : public ::testing::Test {
protected:
    xt_testing::TemporaryFolder m_folder;
};

TEST_F(DocumentFile, SavedFileNamesItsFormatAndHoldsPagesInPoints)
{
    DocumentModel model;
    const Project& project = buildBrochure(model);
    ASSERT_TRUE(saveDocument(project, m_folder.path() / "brochure.json"));

    const Json saved = Json::parse(readFile(m_folder.path() / "brochure.json"));
    // ordered_json keeps keys in the order they were read, so "format" is the first key of the
    // saved file.
    EXPECT_EQ(saved.begin().key(), "format");
    EXPECT_EQ(saved["format"], "vorne-layout");
    EXPECT_EQ(saved["version"], 2);
    EXPECT_EQ(saved["name"], "Brochure");
    ASSERT_EQ(saved["layouts"].size(), 2u);
    EXPECT_EQ(saved["layouts"][0]["pages"].size(), 3u);
    // Whole sizes are written as integers (612, not 612.0), and the dump comparison also pins the
    // key order.
    EXPECT_EQ(saved["layouts"][0]["pages"][0].dump(), R"({"width":612,"height":792})");
    EXPECT_EQ(saved["layouts"][1]["name"], "Inserts");
    EXPECT_EQ(saved["layouts"][1]["pages"][0].dump(), R"({"width":595.25,"height":841.875})");
}

TEST_F(DocumentFile, RoundTripKeepsEveryLayoutAndPage)
{
    DocumentModel original;
    const Project& written = buildBrochure(original);
    const auto file = m_folder.path() / "brochure.json";
    ASSERT_TRUE(saveDocument(written, file));

    DocumentModel reopened;
    const OpenResult result = openDocument(file, reopened);
    ASSERT_TRUE(result) << result.error;
    const Project& read = *result.project;
    EXPECT_EQ(read.name(), "Brochure");
    ASSERT_EQ(read.layoutCount(), 2u);
    for (size_t l = 0; l < 2; ++l) {
        const Layout& a = written.layout(l);
        const Layout& b = read.layout(l);
        EXPECT_EQ(b.name(), a.name());
        ASSERT_EQ(b.pageCount(), a.pageCount());
        for (size_t p = 0; p < a.pageCount(); ++p)
            EXPECT_EQ(b.page(p).size(), a.page(p).size()) << "layout " << l << " page " << p;
    }
    // Opening makes the new project's first layout the model's current one.
    EXPECT_EQ(reopened.current(), &read.layout(0));
    // The whole JSON of both projects must match, not only the layouts and page sizes checked
    // above.
    EXPECT_EQ(documentToJson(read), documentToJson(written));
}

TEST_F(DocumentFile, OpeningAddsANewProjectBesideTheOpenOnes)
{
    DocumentModel model;
    const Project& first = buildBrochure(model);
    const auto file = m_folder.path() / "brochure.json";
    ASSERT_TRUE(saveDocument(first, file));

    const OpenResult result = openDocument(file, model);
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(model.projectCount(), 2u);
    // The second copy gets its own layout id and page references, even in the same model as the
    // first.
    EXPECT_NE(result.project->layout(0).id(), first.layout(0).id());
    EXPECT_NE(result.project->layout(0).page(0).ref(), first.layout(0).page(0).ref());
}

struct DamagedDocument {
    const char* text;
    // Compared with starts_with, so messages may go on past this text.
    const char* error; // the start of the message the user sees
};

// Each text is a whole file, refused as a whole. The list covers parse faults, a wrong format,
// versions outside 1 to 2, missing or mistyped fields, sizes outside (0, 32768), and keys the
// format does not know.
const DamagedDocument kDamagedDocuments[] = {
    {"", "not valid JSON: "},
    {"{\"format\": \"vorne-layout\", ", "not valid JSON: "},   // cut short
    {"[1, 2]", "not a VORNE layout document (expected a JSON object)"},
    {R"({"version": 1})", "not a VORNE layout document (\"format\" is not \"vorne-layout\")"},
    {R"({"format": "svg", "version": 1})", "not a VORNE layout document"},
    {R"({"format": "vorne-layout"})", "\"version\" must be a whole number"},
    {R"({"format": "vorne-layout", "version": "1"})", "\"version\" must be a whole number"},
    {R"({"format": "vorne-layout", "version": 3, "name": "x", "layouts": []})",
        "written in document format version 3; this host reads versions 1 to 2"},
    {R"({"format": "vorne-layout", "version": 0, "name": "x", "layouts": []})",
        "written in document format version 0; this host reads versions 1 to 2"},
    {R"({"format": "vorne-layout", "version": 1, "layouts": [{"name": "L", "pages": [{"width": 1, "height": 1}]}]})",
        "\"name\" is missing"},
    {R"({"format": "vorne-layout", "version": 1, "name": 7, "layouts": []})", "\"name\" must be a text"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": []})",
        "\"layouts\" must be a list of at least one layout"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": {}})",
        "\"layouts\" must be a list of at least one layout"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [3]})",
        "\"layouts[0]\" must be a layout with a name and pages"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": []}]})",
        "\"layouts[0].pages\" must be a list of at least one page"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 612}]}]})",
        "\"layouts[0].pages[0].height\" is missing"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 612, "height": "792"}]}]})",
        "\"layouts[0].pages[0].height\" must be a length in points above 0 and below 32768"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": -1, "height": 792}]}]})",
        "\"layouts[0].pages[0].width\" must be a length in points above 0 and below 32768"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 40000, "height": 792}]}]})",
        "\"layouts[0].pages[0].width\" must be a length in points above 0 and below 32768"}, // beyond 16.16
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 1e400, "height": 792}]}]})",
        "not valid JSON: "}, // overflows a double
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "pages": [{"width": 612, "height": 792}, null]}]})",
        "\"layouts[0].pages[1]\" must be a page like {\"width\": 612, \"height\": 792}"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "guides": [], "layouts": [{"name": "L", "pages": [{"width": 1, "height": 1}]}]})",
        "\"guides\" is not part of a version-2 document"},
    {R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [{"name": "L", "colour": 1, "pages": [{"width": 1, "height": 1}]}]})",
        "\"layouts[0].colour\" is not part of a version-2 document"},
    {"{\"format\": \"vorne-layout\", \"version\": 1, \"name\": \"\xff\", \"layouts\": []}", "not valid JSON: "}, // not UTF-8
};

TEST(DocumentJson, RefusesDamagedDocumentsAndAddsNothing)
{
    // A fresh model per row, so each row on its own must add no project and set no current layout.
    for (const auto& row : kDamagedDocuments) {
        SCOPED_TRACE(row.text);
        DocumentModel model;
        const OpenResult result = documentFromText(row.text, model);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.error.starts_with(row.error)) << result.error;
        EXPECT_EQ(model.projectCount(), 0u);
        EXPECT_EQ(model.current(), nullptr);
    }
}

TEST(DocumentJson, ALateFaultLeavesNoHalfLoadedProject)
{
    // The first layout is sound; the fault sits in the last page of the second.
    const char* text = R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [
        {"name": "A", "pages": [{"width": 612, "height": 792}]},
        {"name": "B", "pages": [{"width": 612, "height": 792}, {"width": 0, "height": 792}]}]})";
    // The model already holds a project and a current layout, which a refused file must leave in
    // place.
    DocumentModel model;
    model.newDocument();
    const Layout* before = model.current();

    const OpenResult result = documentFromText(text, model);
    // Here the message is compared whole, path included, and the fault lies in the second layout
    // after the first had parsed cleanly.
    EXPECT_EQ(result.error, "\"layouts[1].pages[1].width\" must be a length in points above 0 and below 32768");
    EXPECT_EQ(model.projectCount(), 1u);
    EXPECT_EQ(model.current(), before);
}

/// `depth` nested lists as the layouts' value of an otherwise sound document.
std::string nestedLayouts(size_t depth)
{
    // The document's own object adds one level, so depth n here nests n + 1 deep in all.
    return R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": )" + std::string(depth, '[')
        + std::string(depth, ']') + "}";
}

TEST(DocumentJson, ADocumentNestedDeeperThanAnyTheHostWritesIsRefusedBeforeItIsRead)
{
    struct Case {
        std::string text;
        const char* error;
    } const cases[] = {
        {std::string(20'000'000, '['), "nested too deeply to be a VORNE layout document (lists and objects more than 16 deep)"},
        {nestedLayouts(16), "nested too deeply to be a VORNE layout document (lists and objects more than 16 deep)"},
        {nestedLayouts(15), "\"layouts[0]\" must be a layout with a name and pages"}, // 16 deep: read and refused as a layout
        {std::string(16, '[') + std::string(16, ']'), "not a VORNE layout document (expected a JSON object)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        DocumentModel model;
        std::istringstream in(c.text);
        // Stream and text readers are both checked and must give the same message.
        const OpenResult fromStream = documentFromStream(in, model);
        EXPECT_EQ(fromStream.error, c.error);
        EXPECT_EQ(documentFromText(c.text, model).error, c.error);
        EXPECT_EQ(model.projectCount(), 0u);
    }
}

TEST(DocumentJson, TheDeepestDocumentTheHostWritesNestsTenDeepWellWithinTheBound)
{
    // A tab stop's fill characters in a paragraph run lie deepest: document, layouts, layout, stories,
    // story, runs, run, tabs, tab stop, fill.
    DocumentModel model;
    Layout& layout = model.newDocument({.pageCount = 1});
    const int32_t box = testdoc::addTextBox(layout, 0, testdoc::rect(10, 10, 100, 300)).ref();
    // The tab stop's fill list lies ten levels deep in the saved JSON; the table is added so that
    // tables are included in the depth the document reaches.
    testdoc::setText(layout, box, "Fold\there\r").setTabs({0, 10}, {TabStop{0, 0, {46, 46}, points(72)}});
    testdoc::addTable(layout, 0, testdoc::point(200, 10), {points(50)}, {points(20)});
    const std::string text = documentToJson(*model.projectOf(layout)).dump();

    // Ten and the library's kMostDocumentDepth must both open, and nine must be refused just
    // below.
    for (const size_t depth : {size_t{10}, kMostDocumentDepth}) {
        DocumentModel reopened;
        const OpenResult opened = documentFromText(text, reopened, {.depth = depth});
        EXPECT_TRUE(opened) << depth << ": " << opened.error;
    }
    DocumentModel reopened;
    EXPECT_EQ(documentFromText(text, reopened, {.depth = 9}).error,
        "nested too deeply to be a VORNE layout document (lists and objects more than 9 deep)");
}

TEST(DocumentJson, ADocumentWhoseReadingWouldPassTheMemoryBoundIsRefused)
{
    // Ten thousand whole numbers take about 320 KB once parsed.
    std::string numbers = R"({"format": "vorne-layout", "version": 1, "name": "x", "layouts": [0)";
    // Builds "layouts": [0,0,…] with 10,000 zeroes: valid JSON that the 1 MB bound accepts and the
    // 100 KB bound does not.
    for (int i = 1; i < 10'000; ++i)
        numbers += ",0";
    numbers += "]}";
    struct Case {
        size_t memory;
        const char* error;
    } const cases[] = {
        {1 << 20, "\"layouts[0]\" must be a layout with a name and pages"}, // within the bound: read, then refused
        {100 << 10, "too large to open: reading it would take more than 0.1 MB of memory"},
        {kMostDocumentMemory, "\"layouts[0]\" must be a layout with a name and pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        DocumentModel model;
        std::istringstream in(numbers);
        EXPECT_EQ(documentFromStream(in, model, {.memory = c.memory}).error, c.error);
        // Both readers share one model across the two calls, so this also shows the stream reader
        // added nothing.
        EXPECT_EQ(documentFromText(numbers, model, {.memory = c.memory}).error, c.error);
        EXPECT_EQ(model.projectCount(), 0u);
    }
}

TEST_F(DocumentFile, OpenNamesTheFileAndWhy)
{
    DocumentModel model;
    const auto missing = m_folder.path() / "missing.json";
    // Open faults are prefixed with the quoted path, then the reason.
    EXPECT_EQ(openDocument(missing, model).error, "cannot open \"" + missing.string() + "\": no such file");
    EXPECT_EQ(openDocument(m_folder.path(), model).error,
        "cannot open \"" + m_folder.path().string() + "\": it is not a file");

    const auto damaged = m_folder.path() / "damaged.json";
    // The object is never closed, so this is a parse fault.
    writeFile(damaged, "{\"format\": \"vorne-layout\", \"version\": 1, \"name\": \"x\"");
    const OpenResult result = openDocument(damaged, model);
    EXPECT_TRUE(result.error.starts_with("cannot open \"" + damaged.string() + "\": not valid JSON: ")) << result.error;
    EXPECT_EQ(model.projectCount(), 0u);
}

/// Two layouts, each with a box, a line and a text box whose story says which layout it is in.
Project& buildFilledBrochure(DocumentModel& model)
{
    Project& project = buildBrochure(model);
    for (size_t l = 0; l < 2; ++l) {
        Layout& layout = project.layout(l);
        testdoc::addBox(layout, 0, testdoc::rect(36, 36, 72, 200));
        testdoc::addLine(layout, 0, testdoc::point(80, 36), testdoc::point(80, 200));
        const int32_t box = testdoc::addTextBox(layout, 0, testdoc::rect(90, 36, 150, 200)).ref();
        testdoc::setText(layout, box, "Story of layout " + std::to_string(l + 1) + ".");
    }
    return project;
}

TEST_F(DocumentFile, AFileOfSeveralLayoutsOpensWholeThoughItIsReadAPartAtATime)
{
    // The file is parsed as it is read and each layout's parsed items and stories are let go once read:
    // every layout still comes back with all of them, and the saved form is the same.
    DocumentModel original;
    const auto file = m_folder.path() / "filled.json";
    // Each layout holds a box, a line and a text box, so three items and one story per layout are
    // expected back.
    ASSERT_TRUE(saveDocument(buildFilledBrochure(original), file));

    // Items keep their references when the file is opened, so a round trip changes nothing from the first.
    DocumentModel reopened;
    const OpenResult result = openDocument(file, reopened);
    ASSERT_TRUE(result) << result.error;
    for (size_t l = 0; l < 2; ++l) {
        const Layout& layout = result.project->layout(l);
        EXPECT_EQ(layout.items().size(), 3u) << "layout " << l;
        const Json stories = documentToJson(*result.project)["layouts"][l]["stories"];
        ASSERT_EQ(stories.size(), 1u) << "layout " << l;
        EXPECT_EQ(stories[0]["text"], "Story of layout " + std::to_string(l + 1) + ".");
    }
    const auto once = m_folder.path() / "once.json";
    ASSERT_TRUE(saveDocument(*result.project, once));
    DocumentModel third;
    const OpenResult again = openDocument(once, third);
    ASSERT_TRUE(again) << again.error;
    const auto twice = m_folder.path() / "twice.json";
    ASSERT_TRUE(saveDocument(*again.project, twice));
    // Saving a reopened document twice gives the same bytes, and the same bytes as the first save.
    EXPECT_EQ(readFile(twice), readFile(once));
    EXPECT_EQ(readFile(once), readFile(file));
    // The file is the two-space-indented dump of the whole document plus a closing newline.
    EXPECT_EQ(readFile(once), documentToJson(*result.project).dump(2) + "\n") << "the file is the whole document printed";
}

TEST_F(DocumentFile, AFaultInALaterLayoutRefusesTheFileThoughEarlierPartsWereAlreadyLetGo)
{
    DocumentModel original;
    const auto file = m_folder.path() / "filled.json";
    ASSERT_TRUE(saveDocument(buildFilledBrochure(original), file));
    Json damaged = Json::parse(readFile(file));
    // Only the second layout is damaged, so the fault is found after the first layout's parts were
    // read and let go.
    damaged["layouts"][1]["stories"][0]["text"] = 12; // not a text
    writeFile(file, damaged.dump(2));

    DocumentModel model;
    const OpenResult result = openDocument(file, model);
    // The message keeps the full path into the document after the file's quoted name.
    EXPECT_EQ(result.error, "cannot open \"" + file.string() + "\": \"layouts[1].stories[0].text\" must be a text");
    EXPECT_EQ(model.projectCount(), 0u);

    // Half the saved text stops mid-document, so it must be refused as a parse fault.
    writeFile(file, readFile(file).substr(0, readFile(file).size() / 2)); // cut off half-way
    EXPECT_TRUE(openDocument(file, model).error.starts_with("cannot open \"" + file.string() + "\": not valid JSON: "));
    EXPECT_EQ(model.projectCount(), 0u);
}

TEST_F(DocumentFile, AFailedSaveLeavesTheOldFileAsItWas)
{
    DocumentModel model;
    Project& project = buildBrochure(model);
    const auto file = m_folder.path() / "brochure.json";
    writeFile(file, "old contents");

    // A lone 0xE9 byte is not valid UTF-8.
    project.layout(1).rename("Caf\xe9"); // a Windows-1252 byte, not UTF-8
    const SaveResult result = saveDocument(project, file);
    EXPECT_EQ(result.error, "cannot write \"" + file.string() + "\": a name in the document is not UTF-8 text");
    EXPECT_EQ(readFile(file), "old contents");
    // Only the original file remains, so a failed save leaves no other file in the folder.
    EXPECT_EQ(m_folder.fileNames(), std::vector<std::string>{"brochure.json"});
}

TEST_F(DocumentFile, SavingThroughALinkWritesTheFileItNamesAndTheLinkStays)
{
    DocumentModel model;
    const Project& project = buildBrochure(model);
    std::filesystem::create_directories(m_folder / "archive");
    writeFile(m_folder / "archive" / "brochure.json", "old contents");
    // The link's target is relative, so it resolves from the link's own folder to
    // archive/brochure.json.
    std::filesystem::create_symlink("archive/brochure.json", m_folder / "brochure.json");

    ASSERT_TRUE(saveDocument(project, m_folder.path() / "brochure.json"));

    // The save must keep the link and write through it, so the archive file holds the new
    // document.
    EXPECT_TRUE(std::filesystem::is_symlink(m_folder / "brochure.json"));
    EXPECT_EQ(Json::parse(readFile(m_folder / "archive" / "brochure.json"))["name"], "Brochure");
    DocumentModel reopened;
    EXPECT_TRUE(openDocument(m_folder / "brochure.json", reopened));
}

TEST_F(DocumentFile, SavingOverWhatIsNotARegularFileIsRefusedAndLeavesIt)
{
    DocumentModel model;
    const auto pipe = m_folder.path() / "brochure.json";
    // A named pipe stands at the save path; writing into it would block or lose data, so the save
    // must refuse.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    const SaveResult result = saveDocument(buildBrochure(model), pipe);

    EXPECT_EQ(result.error, "cannot write \"" + pipe.string() + "\": it is not a regular file");
    // The pipe must still be a pipe, with no file written beside it.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_EQ(m_folder.fileNames(), std::vector<std::string>{"brochure.json"});
}

TEST_F(DocumentFile, SavingIntoAMissingFolderIsRefused)
{
    DocumentModel model;
    const auto file = m_folder.path() / "no-such-folder" / "a.json";
    const SaveResult result = saveDocument(buildBrochure(model), file);
    // The message does not say whether the folder is missing or cannot be written to.
    EXPECT_EQ(result.error, "cannot write \"" + file.string() + "\": the folder is missing or not writable");
    EXPECT_TRUE(m_folder.fileNames().empty());
}

} // namespace
} // namespace host::model
