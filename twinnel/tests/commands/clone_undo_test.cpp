// A clone is one undo step: Undo gives back the documents as they were, Redo the clone, byte for byte,
// with its text and groups; a clone into a layout the user already has offers no Undo at all.
#include <gtest/gtest.h>

#include "host/model/document_file/document_json.h"
#include "host/model/text/story_store.h"
#include "twinnel/resources/dialog_resources.h"
#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

// The tests compare every open project's saved form before the clone, after it, and after each
// Undo and Redo.
class CloneUndoTest : public TwinnelTest {
protected:
    /// Every open project as it would be saved.
    std::string documents()
    {
        // Each project's saved text on its own line, so a single comparison covers all open
        // projects.
        std::string all;
        for (size_t i = 0; i < projectCount(); ++i)
            all += saved(i) + "\n";
        return all;
    }

    /// Page 2 gets two linked text boxes, so that the copies carry a story across boxes.
    void addLinkedText()
    {
        // Both boxes are on page index 1, which is page 2.
        auto& first = host::model::testdoc::addBox(layout(), 1, rect(200, 100, 250, 300), xt::BoxKind::Text);
        auto& second = host::model::testdoc::addBox(layout(), 1, rect(300, 100, 350, 300), xt::BoxKind::Text);
        auto& stories = layout().stories();
        ASSERT_TRUE(stories.addTextBox(first.ref()) && stories.addTextBox(second.ref()));
        stories.storyOfBox(first.ref())->insert(0, u"Linked text on page two");
        ASSERT_TRUE(stories.link(first.ref(), second.ref()));
    }
};

struct UndoCase {
    const char* name;
    const char* pages; // nullptr: the selected box
    int32_t destinationRow;
    int32_t toPage;
    int32_t copies;
};

// The rows cover a new layout, a new project, pages added to a layout and boxes placed on existing
// or added pages. These are the kinds of additions that undo sets aside.
const UndoCase kUndoCases[] = {
    {"pages into the current layout", "2-3", CurrentLayoutRow, 1, 1},
    {"pages into a new layout", "All", NewLayoutRow, 1, 1},
    {"pages into a new project", "1 2", NewProjectRow, 1, 1},
    {"a box onto pages the layout has", nullptr, CurrentLayoutRow, 2, 2},
    {"a box onto pages added for it", nullptr, CurrentLayoutRow, 4, 3}, // the question is answered OK
    {"a box into a new project", nullptr, NewProjectRow, 1, 3},
};

TEST_F(CloneUndoTest, UndoGivesBackTheDocumentsAndRedoTheClone)
{
    addLinkedText();
    for (const UndoCase& row : kUndoCases) {
        SCOPED_TRACE(row.name);
        const std::string before = documents();
        if (row.pages) {
            answerPages(row.pages, row.destinationRow);
        } else {
            select({m_sourceBox});
            answerSelection(row.toPage, row.copies, row.destinationRow);
            // The OK is queued for the insert question. Only the box at page 4 with three copies
            // asks it, since pages 5 and 6 must be added to the four-page layout.
            m_host->windows().dialogUser().ok();
        }
        ASSERT_TRUE(clone());
        const std::string after = documents();
        ASSERT_NE(after, before) << "the clone changed nothing";
        // Undo must give back every project exactly and leave the source layout current.
        ASSERT_TRUE(m_host->undo());
        EXPECT_EQ(documents(), before);
        EXPECT_EQ(currentId(), layout().id());
        ASSERT_TRUE(m_host->redo());
        EXPECT_EQ(documents(), after);
        // The loop reuses the source, so the clone is undone again to start the next case
        // unchanged.
        ASSERT_TRUE(m_host->undo()) << "undo again, for the next case";
        EXPECT_EQ(documents(), before);
        EXPECT_TRUE(messageTexts().empty());
        // This drops any queued OK that was never used because no question was asked.
        m_host->windows().dialogUser().clear();
    }
}

