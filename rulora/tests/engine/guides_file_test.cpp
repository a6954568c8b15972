// Guides files: written and read back exactly, a damaged file refused whole (with a message, the page's
// guides left as they were), and the commands that save and open them on a page.
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <variant>

#include "rulora/engine/guides/guides_file_format.h"
#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace guides_file_test {

using host::model::GuideKind;

constexpr Fixed kPt = 0x10000;

/// Positions as whole or half points: "36 pt", "72.5 pt".
std::string format(Fixed position)
{
    // %g drops trailing zeros, so 36 pt is written as "36 pt" and 100.5 pt as "100.5 pt".
    const double points = position / 65536.0;
    char text[32];
    std::snprintf(text, sizeof text, "%g pt", points);
    return text;
}

std::optional<Fixed> read(std::string_view text)
{
    // The text needs at least one character before the " pt" suffix.
    if (text.size() < 4 || text.substr(text.size() - 3) != " pt")
        return std::nullopt;
    double points = 0;
    // from_chars has to use every character before the suffix, so text such as "far" or "36x" is
    // refused.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 3, points);
    if (error != std::errc() || end != text.data() + text.size() - 3)
        return std::nullopt;
    // For example, "72.5 pt" becomes 72.5 * 65536 = 4751360. Any fraction finer than a Fixed unit
    // is dropped.
    return static_cast<Fixed>(points * kPt);
}

TEST(GuidesFileFormatTest, TheWriterMakesTheTextTheReaderTakesBack)
{
    // Two horizontal guides and one vertical guide, each with a position, a colour index and a
    // lock.
    const GuidesFile file{{{36 * kPt, 1, true}, {100 * kPt, 0, false}}, {{72 * kPt, 53, false}}};
    const std::optional<std::string> text = writeGuidesFile(file, format);
    ASSERT_TRUE(text);
    // The layout is the horizontal count, then each guide's position, colour and lock (0 or 1),
    // then the vertical count and guides. Every field ends in a tab, the last one too.
    EXPECT_EQ(*text, "2\t36 pt\t1\t1\t100 pt\t0\t0\t1\t72 pt\t53\t0\t");
    const auto back = readGuidesFile(*text, read);
    ASSERT_TRUE(std::holds_alternative<GuidesFile>(back));
    EXPECT_EQ(std::get<GuidesFile>(back), file);
}

TEST(GuidesFileFormatTest, APageWithoutGuidesWritesTwoZeros)
{
    // Even with no guides, both counts are written.
    EXPECT_EQ(writeGuidesFile({}, format), "0\t0\t");
}

TEST(GuidesFileFormatTest, TwoHundredGuidesOfADirectionRoundTripAndMoreAreRefused)
{
    // 200 guides of each direction at "0 pt" with their fields: 1,808 bytes, within the 1999.
    GuidesFile file;
    for (int i = 0; i < 200; ++i)
        file.horizontal.push_back({0, static_cast<int16_t>(1 + i % 12), i % 2 == 0});
    const auto text = writeGuidesFile(file, format);
    ASSERT_TRUE(text) << "200 guides of a direction are written";
    EXPECT_LE(text->size(), kGuidesFileMost);
    const auto back = readGuidesFile(*text, read);
    ASSERT_TRUE(std::holds_alternative<GuidesFile>(back)) << std::get<GuidesFileProblem>(back).what;
    EXPECT_EQ(std::get<GuidesFile>(back), file);
    // The same 200 guides as verticals check that the vertical limit is also 200.
    std::swap(file.horizontal, file.vertical);
    EXPECT_TRUE(writeGuidesFile(file, format)) << "200 vertical guides";
    file.vertical.push_back({0, 1, false});
    EXPECT_FALSE(writeGuidesFile(file, format)) << "201 guides of a direction";
    GuidesFile wide;
    for (int i = 0; i < 150; ++i)
        wide.vertical.push_back({(1000 + i) * kPt + kPt / 2, 63, true});
    EXPECT_FALSE(writeGuidesFile(wide, format)) << "past 1999 bytes";
}

