// A step that keeps items: lines, boxes, groups and tables a command makes, items it changes or deletes,
// all put back by Undo and Redo with the text, and a step that changed nothing left uncommitted.
#include <functional>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/text/text_boxes.h"
#include "host/tests/item_fixture.h"
#include "testing/test_text.h"
#include "win32/standin.h"
#include "xtapi/components.h"
#include "xtapi/ops/groups.h"
#include "xtapi/ops/item_walk.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/new_items.h"
#include "xtapi/ops/text.h"
#include "xtapi/ops/undo.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
namespace component = xt::component;

// An image with no code and no entries, enough for the module to be registered and made the
// current plug-in.
const xt::ModuleImage kImage = {xt::kModuleImageVersion, nullptr, nullptr, 0};

class ItemUndoTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // The module is registered and added to the plug-in registry so that item steps can be
        // opened on its behalf. The pointer the registry returns is kept for the scope in
        // inItemStep.
        auto module = std::make_unique<host::loader::LoadedModule>();
        module->file = "Stand-in.xnt";
        module->id = xt::fourCC("BBR3");
        module->image = &kImage;
        win32::registerModule(&kImage);
        m_module = &host::context().plugins().add(std::move(module));
        m_box = addTextBox(layout(), 0, rect(40, 40, 200, 300)).ref();
        // This tab-and-return text, all selected, is what the table case cuts into a 2 by 2 table.
        host::model::Story& story = setText(layout(), m_box, "a\tb\rc\td\r");
        story.select(0, story.length());
        m_frame = addBox(layout(), 0, rect(300, 40, 340, 100)).ref();
        m_table = addTable(layout(), 0, point(400, 40), {pt(30), pt(30)}, {pt(12), pt(12)}, pt(1)).ref();
    }

    /// Runs `change` inside a step that keeps items; false when it changed nothing and was not committed.
    bool inItemStep(const std::function<void()>& change)
    {
        // The commit count taken before the step decides the result: the step counts as committed
        // only if this count moves.
        const uint64_t commits = host().documents().undoSteps().commitCount();
        // While the scope lives, the calls are made as this module.
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), m_module);
        EXPECT_EQ(hostOp<xt::op::OpenItemUndoStep>()(24), 0);
        change();
        // Closes the step opened above, so every call in change falls between the two.
        EXPECT_EQ(hostOp<xt::op::UndoOp2954>()(), 0);
        return host().documents().undoSteps().commitCount() != commits;
    }

    // The document content as a JSON string, compared whole before and after each step, undo and
    // redo.
    std::string state() { return host::model::documentContentJson(*host::context().documents().projectOf(layout())).dump(); }

    int32_t insertLine(xt::Fixed x)
    {
        void* blank = nullptr;
        // A blank record for a line shape. Its rect below gets left and right both equal to x,
        // making a vertical line from 40 to 200.
        EXPECT_EQ(hostOp<xt::op::NewBoxRecord>()(0, 5, xt::shape::kLineDown, &blank), 0);
        static_cast<xt::BoxRecord*>(blank)->geometry.rect = xt::FixedRect{pt(40), x, pt(200), x};
        int32_t line = 0;
        EXPECT_EQ(hostOp<xt::op::InsertBox>()(0, blank, 0, 0, 1, &line), 0);
        // The record is released once InsertBox has used it.
        hostOp<xt::op::ReleaseBoxRecord>()(blank, 1);
        return line;
    }

    host::loader::LoadedModule* m_module = nullptr;
    int32_t m_box = 0;
    int32_t m_frame = 0;
    int32_t m_table = 0;
};

TEST_F(ItemUndoTest, UndoAndRedoPutBackTheItemsAStepMadeChangedOrDeleted)
{
    struct Change {
        const char* what;
        std::function<void()> run;
    };
    // Every case runs on the same fixture, so each must be undone before the next. The second case
    // deletes m_box and the fourth writes into its story, which works only because undo put the
    // box back.
    const Change changes[] = {
        {"lines made and grouped with the text box", [&] {
             const int32_t line = insertLine(pt(100));
             hostOp<xt::op::GetGroupItem>()(0, m_box, 0);
             hostOp<xt::op::GetGroupItem>()(0, line, 1);
             EXPECT_GT(hostOp<xt::op::XgsOp3970>()(1, 0), 0);
         }},
        {"a table made of the text, its rows grown and lines styled, the text box deleted", [&] {
             int32_t table = 0;
             ASSERT_EQ(componentOp<component::MakeTableFromText>()(m_box, 2, 2, 0, 1, 0, &table), 0);
             EXPECT_EQ(componentOp<component::SetTableRowHeight>()(table, 1, 0, pt(40), 0), 0);
             const int16_t lines[] = {0, 1, 2};
             EXPECT_EQ(componentOp<component::SetTableGridLines>()(table, 5, 5, lines, lines, 3, 3), 0);
             EXPECT_EQ(hostOp<xt::op::ItemOp198>()(m_box, 1), 0);
         }},
        {"a table there before: its rows grown, its lines styled, its widths set", [&] {
             EXPECT_EQ(componentOp<component::SetTableRowHeight>()(m_table, 1, 0, pt(30), 0), 0);
             const int16_t lines[] = {1};
             EXPECT_EQ(componentOp<component::SetTableGridLines>()(m_table, 6, xt::kNoColour, lines, lines, 1, 1), 0);
             const xt::Fixed widths[] = {pt(50), pt(10)};
             const xt::Fixed heights[] = {pt(30), pt(20)};
             EXPECT_EQ(componentOp<component::SetTableTracksLaidOut>()(m_table, widths, heights, 0), 0);
         }},
        {"a box moved and its text changed", [&] {
             EXPECT_EQ(hostOp<xt::op::BoxOp1804>()(m_frame, pt(5), pt(7), 0), 0);
             const uint16_t tab = 9;
             EXPECT_EQ(hostOp<xt::op::InsertTextChars>()(host::model::storyOfTextBox(layout(), m_box)->ref(), 0, 1, &tab, 0), 0);
         }},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        const std::string before = state();
        ASSERT_TRUE(inItemStep(c.run));
        const std::string after = state();
        ASSERT_NE(after, before);
        // Two rounds show that undo and redo can be repeated and still give the same two states.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(host().undo());
            EXPECT_EQ(state(), before) << "undo, round " << round;
            ASSERT_TRUE(host().redo());
            EXPECT_EQ(state(), after) << "redo, round " << round;
        }
        ASSERT_TRUE(host().undo()) << "back to the start for the next case";
    }
}

TEST_F(ItemUndoTest, AStepThatOnlyReadsItemsIsNotCommitted)
{
    const std::string before = state();
    EXPECT_FALSE(inItemStep([&] {
        void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, m_frame, 1);
        ASSERT_NE(record, nullptr);
        // The record goes back unchanged, so nothing in the document differs and the step has
        // nothing to commit.
        EXPECT_EQ(hostOp<xt::op::BoxRecordOp3010>()(record, m_frame, 0, 1), 0) << "written back as it was";
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
        hostOp<xt::op::SetCurrentBox>()(m_frame);
    }));
    EXPECT_EQ(state(), before);
    // Since the step was not committed, there is no step to undo.
    EXPECT_FALSE(host().undo()) << "no step to undo";
}

} // namespace
} // namespace host_tests
