// "Twinnel..." under "VORNE": offered while a document is open, with or without a selection, and
// disabled when the application quits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

using MenuItemTest = TwinnelTest;

bool listed(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(MenuItemTest, OfferedWhileADocumentIsOpenAndDisabledAtQuit)
{
    m_host->updateMenus();
    EXPECT_TRUE(listed(m_host->menuLines(), "VORNE > Twinnel...")) << "no selection is needed";

    m_host->documents().closeProject(project(0));
    m_host->updateMenus();
    EXPECT_TRUE(listed(m_host->menuLines(), "VORNE > (Twinnel...)")) << "no document is open";

    ASSERT_NO_FATAL_FAILURE(newDocument(1));
    m_host->updateMenus();
    m_host->quit();
    EXPECT_TRUE(listed(m_host->menuLines(), "VORNE > (Twinnel...)"));
}

} // namespace
} // namespace twinnel::testing
