// A host with a two-page document and its layout window, for the page, spread, guide, style-sheet
// and undo tests.
#pragma once

#include <optional>

#include "host/model/spread_layout.h"
#include "host/tests/item_fixture.h"
#include "xtapi/ops/commands.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/pages.h"
#include "xtapi/page_records.h"

namespace host_tests {

// Adds page, window and command helpers on top of ItemTest. EXPECT failures inside them are
// recorded while the helpers still return a value.
class PagesTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // Runs after ItemTest::SetUp, which must already have created items() and its layout
        // window.
        m_window = items().windowRef();
    }

    xt::DocumentRef ref() { return layout().ref(); }
    xt::WindowRef window() const { return m_window; }

    int32_t runCommand(int32_t number)
    {
        // XmoOp832(1) is expected to return 0 before the command runs. The command's own result is
        // returned unchecked.
        EXPECT_EQ(hostOp<xt::op::XmoOp832>()(1), 0);
        return hostOp<xt::op::XaqOp2966>()(number);
    }

    int32_t currentBox()
    {
        // Preset to -1 so a call that does not write a box id returns -1.
        int32_t box = -1;
        hostOp<xt::op::GetCurrentBox>()(&box);
        return box;
    }

    xt::PlaceRecord pageRecord(int32_t page)
    {
        xt::PlaceRecord record{};
        // A failure names the page, and an empty record is returned.
        EXPECT_EQ(hostOp<xt::op::PageOp3594>()(window(), page, 0, &record), 0) << "page " << page;
        return record;
    }

    int32_t currentPageNumber()
    {
        int32_t page = -1;
        EXPECT_EQ(hostOp<xt::op::GetWindowValue3563>()(window(), &page), 0);
        return page;
    }

    xt::WindowRef m_window = 0;
};

} // namespace host_tests
