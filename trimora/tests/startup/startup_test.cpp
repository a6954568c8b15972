// Trimora loaded by the host: its "Trimora" submenu under "VORNE", enabled only with a document, its
// second command named after what it will crop; and the guide colours it registers.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/host_context.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;

// Compares whole lines only, so a menu line with extra text after the expected one does not match.
bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Adds nothing to TrimoraTest, so each test starts from its SetUp: a fresh host with the probe
// loaded and a two-page document.
class StartupTest : public TrimoraTest {};

TEST_F(StartupTest, TheSubmenuHoldsTheThreeCommandsAndIsDisabledWithoutADocument)
{
    // The menus are refreshed before their lines are read, so the lines match the document the
    // fixture opened.
    m_host->updateMenus();
    const auto lines = m_host->menuLines();
    EXPECT_TRUE(hasLine(lines, "VORNE > Trimora")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(hasLine(lines, "VORNE > Trimora > Trimora Settings..."));
    EXPECT_TRUE(hasLine(lines, "VORNE > Trimora > Create Trimmed Document"));
    EXPECT_TRUE(hasLine(lines, "VORNE > Trimora > Delete Trimora Items"));
    // startHost and startSession are called without a document this time, and the parentheses
    // around the submenu's name are how the lines show it disabled.
    startHost();
    m_host->startSession();
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > (Trimora)")) << ::testing::PrintToString(m_host->menuLines());
}

TEST_F(StartupTest, WithABoxSelectedTheSecondCommandCreatesADocumentFromTheSelection)
{
    // ref() gives the item's number, which is what select takes.
    const int32_t box = testdoc::addBox(layout(), 0, rect(10, 10, 50, 50)).ref();
    select({box});
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > Trimora > Create Document from Selection"))
        << ::testing::PrintToString(m_host->menuLines());
    // An empty selection brings the second command back to its name for the whole document.
    select({});
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > Trimora > Create Trimmed Document"));
}

TEST_F(StartupTest, TheSixGuideKindsShowInTheirSeedColours)
{
    const auto& colours = m_host->context().documents().guideColours();
    // Trim kinds map to blue, safety kinds to green and bleed kinds to red, with each 16-bit
    // channel either 0 or its largest value 0xFFFF; the box variants share the colour of their
    // page kind.
    const struct {
        xt::FourLetterCode kind;
        uint16_t red, green, blue;
    } expected[] = {
        {kGuideKindTrim, 0, 0, 0xFFFF},
        {kGuideKindBoxTrim, 0, 0, 0xFFFF},
        {kGuideKindSafety, 0, 0xFFFF, 0},
        {kGuideKindBoxSafety, 0, 0xFFFF, 0},
        {kGuideKindBleed, 0xFFFF, 0, 0},
        {kGuideKindBoxBleed, 0xFFFF, 0, 0},
    };
    for (const auto& e : expected) {
        const auto found = colours.registered().find(e.kind);
        // ASSERT stops the test before found is dereferenced at end(), and the message names the
        // missing kind.
        ASSERT_NE(found, colours.registered().end()) << e.kind;
        EXPECT_EQ(found->second.red, e.red);
        EXPECT_EQ(found->second.green, e.green);
        EXPECT_EQ(found->second.blue, e.blue);
    }
}

} // namespace
} // namespace trimora::testing
