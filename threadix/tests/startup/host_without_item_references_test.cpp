// Threadix on a host that predates item references in data blocks: it starts, unlinks and relinks.
#include <gtest/gtest.h>

#include "threadix/tests/threadix_fixture.h"
#include "xtapi/operations.h"

namespace threadix::testing {
namespace {

using host::ui::DialogAction;

class HostWithoutItemReferencesTest : public ThreadixTest {
protected:
    void SetUp() override
    {
        m_hostOptions.withoutOperations = {xt::op::DeclareXtDataItemReference::number};
        ThreadixTest::SetUp();
    }
};

TEST_F(HostWithoutItemReferencesTest, ThreadixStartsAndRelinksFromTheRecordsItLeft)
{
    const std::vector<int32_t> boxes = threeBoxChain();
    select({boxes[1]});
    ASSERT_TRUE(runThreadix({DialogAction::click(kSeparateChains)}));
    EXPECT_EQ(chains(boxes), "a b c");
    EXPECT_EQ(recordOn(boxes[0]), boxes[1]);

    select({boxes[0]});
    ASSERT_TRUE(runThreadix({DialogAction::click(kSelection), DialogAction::click(kLink)}));
    EXPECT_EQ(chains(boxes), "a>b c");
    EXPECT_TRUE(messageTexts().empty());
}

} // namespace
} // namespace threadix::testing
