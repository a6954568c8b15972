// Cellora loaded by the host: its item under "VORNE", enabled only with a document and a current item.
#include <algorithm>

#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class StartupTest : public CelloraHostTest {};

TEST_F(StartupTest, TheItemIsEnabledOnlyWithADocumentAndACurrentItem)
{
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > (Cellora...)")) << ::testing::PrintToString(m_host->menuLines());
    newDocument(1);
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), "VORNE > (Cellora...)"));
    textBox("a\tb\r");
    m_host->updateMenus();
    EXPECT_TRUE(hasLine(m_host->menuLines(), kMenuItem));
}

} // namespace
} // namespace cellora::testing
