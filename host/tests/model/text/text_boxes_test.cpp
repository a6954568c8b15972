// A chain never shows a box whose item is gone, however the item went and whether or not the chain
// was asked about before it went; boxes added beside a chain leave it as it was.
#include "host/model/text/text_boxes.h"

#include "host/tests/item_fixture.h"
#include "testing/test_text.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
using Refs = std::vector<int32_t>;

class TextBoxesTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        makeChain();
    }

    /// Three linked text boxes on page 1 of the layout, the first holding the text.
    void makeChain()
    {
        m_boxes.clear();
        for (int i = 0; i < 3; ++i)
            m_boxes.push_back(addTextBox(layout(), 0, rect(0, 110.0 * i, 100, 110.0 * i + 100)).ref());
        ASSERT_TRUE(linkChain(layout(), {m_boxes[0], m_boxes[1], m_boxes[2]}));
        setText(layout(), m_boxes[0], "text for all three");
    }

    /// The chain as the host's questions show it, from the first box on.
    Refs chainFromFirst()
    {
        Refs chain;
        for (int32_t box = m_boxes[0]; box != 0 && chain.size() < 10; box = host::model::nextTextBox(layout(), box))
            chain.push_back(box);
        return chain;
    }

    Refs m_boxes;
};

TEST_F(TextBoxesTest, ABoxWhoseItemWentLeavesTheChainHoweverItWent)
{
    const struct {
        const char* how;
        bool askedBefore;
        bool takenOut; // set aside whole, as an undone command's items are
    } cases[] = {
        {"removed right after the linking", false, false},
        {"removed after a question", true, false},
        {"taken out after a question", true, true},
        {"taken out right after the linking", false, true},
    };
    for (const auto& c : cases) {
        m_layout = &host().newDocument({.pageCount = 2});
        makeChain();
        if (c.askedBefore) {
            ASSERT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[1], m_boxes[2]})) << c.how;
        }
        const bool gone = c.takenOut ? items().takeOut(m_boxes[1]).has_value() : items().remove(m_boxes[1]);
        ASSERT_TRUE(gone) << c.how;
        EXPECT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[2]})) << c.how;
        EXPECT_EQ(host::model::previousTextBox(layout(), m_boxes[2]), m_boxes[0]) << c.how;
        ASSERT_NE(host::model::storyOfTextBox(layout(), m_boxes[2]), nullptr) << c.how;
        EXPECT_EQ(host::model::storyOfTextBox(layout(), m_boxes[2])->length(), 18) << c.how << ": the text stays";
    }
}

TEST_F(TextBoxesTest, BoxesAddedAndAskedOneByOneLeaveTheChainAsItWas)
{
    ASSERT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[1], m_boxes[2]}));
    for (int i = 0; i < 5; ++i) {
        const int32_t added = addTextBox(layout(), 1, rect(0, 0, 10, 10)).ref();
        ASSERT_NE(host::model::storyOfTextBox(layout(), added), nullptr);
        EXPECT_EQ(host::model::nextTextBox(layout(), added), 0);
    }
    EXPECT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[1], m_boxes[2]}));
    // A box removed twice over (taken out, put back, removed) is dropped once.
    auto taken = items().takeOut(m_boxes[2]);
    ASSERT_TRUE(taken);
    ASSERT_TRUE(items().putBack(std::move(*taken)));
    EXPECT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[1], m_boxes[2]})) << "put back before the question";
    ASSERT_TRUE(items().remove(m_boxes[2]));
    EXPECT_EQ(chainFromFirst(), (Refs{m_boxes[0], m_boxes[1]}));
}

} // namespace
} // namespace host_tests