TEST(GuidesFileFormatTest, ADamagedFileIsRefusedWhole)
{
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // Only a phrase of each problem text is checked. A horizontal guide's colour 13 and a vertical
    // guide's 73 are each refused, and a count is refused before any guide is read.
    const Case cases[] = {
        {"empty", "", "count of horizontal guides is missing"},
        {"short", "1\t36 pt\t1\t", "ends before horizontal guide 1"},
        {"no vertical count", "0\t", "count of vertical guides is missing"},
        {"too many guides", "201\t", "not a number from 0 to 200"},
        {"count not a number", "x\t0\t", "not a number"},
        {"bad position", "1\tfar\t1\t0\t0\t", "position of horizontal guide 1"},
        {"colour past the grid colours", "1\t36 pt\t13\t0\t0\t", "colour of horizontal guide 1"},
        {"colour past the guide colours", "0\t1\t36 pt\t73\t0\t", "colour of vertical guide 1"},
        {"lock neither 0 nor 1", "1\t36 pt\t1\t2\t0\t", "lock of horizontal guide 1"},
        {"more after the last guide", "0\t0\tjunk", "follows the last guide"},
        {"longer than a guides file", std::string(2000, '1'), "longer than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The local name read hides the file's read function, so the namespace is written out.
        const auto read = readGuidesFile(c.text, guides_file_test::read);
        ASSERT_TRUE(std::holds_alternative<GuidesFileProblem>(read));
        EXPECT_NE(std::get<GuidesFileProblem>(read).what.find(c.problem), std::string::npos) << std::get<GuidesFileProblem>(read).what;
    }
}

class GuidesFileTest : public RuloraHostTest {
protected:
    void SetUp() override
    {
        RuloraHostTest::SetUp();
        // A folder of its own for the files each test writes and checks.
        m_work = systemFolder() / "work";
        std::filesystem::create_directories(m_work);
        // Three facing pages, so page 3 is the right-hand page of the spread of pages 2 and 3.
        newDocument(3);
        host::model::setFacingPages(layout(), true);
    }

    std::string path(const std::string& name) { return (m_work / name).string(); }

    // Binary mode keeps the tabs and the bytes exactly as given, so what a test writes and
    // compares is byte-for-byte.
    void writeText(const std::string& name, const std::string& text)
    {
        std::ofstream out(m_work / name, std::ios::binary);
        out << text;
    }

    std::string readText(const std::string& name)
    {
        std::ifstream in(m_work / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path m_work;
};

TEST_F(GuidesFileTest, SavingAndOpeningPutsTheSameGuidesBackLocksAndColoursToo)
{
    ASSERT_TRUE(host::model::slotOfNumber(layout(), 3));
    // Page 3 is made current so the menu commands act on it; the expected file holds only its
    // guides.
    host::model::makeCurrent(layout(), *host::model::slotOfNumber(layout(), 3));
    addGuide(3, GuideKind::Horizontal, 36, xt::kGuideLocked, 0x47524431);  // GRD1
    addGuide(3, GuideKind::Vertical, 612 + 72, 0, 0x574A4B33);              // WJK3, on the right-hand page
    addGuide(3, GuideKind::Vertical, 612 + 100.5, 0, 0x12345678);            // a colour that is not Rulora's
    const auto before = guides(3, GuideKind::Vertical);
    // Queues the path the file chooser will return for the next command.
    answerFile(path("page.vog"));
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Save Guides..."));
    // Vertical positions are saved relative to the right-hand page, so 612 + 72 is written as "72
    // pt". The half point survives. The colour that is not Rulora's is saved as 0.
    EXPECT_EQ(readText("page.vog"), "1\t36 pt\t1\t1\t2\t72 pt\t53\t0\t100.5 pt\t0\t0\t");
    // A guide added after saving. Opening replaces the page's guides, so this locked row is gone
    // afterwards.
    addGuide(3, GuideKind::Horizontal, 300, xt::kGuideLocked);
    answerFile(path("page.vog"));
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Open Guides..."));
    EXPECT_EQ(guides(3, GuideKind::Horizontal), (std::vector<SeenGuide>{{36, 0x47524431, true}}));
    EXPECT_EQ(guides(3, GuideKind::Vertical),
        (std::vector<SeenGuide>{{612 + 72, 0x574A4B33, false}, {612 + 100.5, 0, false}}));
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
}

TEST_F(GuidesFileTest, AGuideListTheApplicationGivesShortSavesNothingAndIsTold)
{
    // The list's size failing reads as a list shorter than its counts; the list itself failing gives none.
    const char* failing[] = {"GetHandleSize", "GuideOp2627", "XsqOp1312"};
    // Each round makes one call fail on its first use during the save. It expects a single message
    // and the file the user chose left untouched.
    addGuide(1, GuideKind::Horizontal, 36);
    addGuide(1, GuideKind::Vertical, 72);
    for (const char* call : failing) {
        SCOPED_TRACE(call);
        // The file is filled beforehand so the test can see that a failed save left it alone.
        writeText("page.vog", "1\t10 pt\t0\t0\t0\t");
        // Messages from earlier rounds are counted so that only this round's are compared.
        const size_t shown = messageTexts().size();
        answerFile(path("page.vog"));
        m_host->faults().failNth(call, 1);
        m_host->chooseMenuItem("VORNE > Grids and Guides > Save Guides...");
        m_host->faults().clear();
        const std::vector<std::string> messages = messageTexts();
        EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<ptrdiff_t>(shown), messages.end()),
            std::vector<std::string>{"VORNE Stakel couldn't read the page's guides whole from the application: "
                                     "the guides file was not saved."});
        EXPECT_EQ(readText("page.vog"), "1\t10 pt\t0\t0\t0\t") << "the file the user chose is as it was";
        // Drops any chooser answer this round left unused, so it cannot answer the next round.
        m_host->windows().chooserUser().clear();
    }
}

TEST_F(GuidesFileTest, ASaveTheApplicationRefusesLeavesTheFileAsItWas)
{
    struct Refusal {
        const char* call;
        int32_t nth;
    };
    // Making the new text, writing it, and putting it in the old file's place (the old file goes aside first).
    const Refusal refusals[] = {{"CreateFile", 1}, {"WriteFile", 1}, {"ToolboxOp2012", 2}};
    // Each refusal below makes the named call fail on its nth use during the save.
    addGuide(1, GuideKind::Horizontal, 36);
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.call);
        writeText("page.vog", "1\t10 pt\t0\t0\t0\t");
        const size_t shown = messageTexts().size();
        answerFile(path("page.vog"));
        m_host->faults().failNth(refusal.call, refusal.nth);
        ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Save Guides..."));
        m_host->faults().clear();
        const std::vector<std::string> messages = messageTexts();
        EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<ptrdiff_t>(shown), messages.end()),
            std::vector<std::string>{"VORNE Stakel couldn't save the guides file."});
        EXPECT_EQ(readText("page.vog"), "1\t10 pt\t0\t0\t0\t");
        // The folder holds only page.vog afterwards, so no new or set-aside file remains.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_work), {}), 1) << "no file is left beside it";
    }
}

