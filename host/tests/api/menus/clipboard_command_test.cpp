// Host commands copy (205), paste (206) and duplicate (506), and the step-and-repeat offsets.
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/pages.h"
#include "xtapi/ops/undo.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class ClipboardCommandTest : public PagesTest {
protected:
    // find is dereferenced without a check, so item() is only called with refs that the test
    // already expects to exist.
    const host::model::Item& item(int32_t ref) { return *items().find(ref); }

    /// The items the current selection stands for.
    std::vector<int32_t> selected()
    {
        // A selection of several items is modelled as one current item with GroupRole::Selection,
        // whose members are the chosen items.
        const host::model::Item* current = items().find(currentBox());
        if (!current)
            return {};
        // The result is the members for a multi-item selection, the single ref for one item, and
        // empty when nothing is current.
        if (current->groupRole() == host::model::GroupRole::Selection)
            return current->members();
        return {current->ref()};
    }
};

TEST_F(ClipboardCommandTest, PasteBuildsTheCopiedItemsOnTheCurrentPage)
{
    // rect takes top, left, bottom, right, so this box has top 10 and right 40, the values checked
    // on the pasted copy.
    const int32_t box = addBox(layout(), 0, rect(10, 20, 30, 40)).ref();
    const int32_t line = addLine(layout(), 0, point(50, 0), point(50, 100)).ref();
    select(layout(), {box, line});
    ASSERT_EQ(runCommand(205), 0);
    // Shrinking the source after the copy shows that the copy took a snapshot: the pasted box
    // still has top 10 and right 40.
    items().find(box)->setRect(rect(0, 0, 1, 1)); // a later change does not reach the clipboard

    // DocumentOp868 makes page 2 current in the window, and paste builds its items on the current
    // page.
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 2), 0);
    ASSERT_EQ(runCommand(206), 0);
    // After the paste the new items become the selection, in copied order: the box first, then the
    // line.
    const std::vector<int32_t> pasted = selected();
    ASSERT_EQ(pasted.size(), 2u);
    const int32_t secondPage = layout().page(1).ref();
    for (int32_t ref : pasted) {
        EXPECT_NE(ref, box);
        EXPECT_EQ(item(ref).pageRef(), secondPage);
    }
    EXPECT_EQ(item(pasted[0]).rect().top, pt(10));
    EXPECT_EQ(item(pasted[0]).rect().right, pt(40));
    EXPECT_TRUE(item(pasted[1]).isLine());

    // The second paste adds two more items, so page 2 holds four top-level items.
    ASSERT_EQ(runCommand(206), 0) << "the clipboard stays for another paste";
    EXPECT_EQ(items().topLevelOnPage(secondPage).size(), 4u);
}

TEST_F(ClipboardCommandTest, PasteOnARightPageKeepsThePlaceOnThePage)
{
    // With facing pages on, the appended page is page 3, a right page starting at 612 in spread
    // coordinates. A box at left 20 therefore lands at 632, the same place on its own page.
    host::model::setFacingPages(layout(), true);
    layout().appendPage({});
    select(layout(), {addBox(layout(), 0, rect(10, 20, 30, 40)).ref()});
    ASSERT_EQ(runCommand(205), 0);
    ASSERT_EQ(hostOp<xt::op::DocumentOp868>()(window(), 3), 0);
    ASSERT_EQ(runCommand(206), 0);
    EXPECT_EQ(item(currentBox()).rect().left, pt(612 + 20)) << "spread coordinates of the right page";
}

TEST_F(ClipboardCommandTest, GroupsTextAndShapesAreCopiedWhole)
{
    const int32_t a = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t b = addShape(layout(), 0, {point(0, 0), point(10, 20), point(20, 0)}).ref();
    const int32_t group = addGroup(layout(), {a, b}).ref();
    auto& text = addTextBox(layout(), 0, rect(50, 50, 90, 200));
    // The text box needs a story linked through stories() before text can be inserted into it.
    ASSERT_TRUE(layout().stories().addTextBox(text.ref()));
    layout().stories().storyOfBox(text.ref())->insert(0, u"Hello");
    select(layout(), {group, text.ref()});
    ASSERT_EQ(runCommand(205), 0);
    ASSERT_EQ(runCommand(206), 0);

    const std::vector<int32_t> pasted = selected();
    ASSERT_EQ(pasted.size(), 2u);
    const host::model::Item& newGroup = item(pasted[0]);
    EXPECT_EQ(newGroup.groupRole(), host::model::GroupRole::Group);
    ASSERT_EQ(newGroup.members().size(), 2u);
    // members()[1] is the copy of the three-point shape, so its shape data must carry all 3
    // points.
    ASSERT_NE(item(newGroup.members()[1]).shapeData(), nullptr);
    EXPECT_EQ(item(newGroup.members()[1]).shapeData()->points().size(), 3u);
    const host::model::Story* story = layout().stories().storyOfBox(pasted[1]);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->text(), u"Hello");
    // The pasted text box gets a new story holding the same text rather than sharing the source's
    // story.
    EXPECT_NE(story, layout().stories().storyOfBox(text.ref())) << "a story of its own";
}

TEST_F(ClipboardCommandTest, DuplicateMovesByTheStepAndRepeatOffsets)
{
    const int32_t box = addBox(layout(), 1, rect(100, 100, 150, 200)).ref();
    // Offsets are horizontal then vertical: 30 pt right and 10 pt up.
    ASSERT_EQ(hostOp<xt::op::SetStepRepeatOffsets>()(pt(30), pt(-10)), 0);
    xt::Fixed horizontal = 0, vertical = 0;
    ASSERT_EQ(hostOp<xt::op::GetStepRepeatOffsets>()(&horizontal, &vertical), 0);
    EXPECT_EQ(horizontal, pt(30));
    EXPECT_EQ(vertical, pt(-10));

    select(layout(), {box});
    // Worked: the copy's top is 100 - 10 = 90 and its left is 100 + 30 = 130, on page index 1 like
    // the original.
    ASSERT_EQ(runCommand(506), 0);
    const int32_t copy = currentBox();
    ASSERT_NE(copy, box);
    EXPECT_EQ(item(copy).pageRef(), layout().page(1).ref()) << "on the original's page";
    EXPECT_EQ(item(copy).rect().top, pt(90));
    EXPECT_EQ(item(copy).rect().left, pt(130));
    EXPECT_EQ(item(box).rect().top, pt(100)) << "the original stays";
}

TEST_F(ClipboardCommandTest, NothingToCopyOrPasteIsRefused)
{
    // With an empty selection, copy fails, paste fails because nothing was ever copied, duplicate
    // fails, and no item is created.
    select(layout(), {});
    EXPECT_NE(runCommand(205), 0);
    EXPECT_NE(runCommand(206), 0) << "the clipboard is empty";
    EXPECT_NE(runCommand(506), 0);
    EXPECT_EQ(items().size(), 0u);
}

} // namespace
} // namespace host_tests
