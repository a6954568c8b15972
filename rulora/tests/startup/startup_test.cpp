// Rulora loaded by the host: "Grids and Guides" under "VORNE", enabled while a document is open.
#include <algorithm>

#include "rulora/tests/rulora_fixture.h"

namespace rulora::testing {
namespace startup_test {

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StartupTest : public RuloraHostTest {};

TEST_F(StartupTest, TheSubmenuIsEnabledWhileADocumentIsOpen)
{
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > (Grids and Guides)")) << ::testing::PrintToString(m_host->menuLines());
    newDocument(1);
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > Grids and Guides > Grids...")) << ::testing::PrintToString(m_host->menuLines());
}

TEST_F(StartupTest, WithoutADocumentTheCommandDoesNothing)
{
    EXPECT_FALSE(m_host->chooseMenuItem("VORNE > Grids and Guides > Grids..."));
    EXPECT_TRUE(dialogs().empty());
}

} // namespace startup_test
} // namespace rulora::testing