TEST_F(GuidesFileTest, ADamagedFileIsToldAndThePageKeepsItsGuides)
{
    // The damaged texts are: cut short, a count of 250, a bad position, colour 40 on a horizontal
    // guide, and a file that ends before the vertical count.
    const char* damaged[] = {"1\t36 pt\t1\t", "250\t", "1\tfar\t1\t0\t0\t", "1\t36 pt\t40\t0\t0\t", "1\t36 pt\t1\t0\t"};
    addGuide(1, GuideKind::Horizontal, 500, xt::kGuideLocked);
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        writeText("bad.vog", text);
        const size_t shown = messageTexts().size();
        answerFile(path("bad.vog"));
        ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Open Guides..."));
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_NE(messageTexts().back().find("couldn't read the guides file"), std::string::npos) << messageTexts().back();
        // The locked row at 500 is still there after every refused file.
        EXPECT_EQ(rows(1), std::vector<double>{500});
    }
}

TEST_F(GuidesFileTest, OpeningKeepsTheMeasurementLabels)
{
    // Unlike clearPageGuides, opening a guides file replaces the guides but leaves tagged labels
    // in place.
    const int32_t label = host::model::testdoc::addTextBox(layout(), 0, rect(10, 10, 50, 50)).ref();
    m_probe->tagMeasureBox(label);
    writeText("one.vog", "1\t40 pt\t0\t0\t0\t");
    answerFile(path("one.vog"));
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Grids and Guides > Open Guides..."));
    EXPECT_EQ(rows(1), std::vector<double>{40});
    EXPECT_NE(items().find(label), nullptr);
}

} // namespace guides_file_test
} // namespace rulora::testing
