// Whether a Selection scale reaches into a linked text chain (the command asks the user before it
// changes anything): a chained text box does, a group does when a chain leaves it, never when the chain
// stays inside the group, and no document scale does. The engine itself asks nothing and scales.
#include "amplex/tests/engine_fixture.h"
#include "testing/test_text.h"

namespace amplex::testing {
namespace {

using ChainQuestionTest = EngineTest;
using host::model::testdoc::addTextBox;

TEST_F(ChainQuestionTest, GroupReachesAChainOnlyWhenTheChainLeavesIt)
{
    const struct {
        const char* name;
        bool groupBoth;  // else only the first box is in the group
        bool reaches;
    } cases[] = {
        {"chain inside the group", true, false},
        {"chain leaves the group", false, true},
    };
    setFactors(0.5, 0.5);
    for (const auto& c : cases) {
        const int32_t first = addTextBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        const int32_t second = addTextBox(layout(), 0, rect(50, 20, 70, 60)).ref();
        const int32_t plain = host::model::testdoc::addBox(layout(), 0, rect(100, 20, 120, 60)).ref();
        host::model::testdoc::setText(layout(), first, "Linked text that runs on\rinto the second box.");
        ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second}));
        const std::vector<int32_t> members = c.groupBoth ? std::vector<int32_t>{first, second, plain}
                                                         : std::vector<int32_t>{first, plain};
        const int32_t group = host::model::testdoc::addGroup(layout(), members).ref();
        host::model::testdoc::select(layout(), {group});
        m_engine->measureSelection();
        const size_t shown = m_host->messageBoxes().size();
        EXPECT_EQ(m_engine->selectionReachesLinkedChain(), c.reaches) << c.name;
        EXPECT_TRUE(sameRect(item(plain).rect(), rect(100, 20, 120, 60))) << c.name << ": the survey changed the group";
        m_engine->scaleSelection();
        EXPECT_EQ(m_host->messageBoxes().size(), shown) << c.name;
        EXPECT_FALSE(sameRect(item(plain).rect(), rect(100, 20, 120, 60))) << c.name;
    }
}

TEST_F(ChainQuestionTest, ChainedTextBoxReachesAChainInASelectionScaleOnly)
{
    const struct {
        int16_t scaleWhat;
        bool reaches;
    } cases[] = {
        {ScaleWhatSelection, true},
        {ScaleWhatDocument, false},
    };
    setFactors(0.5, 0.5);
    for (const auto& c : cases) {
        const int32_t first = addTextBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        const int32_t second = addTextBox(layout(), 0, rect(50, 20, 70, 60)).ref();
        const int32_t alone = addTextBox(layout(), 0, rect(90, 20, 110, 60)).ref();
        host::model::testdoc::setText(layout(), first, "Some text");
        ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {first, second}));
        settings().ScaleWhat = c.scaleWhat;
        host::model::testdoc::select(layout(), {second});
        EXPECT_EQ(m_engine->selectionReachesLinkedChain(), c.reaches);
        host::model::testdoc::select(layout(), {alone});
        EXPECT_FALSE(m_engine->selectionReachesLinkedChain());
    }
}

} // namespace
} // namespace amplex::testing