TEST_F(CloneUndoTest, RedoneCopiesKeepTheirLinkedText)
{
    addLinkedText();
    answerPages("2", NewLayoutRow);
    ASSERT_TRUE(clone());
    ASSERT_TRUE(m_host->undo());
    ASSERT_TRUE(m_host->redo());
    const host::model::Layout& made = project(0).layout(1);
    const auto boxes = made.items().topLevelOnPage(made.page(0).ref());
    // The copied page holds three boxes: the marked box and the copies of the two linked text
    // boxes, in that order.
    ASSERT_EQ(boxes.size(), 3u);
    const host::model::Story* story = made.stories().storyOfBox(boxes[1]);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->text(), u"Linked text on page two");
    EXPECT_EQ(made.stories().nextBox(boxes[1]), boxes[2]) << "the copies stay linked";
}

TEST_F(CloneUndoTest, ACloneIntoAnotherOpenLayoutWithdrawsTheUndoOffered)
{
    // The first clone offers an Undo. The second copies into the layout that the first clone made,
    // and after that no Undo is offered.
    answerPages("1", NewLayoutRow);
    ASSERT_TRUE(clone());
    ASSERT_FALSE(m_host->undoText().empty());
    m_host->documents().setCurrent(&layout());
    answerPages("1", FirstOtherLayoutRow);
    ASSERT_TRUE(clone());
    EXPECT_TRUE(m_host->undoText().empty()) << "the new layout took a copy that Undo could not take away";
}

/// Two documents open, a clone made in each: Undo in each takes back its own clone only.
TEST_F(CloneUndoTest, EachDocumentUndoesItsOwnClone)
{
    host::model::Layout& first = layout();
    const std::string firstBefore = savedOf(first);
    answerPages("2-3", CurrentLayoutRow);
    ASSERT_TRUE(clone());
    const std::string firstCloned = savedOf(first);

    host::model::Layout& second = newDocument(2);
    markPage(second, 0);
    markPage(second, 1);
    // The second document has no clone notes yet, so it offers no Undo and undo fails.
    EXPECT_EQ(m_host->undoText(), "") << "nothing was cloned here";
    EXPECT_FALSE(m_host->undo());
    const std::string secondBefore = savedOf(second);
    answerPages("1", NewLayoutRow);
    ASSERT_TRUE(clone());
    const std::string secondCloned = savedOf(second);
    ASSERT_NE(secondCloned, secondBefore);

    // Notes are kept per source layout, so the first document's Undo still takes back only its own
    // clone.
    switchTo(first);
    ASSERT_EQ(m_host->undoText(), "Undo Twinnel");
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(savedOf(first), firstBefore);
    EXPECT_EQ(savedOf(second), secondCloned) << "the later clone of the other document stays";
    EXPECT_EQ(currentId(), first.id());
    switchTo(second);
    ASSERT_TRUE(m_host->undo());
    EXPECT_EQ(savedOf(second), secondBefore);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(savedOf(second), secondCloned);
    switchTo(first);
    ASSERT_TRUE(m_host->redo());
    EXPECT_EQ(savedOf(first), firstCloned);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(CloneUndoTest, AStepTheApplicationRefusesIsTold)
{
    // SetDocumentAside is refused while undoing the new project, and PutAsideBack while redoing
    // it.
    struct Refusal {
        const char* call;
        bool inRedo; // refused while redoing, not undoing
    };
    const Refusal refusals[] = {
        {"SetDocumentAside", false},
        {"PutAsideBack", true},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.call);
        answerPages("1", NewProjectRow);
        ASSERT_TRUE(clone());
        const std::string after = documents();
        if (refusal.inRedo) {
            // Redo only acts after an Undo, so the clone is undone first when it is the redo that
            // is refused.
            ASSERT_TRUE(m_host->undo());
        }
        m_host->faults().failNth(refusal.call, 1);
        ASSERT_TRUE(refusal.inRedo ? m_host->redo() : m_host->undo());
        ASSERT_FALSE(messageTexts().empty());
        EXPECT_NE(messageTexts().back().find(refusal.inRedo ? "could not redo" : "could not undo"), std::string::npos);
        if (!refusal.inRedo) {
            // A refused undo leaves the documents as the clone left them.
            EXPECT_EQ(documents(), after) << "the clone is still there, whole";
        }
        m_host->faults().clear();
        // Closing every project but the source lets the next pass start with one project.
        while (projectCount() > 1)
            m_host->documents().closeProject(project(projectCount() - 1));
    }
}

} // namespace
} // namespace twinnel::testing
