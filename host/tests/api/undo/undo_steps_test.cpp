// Undo steps: nesting and commit, changes that cannot be undone, steps a handler leaves open, and
// the host's Undo and Redo telling the step's creator.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"
#include "host/model/items/item_walk.h"
#include "host/model/text/text_boxes.h"
#include "host/tests/pages_fixture.h"
#include "testing/test_text.h"
#include "win32/standin.h"
#include "xtapi/box_record.h"
#include "xtapi/colour_records.h"
#include "xtapi/messages.h"
#include "xtapi/ops/colours.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/shapes.h"
#include "xtapi/ops/text_objects.h"
#include "xtapi/ops/data_blocks.h"
#include "xtapi/ops/undo.h"

namespace host_tests {
namespace {

// The plug-in id every step here is opened under; SetUp registers the module with this id, so the
// host sends its messages to that module's handlers.
constexpr xt::PluginId kCreator = 0x4F524242; // "BBRO"

/// What the stand-in plug-in's handlers saw.
struct Seen {
    int undos = 0;
    int redos = 0;
    /// The layout current as each message came, "undo A" or "redo B", by the names the tests give them.
    std::vector<std::string> current;
};
// A global, because the handlers are plain functions; SetUp clears it before each test.
Seen g_seen;

std::string currentLayoutName()
{
    const host::model::Layout* layout = host::context().documents().current();
    // "none" marks a message that arrived with no current layout.
    return layout ? layout->name() : "none";
}

// Counts each Undo message and records which layout was current when it arrived; returning 0 lets
// the host go on.
int32_t onUndo(void*)
{
    ++g_seen.undos;
    g_seen.current.push_back("undo " + currentLayoutName());
    return 0;
}

int32_t onRedo(void*)
{
    ++g_seen.redos;
    g_seen.current.push_back("redo " + currentLayoutName());
    return 0;
}

/// A menu command that opens two steps and returns with both still open.
int32_t onMenuCommandLeavingStepsOpen(void*)
{
    hostOp<xt::op::UndoOp2951>()(0, kCreator, 8);
    hostOp<xt::op::UndoOp2951>()(0, kCreator, 8);
    return 0;
}

// Two texts in one block, separated by a NUL; sizeof also counts the final terminator. The tests
// expect "Undo Amplex" and "Redo Amplex" as the Undo and Redo texts of this creator's steps.
constexpr char kUndoTexts[] = "Undo Amplex\0Redo Amplex";
const xt::Resource kResources[] = {{xt::fourCC("STRQ"), 20000, kUndoTexts, sizeof kUndoTexts}};
const xt::ModuleImage kImage = {xt::kModuleImageVersion, nullptr, kResources, 1};

// Fixture that adds a module with the kCreator id and Undo and Redo handlers to the plug-in
// registry, so steps opened under that id have texts and a creator to tell.
class UndoStepsTest : public PagesTest {
protected:
    void SetUp() override
    {
        PagesTest::SetUp();
        g_seen = {};
        auto module = std::make_unique<host::loader::LoadedModule>();
        module->file = "Stand-in.xnt";
        module->id = kCreator;
        module->image = &kImage;
        // The image is registered with the win32 layer as well as added to the plug-in registry
        // below.
        win32::registerModule(&kImage);
        m_module = &host::context().plugins().add(std::move(module));
        host::context().plugins().addHandler(*m_module, xt::UndoMessage, &onUndo);
        host::context().plugins().addHandler(*m_module, xt::RedoMessage, &onRedo);
    }

    host::model::UndoSteps& steps() { return host().documents().undoSteps(); }
    // Opens a step for kCreator; close() ends the innermost open step and returns nonzero when
    // none is open.
    int32_t open() { return hostOp<xt::op::UndoOp2951>()(0, kCreator, 8); }
    int32_t close() { return hostOp<xt::op::UndoOp2952>()(); }

    host::loader::LoadedModule* m_module = nullptr;
};

TEST_F(UndoStepsTest, NestedStepsCommitOnceAtTheOutermostClose)
{
    EXPECT_EQ(host().undoText(), "");
    ASSERT_EQ(open(), 0);
    ASSERT_EQ(open(), 0);
    ASSERT_EQ(close(), 0);
    // After the inner close the depth is still one, so nothing is committed yet.
    EXPECT_FALSE(steps().undoable(ref())) << "the inner close commits nothing";
    EXPECT_FALSE(host().undo()) << "no Undo while a step is open";
    ASSERT_EQ(close(), 0);
    EXPECT_EQ(host().undoText(), "Undo Amplex");
    // Both steps are closed, so a third close has nothing to end and fails.
    EXPECT_NE(close(), 0) << "nothing left to close";
}

TEST_F(UndoStepsTest, UndoAndRedoTellTheCreatorAndTakeTurns)
{
    open();
    close();
    // Redo is offered only once an Undo has been done.
    EXPECT_FALSE(host().redo()) << "Redo only after an Undo";
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(g_seen.undos, 1);
    EXPECT_EQ(host().undoText(), "");
    EXPECT_EQ(host().redoText(), "Redo Amplex");
    // Only one step is kept: after one Undo there is nothing more to undo, and Redo becomes the
    // only offer.
    EXPECT_FALSE(host().undo()) << "one level";
    ASSERT_TRUE(host().redo());
    EXPECT_EQ(g_seen.redos, 1);
    EXPECT_EQ(host().undoText(), "Undo Amplex");

    ASSERT_TRUE(host().undo());
    open();
    close();
    // Opening and closing a new step after an Undo replaces the step Redo would have used.
    EXPECT_EQ(host().redoText(), "") << "a new step withdraws Redo";
}

TEST_F(UndoStepsTest, AChangeThatCannotBeUndoneOffersNoUndo)
{
    open();
    close();
    ASSERT_EQ(open(), 0);
    // The call with 1, made inside an open step, withdraws the step committed before it.
    ASSERT_EQ(hostOp<xt::op::UndoOp2958>()(1), 0);
    EXPECT_EQ(host().undoText(), "") << "the earlier step is withdrawn";
    open();
    close();
    ASSERT_EQ(hostOp<xt::op::UndoOp2958>()(0), 0);
    ASSERT_EQ(close(), 0);
    // The outer step that held the calls with 1 and 0 is not committed as undoable, and the nested
    // step opened between them is not offered either.
    EXPECT_FALSE(host().undo()) << "the step around the change is not offered either";
    open();
    close();
    // The withdrawal is not lasting: the next ordinary step offers Undo again.
    EXPECT_EQ(host().undoText(), "Undo Amplex") << "later steps are undoable again";
}

TEST_F(UndoStepsTest, StepsAHandlerLeavesOpenAreClosedWhenItReturns)
{
    host::context().plugins().addHandler(*m_module, xt::MenuCommandMessage, &onMenuCommandLeavingStepsOpen);
    // The handler returns with two steps open; the host closes both and commits the outermost one.
    host().sendMessage(xt::MenuCommandMessage);
    EXPECT_EQ(steps().depth(), 0);
    EXPECT_EQ(host().undoText(), "Undo Amplex") << "closed and committed";

    ASSERT_EQ(open(), 0);
    host().sendMessage(xt::MenuCommandMessage);
    // The host closes only the steps the handler opened, down to the depth it had before the
    // message.
    EXPECT_EQ(steps().depth(), 1) << "a step open before the handler stays open";
    // Closes the step opened at the start of this part so the test ends with none open.
    close();
}

TEST_F(UndoStepsTest, AStepWithoutTextsGetsTheHostsOwn)
{
    // No registered module has this creator id, so the step has no texts of its own.
    hostOp<xt::op::UndoOp2951>()(0, xt::fourCC("none"), 8);
    close();
    EXPECT_EQ(host().undoText(), "Undo");
    // Without a handler to tell, the host still undoes the step and offers Redo with its own text.
    EXPECT_TRUE(host().undo()) << "no handler to tell; the step is still undone";
    EXPECT_EQ(host().redoText(), "Redo");
}

/// Two documents open, "A" (the fixture's) and "B", as a user switches between their windows.
class TwoLayoutsTest : public UndoStepsTest {
protected:
    void SetUp() override
    {
        UndoStepsTest::SetUp();
        m_a = &layout();
        m_a->rename("A");
        // The fixture's layout is renamed "A" before "B" is made, so the names the handlers record
        // tell the two apart.
        m_b = &host().newDocument({.pageCount = 1});
        m_b->rename("B");
    }

    // Makes the given layout current and commits one empty step there, so that layout has an Undo
    // on offer.
    void stepIn(host::model::Layout& layout)
    {
        host().documents().setCurrent(&layout);
        ASSERT_EQ(open(), 0);
        ASSERT_EQ(close(), 0);
    }

    host::model::Layout* m_a = nullptr;
    host::model::Layout* m_b = nullptr;
};

TEST_F(TwoLayoutsTest, AStepIsOfferedOnlyInTheLayoutItWasMadeIn)
{
    stepIn(*m_a);
    host().documents().setCurrent(m_b);
    EXPECT_EQ(host().undoText(), "") << "B has nothing to undo";
    EXPECT_FALSE(host().undo());
    // Undo in B does nothing and sends no message, so no layout name is recorded.
    EXPECT_TRUE(g_seen.current.empty()) << "the creator is not told to undo A's step in B";

    host().documents().setCurrent(m_a);
    EXPECT_EQ(host().undoText(), "Undo Amplex");
    ASSERT_TRUE(host().undo());
    host().documents().setCurrent(m_b);
    EXPECT_EQ(host().redoText(), "") << "nor is A's Redo offered in B";
    EXPECT_FALSE(host().redo());
    host().documents().setCurrent(m_a);
    ASSERT_TRUE(host().redo());
    // Both messages arrived while A was current: each message is sent with the step's own layout
    // current.
    EXPECT_EQ(g_seen.current, (std::vector<std::string>{"undo A", "redo A"}));
}

TEST_F(TwoLayoutsTest, EachLayoutKeepsItsOwnStep)
{
    stepIn(*m_a);
    stepIn(*m_b);
    host().documents().setCurrent(m_a);
    // B's step does not replace A's: each layout keeps one step of its own.
    ASSERT_TRUE(host().undo()) << "B's step leaves A's on offer";
    host().documents().setCurrent(m_b);
    ASSERT_TRUE(host().undo());
    ASSERT_TRUE(host().redo());
    host().documents().setCurrent(m_a);
    ASSERT_TRUE(host().redo());
    // The recorded order follows the calls: each message came while its own layout was current.
    EXPECT_EQ(g_seen.current, (std::vector<std::string>{"undo A", "undo B", "redo B", "redo A"}));
}

TEST_F(TwoLayoutsTest, AChangeThatCannotBeUndoneWithdrawsTheStepOfEveryLayout)
{
    // The host cannot tell which layouts such a change reaches (a clone into another layout does).
    stepIn(*m_a);
    stepIn(*m_b);
    ASSERT_EQ(hostOp<xt::op::UndoOp2958>()(1), 0);
    ASSERT_EQ(hostOp<xt::op::UndoOp2958>()(0), 0);
    // Both layouts lose their steps, the current B as well as A.
    EXPECT_EQ(host().undoText(), "");
    host().documents().setCurrent(m_a);
    EXPECT_EQ(host().undoText(), "");
    EXPECT_FALSE(host().undo());
}

TEST_F(TwoLayoutsTest, ANewDocumentOffersNoUndo)
{
    stepIn(*m_a);
    // The new document becomes current and has no step of its own, so nothing is offered and no
    // handler is told.
    host().newDocument({.pageCount = 1});
    EXPECT_EQ(host().undoText(), "");
    EXPECT_FALSE(host().undo());
    EXPECT_EQ(g_seen.undos, 0);
}

TEST_F(UndoStepsTest, AStepThatKeepsTextIsUndoneAndRedoneByTheHost)
{
    const int32_t box = host::model::testdoc::addTextBox(layout(), 0, host::model::testdoc::rect(0, 0, 100, 200)).ref();
    host::model::Story& story = host::model::testdoc::setText(layout(), box, "before");
    {
        // The scope makes m_module the plug-in on whose behalf the ops run, which is how the step
        // gets the creator's texts.
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), m_module);
        // A text step: the text changed inside it is kept, so the host can undo it without
        // messaging the creator.
        ASSERT_EQ(hostOp<xt::op::UndoOp2953>()(24, 0), 0);
        ASSERT_EQ(hostOp<xt::op::UndoOp2953>()(24, 0), 0) << "nested";
        story.erase(0, story.length());
        story.insert(0, u"after");
        ASSERT_EQ(hostOp<xt::op::UndoOp2954>()(), 0);
        EXPECT_FALSE(steps().undoable(ref())) << "the inner close commits nothing";
        ASSERT_EQ(hostOp<xt::op::UndoOp2954>()(), 0);
    }
    EXPECT_EQ(host().undoText(), "Undo Amplex") << "named by its creator";
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(story.text(), u"before");
    // The creator's Undo handler never ran, so the host itself restored the story's text.
    EXPECT_EQ(g_seen.undos, 0) << "the host put the text back itself";
    ASSERT_TRUE(host().redo());
    EXPECT_EQ(story.text(), u"after");
    EXPECT_EQ(g_seen.redos, 0);
    // The step is already closed, so another close fails.
    EXPECT_NE(hostOp<xt::op::UndoOp2954>()(), 0) << "nothing left to close";
}

/// Three stories, one a chain of two boxes, with runs of their own: commands that change some of
/// them, undone and redone by the host.
class KeptTextTest : public UndoStepsTest {
protected:
    // Fixture with four boxes 50 points wide, side by side (box i spans x 10+60i to 60+60i). Boxes
    // 0 and 1 get their own stories; boxes 2 and 3 are linked, so the third story spans two boxes.
    // A size run, a leading run and a selection give the stories state beyond their text.
    void SetUp() override
    {
        UndoStepsTest::SetUp();
        namespace testdoc = host::model::testdoc;
        for (int i = 0; i < 4; ++i)
            m_boxes.push_back(testdoc::addTextBox(layout(), 0, testdoc::rect(10 + 60 * i, 10, 60 + 60 * i, 200)).ref());
        testdoc::setText(layout(), m_boxes[0], "Sky and sand\rsea");
        testdoc::setText(layout(), m_boxes[1], "Second story");
        testdoc::setText(layout(), m_boxes[2], "Third\rstory\r");
        testdoc::linkChain(layout(), {m_boxes[2], m_boxes[3]});
        story(0).setCharacterValue({4, 7}, xt::kCharSize, 14 * xt::kFixedOne);
        story(2).setParagraphValue({0, 1}, xt::kParaLeading, 20 * xt::kFixedOne);
        story(1).select(2, 5);
    }

    // Looks the story up through its box on each call rather than keeping a reference, so calls
    // after an Undo reach whatever story the box shows then.
    host::model::Story& story(int which) { return *layout().stories().storyOfBox(m_boxes[static_cast<size_t>(which)]); }

    /// What a user could tell apart: the saved document, and the selection in each box's story; a box that
    /// lost its story (an Undo that puts a chain back without its last box) is named instead.
    std::string state()
    {
        // The saved document as JSON plus each box's selection, joined into one string, so two
        // states compare as strings.
        std::string text = host::model::documentToJson(*host::context().documents().projectOf(layout())).dump();
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            const host::model::Story* shown = layout().stories().storyOfBox(m_boxes[i]);
            text += shown ? " " + std::to_string(shown->selection().start) + "-" + std::to_string(shown->selection().end)
                          : " box " + std::to_string(i) + " shows no story";
        }
        return text;
    }

    /// Runs `change` inside a text step of the stand-in plug-in, as a menu command would.
    void inTextStep(const std::function<void()>& change)
    {
        // Makes m_module the acting plug-in so the step is named by its creator, then opens a text
        // step around the change.
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), m_module);
        ASSERT_EQ(hostOp<xt::op::UndoOp2953>()(24, 0), 0);
        change();
        ASSERT_EQ(hostOp<xt::op::UndoOp2954>()(), 0);
    }

    std::vector<int32_t> m_boxes;
};

// A labelled change over the three stories, reached through boxes 0, 1 and 2.
struct StoryChange {
    const char* what;
    std::function<void(host::model::Story& first, host::model::Story& second, host::model::Story& third)> change;
};

TEST_F(KeptTextTest, UndoAndRedoPutBackEveryStoryAsItWas)
{
    const StoryChange kChanges[] = {
        {"characters typed into the middle story", [](auto&, auto& second, auto&) { second.insert(6, u" long"); }},
        {"a character size over part of a story",
            [](auto& first, auto&, auto&) { first.setCharacterValue({0, 3}, xt::kCharSize, 30 * xt::kFixedOne); }},
        {"the selection alone", [](auto&, auto&, auto& third) { third.select(1, 4); }},
        {"a whole chained story erased", [](auto&, auto&, auto& third) { third.erase(0, third.length()); }},
        {"characters written over", [](auto& first, auto&, auto&) { first.overwrite(0, std::u16string_view(u"Sea")); }},
        {"a paragraph end removed, joining two paragraphs", [](auto&, auto&, auto& third) { third.erase(5, 6); }},
        {"two stories, one of them twice", [](auto& first, auto& second, auto&) {
            // The first story changes twice in one step, before and after a change to the second,
            // and one Undo must undo both.
            first.erase(0, 4);
            second.insert(0, u"A ");
            first.insert(first.length(), u"!");
        }},
    };
    for (const StoryChange& c : kChanges) {
        SCOPED_TRACE(c.what);
        const std::string before = state();
        inTextStep([&] { c.change(story(0), story(1), story(2)); });
        const std::string after = state();
        // Two rounds show that an Undo and Redo can follow an earlier pair without losing what
        // either brought back.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(host().undo());
            EXPECT_EQ(state(), before) << "undo, round " << round;
            ASSERT_TRUE(host().redo());
            EXPECT_EQ(state(), after) << "redo, round " << round;
        }
        // Each case must start from the fixture's state, since the next case's expected states are
        // taken from it.
        ASSERT_TRUE(host().undo()) << "back to the start for the next case";
    }
}

TEST_F(KeptTextTest, AStepThatChangesNoStoryKeepsTheUndoBefore)
{
    inTextStep([&] { story(0).insert(0, u"Blue "); });
    const uint64_t commits = steps().commitCount();
    // A step that changes no story is not committed, so the commit count stays the same.
    inTextStep([] {});
    EXPECT_EQ(steps().commitCount(), commits) << "no step was made";
    ASSERT_TRUE(host().undo()) << "the Undo before is still on offer";
    // The earlier step is still the one undone, so "Blue " goes away.
    EXPECT_EQ(story(0).text(), u"Sky and sand\rsea");
}

TEST_F(KeptTextTest, ALinkThatJoinsTwoStoriesIsUndone)
{
    const std::string before = state();
    inTextStep([&] { ASSERT_TRUE(host::model::testdoc::linkChain(layout(), {m_boxes[0], m_boxes[1]})); });
    // Linking appends the second story's text to the first, with no separator, after "sea".
    EXPECT_EQ(story(0).text(), u"Sky and sand\rseaSecond story");
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(story(0).text(), u"Sky and sand\rsea") << "the story that took the other's text is put back";
}

TEST_F(KeptTextTest, ChangesAfterTheStepAreNotTakenIntoIt)
{
    inTextStep([&] { story(0).insert(0, u"Blue "); });
    // A change no step records, after the step and before its Undo: the step never had this story.
    story(1).insert(0, u"Kept ");
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(story(0).text(), u"Sky and sand\rsea");
    EXPECT_EQ(story(1).text(), u"Kept Second story") << "a story the step did not change keeps its later text";
}

TEST_F(KeptTextTest, ALaterChangeToAStoryTheStepKeptWithdrawsItsUndoAndRedo)
{
    struct Case {
        const char* what;
        std::function<void()> later;
        bool withdraws;
    };
    const Case kCases[] = {
        {"text typed into the kept story", [this] { story(0).insert(0, u"1. "); }, true},
        {"an indent of the kept story", [this] { story(0).setParagraphValue({0, 3}, xt::kParaLeftIndent, 18 * xt::kFixedOne); }, true},
        {"a tab stop of the kept story", [this] {
            host::model::TabStop stop;
            stop.position = 36 * xt::kFixedOne;
            story(0).setTabs({0, 3}, {stop});
        }, true},
        // Choosing text loses nothing that an exchange of stories could take away.
        {"the selection in the kept story", [this] { story(0).select(1, 3); }, false},
        {"another story", [this] { story(1).insert(0, u"Other "); }, false},
    };
    for (const Case& c : kCases) {
        for (const bool afterUndo : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (afterUndo ? ", with Redo on offer" : ", with Undo on offer"));
            // Every pass opens a new step on the first story, so the case tests a step of its own.
            inTextStep([&] { story(0).insert(0, u"Greek "); });
            if (afterUndo) {
                ASSERT_TRUE(host().undo());
            }
            c.later();
            const std::string later = state();
            if (!c.withdraws) {
                // For a change that does not withdraw the step, the offered Undo or Redo is
                // carried out to check it still works.
                EXPECT_TRUE(afterUndo ? host().redo() : host().undo());
                continue;
            }
            EXPECT_EQ(afterUndo ? host().redoText() : host().undoText(), "") << "the step is no longer offered";
            EXPECT_FALSE(afterUndo ? host().redo() : host().undo());
            // The refused Undo or Redo must not throw away the later change.
            EXPECT_EQ(state(), later) << "the later change stays";
        }
    }
}

TEST_F(KeptTextTest, AStepAHandlerLeavesOpenKeepsNothingAfterTheHostClosesIt)
{
    {
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), m_module);
        ASSERT_EQ(hostOp<xt::op::UndoOp2953>()(24, 0), 0);
        // The scope ends with the step still open, as a handler would leave it.
        story(0).insert(0, u"Blue ");
    }
    // Closing down to depth 0 closes the one open step, and returns 1.
    ASSERT_EQ(steps().closeDownTo(0), 1);
    story(1).insert(0, u"Later ");
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(story(0).text(), u"Sky and sand\rsea");
    // A change made after the host closed the step is not taken into it, so the Undo keeps "Later
    // ".
    EXPECT_EQ(story(1).text(), u"Later Second story");
}

/// Commands that change chains and data blocks inside a step that keeps chains, as Threadix opens one.
class KeptChainsTest : public KeptTextTest {
protected:
    /// Runs `change` inside a chain step; false when the step changed nothing and was not committed.
    bool inChainStep(const std::function<void()>& change)
    {
        const uint64_t commits = steps().commitCount();
        host::loader::PluginRegistry::Scope scope(host::context().plugins(), m_module);
        EXPECT_EQ(hostOp<xt::op::OpenChainUndoStep>()(24), 0);
        change();
        EXPECT_EQ(hostOp<xt::op::UndoOp2954>()(), 0);
        return steps().commitCount() != commits;
    }

    // The ref under which a box's data blocks are stored, taken through the op a plug-in uses.
    int32_t blockHolder(int which) { return hostOp<xt::op::GetBoxXtDataRef>()(m_boxes[static_cast<size_t>(which)]); }

    void setBlock(int which, const std::string& bytes)
    {
        // The bytes go into a fresh handle that is disposed after the call; passing a null handle
        // instead of a block removes the block.
        xt::Handle handle = win32::newHandle(static_cast<int32_t>(bytes.size()));
        std::copy(bytes.begin(), bytes.end(), *handle);
        ASSERT_EQ(hostOp<xt::op::SetXtDataBlock>()(blockHolder(which), xt::fourCC("FRBB"), handle), 0);
        win32::disposeHandle(handle);
    }

    /// Each chain as its boxes' places among the four, "0>1 2>3".
    std::string chains()
    {
        std::string text;
        for (size_t i = 0; i < m_boxes.size(); ++i) {
            if (host::model::previousTextBox(layout(), m_boxes[i]) != 0)
                continue;
            text += text.empty() ? "" : " ";
            text += std::to_string(i);
            for (int32_t box = host::model::nextTextBox(layout(), m_boxes[i]); box != 0; box = host::model::nextTextBox(layout(), box))
                text += ">" + std::to_string(std::find(m_boxes.begin(), m_boxes.end(), box) - m_boxes.begin());
        }
        return text;
    }
};

TEST_F(KeptChainsTest, UndoAndRedoPutBackChainsTextAndBlocks)
{
    using host::model::ChainSplit;
    const StoryChange kChanges[] = {
        {"two boxes linked", [&](auto&, auto&, auto&) { ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[0], m_boxes[1])); }},
        {"a box unlinked from its chain", [&](auto&, auto&, auto&) { ASSERT_TRUE(host::model::unlinkTextBox(layout(), m_boxes[3])); }},
        {"a chain split before its second box",
            [&](auto&, auto&, auto&) { ASSERT_TRUE(host::model::splitTextChain(layout(), m_boxes[3], ChainSplit::BeforeBox)); }},
        {"a link, then text changed on both sides of it and a block written", [&](auto& first, auto&, auto&) {
            // The link ends the story of the boxes it joins on: only the first stories are still there.
            ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[1], m_boxes[2]));
            story(1).erase(0, 7);
            first.insert(0, u"Moved ");
            setBlock(1, "link");
        }},
        {"a block written, then removed again and another written", [&](auto&, auto&, auto&) {
            setBlock(0, "gone");
            ASSERT_EQ(hostOp<xt::op::SetXtDataBlock>()(blockHolder(0), xt::fourCC("FRBB"), nullptr), 0);
            setBlock(2, "kept");
        }},
        {"every box in one chain", [&](auto&, auto&, auto&) {
            ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[0], m_boxes[1]));
            ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[1], m_boxes[2]));
        }},
    };
    // A block on box 2 before the loop lets the cases change and remove existing blocks as well as
    // make new ones.
    setBlock(2, "before");
    for (const StoryChange& c : kChanges) {
        SCOPED_TRACE(c.what);
        const std::string before = state();
        const std::string chainsBefore = chains();
        ASSERT_TRUE(inChainStep([&] { c.change(story(0), story(1), story(2)); }));
        const std::string after = state();
        // Each case must change the saved state, or an Undo that did nothing would pass.
        ASSERT_NE(after, before);
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(host().undo());
            // The next case works on the boxes' stories: a box left without one stops the test here.
            ASSERT_EQ(state(), before) << "undo, round " << round;
            // The chains must come back as well as the saved state, since the state string does
            // not show the chain order itself.
            EXPECT_EQ(chains(), chainsBefore);
            ASSERT_TRUE(host().redo());
            EXPECT_EQ(state(), after) << "redo, round " << round;
        }
        ASSERT_TRUE(host().undo()) << "back to the start for the next case";
    }
}

TEST_F(KeptChainsTest, EachBoxGetsBackTheRunsOnFlagItHadThoughItDidNotFollowItsChain)
{
    using host::model::ChainSplit;
    // A document file keeps a chain as its list of boxes: the first box read from one runs on without the flag.
    ASSERT_TRUE(layout().stories().link(m_boxes[0], m_boxes[1]));
    const struct {
        const char* what;
        std::function<void()> change;
    } cases[] = {
        {"the last box unlinked", [&] { ASSERT_TRUE(host::model::unlinkTextBox(layout(), m_boxes[1])); }},
        {"the chain split before its last box",
            [&] { ASSERT_TRUE(host::model::splitTextChain(layout(), m_boxes[1], ChainSplit::BeforeBox)); }},
        {"another chain linked after it", [&] { ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[1], m_boxes[2])); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string before = state();
        ASSERT_TRUE(inChainStep(c.change));
        const std::string after = state();
        ASSERT_TRUE(host().undo());
        EXPECT_EQ(state(), before);
        ASSERT_TRUE(host().redo());
        EXPECT_EQ(state(), after);
        ASSERT_TRUE(host().undo()) << "back to the start for the next case";
    }
}

/// A chain step keeps the items a record is applied to, and the layout's colours, as they were before it
/// first changed them: Undo and Redo exchange them with the rest.
TEST_F(KeptChainsTest, UndoAndRedoPutBackRecordsOutlinesAndColours)
{
    namespace testdoc = host::model::testdoc;
    const int32_t polygon = testdoc::addShape(layout(), 0, {testdoc::point(300, 10), testdoc::point(300, 90), testdoc::point(380, 50)}).ref();
    // Makes a colour named `name` through the op sequence a plug-in uses; each op must return 0,
    // so a refused step stops the test.
    const auto newColour = [&](const char* name) {
        int16_t id = xt::kColourEnd;
        ASSERT_EQ(hostOp<xt::op::ColorOp350>()(0, 0, &id), 0);
        const uint16_t components[3] = {0x1000, 0x8000, 0xF000};
        xt::ColourSpecification specification{};
        ASSERT_EQ(hostOp<xt::op::XcdOp264>()(xt::kRgbColourModel, components, &specification), 0);
        ASSERT_EQ(hostOp<xt::op::ColorOp376>()(0, id, 1), 0);
        ASSERT_EQ(hostOp<xt::op::ColorOp359>()(0, id, 1, xt::kRgbColourModel, &specification), 0);
        xt::TextObject text = hostOp<xt::op::NewTextObject>()(name, 0, static_cast<int32_t>(std::strlen(name)));
        ASSERT_EQ(hostOp<xt::op::SetColorNameText>()(0, id, 0, text), 0);
        hostOp<xt::op::DisposeTextObject>()(text);
        ASSERT_EQ(hostOp<xt::op::ColorOp390>()(0, id, 0), 0);
    };
    // Reads an item's box record, lets `edit` change it, applies it with BoxRecordOp3010 and
    // releases it, as a plug-in applies a record.
    const auto applyRecord = [&](int32_t item, const std::function<void(xt::BoxRecord&)>& edit) {
        void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, item, 0);
        ASSERT_NE(record, nullptr);
        edit(*static_cast<xt::BoxRecord*>(record));
        EXPECT_EQ(hostOp<xt::op::BoxRecordOp3010>()(record, item, 0, 1), 0);
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
    };
    const std::string before = state();
    ASSERT_TRUE(inChainStep([&] {
        newColour("Lagoon");
        applyRecord(m_boxes[0], [](xt::BoxRecord& r) {
            r.backgroundColour = xt::kBlackColour;
            r.angle = 30 * xt::kFixedOne;
            r.itemFlags |= 1;
        });
        // The same item twice: it is kept as it was before the first.
        applyRecord(m_boxes[0], [](xt::BoxRecord& r) { r.weight = 5 * xt::kFixedOne; });
        // The polygon's outline handle is read from its record at kRecordTopLeft and then changed
        // with the two rectangles.
        const xt::Handle shape = xt::readAt<xt::Handle>(hostOp<xt::op::GetBoxRecord>()(nullptr, polygon, 0), xt::kRecordTopLeft);
        const xt::FixedRect from = testdoc::rect(300, 10, 380, 90);
        const xt::FixedRect to = testdoc::rect(300, 10, 460, 250);
        ASSERT_EQ(hostOp<xt::op::XsiOp1289>()(shape, &from, &to), 0);
        newColour("Reef");
    }));
    const std::string after = state();
    ASSERT_NE(after, before);
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(host().undo());
        EXPECT_EQ(state(), before) << "undo, round " << round;
        ASSERT_TRUE(host().redo());
        EXPECT_EQ(state(), after) << "redo, round " << round;
    }
    // The last round ended with a Redo, so "Reef" from the step is there.
    EXPECT_NE(layout().colours().findByName("Reef"), nullptr);
}

/// A record applied, or a colour edited, outside any step after a chain step that kept them would be
/// thrown away by that step's Undo: the step is withdrawn instead.
TEST_F(KeptChainsTest, ALaterChangeToAKeptItemOrColourWithdrawsItsUndo)
{
    // Applies a new background to box 1 through its record; the step below makes this change and
    // the next call makes it again outside any step.
    const auto recolour = [&](int16_t colour) {
        void* record = hostOp<xt::op::GetBoxRecord>()(nullptr, m_boxes[1], 0);
        static_cast<xt::BoxRecord*>(record)->backgroundColour = colour;
        EXPECT_EQ(hostOp<xt::op::BoxRecordOp3010>()(record, m_boxes[1], 0, 1), 0);
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
    };
    ASSERT_TRUE(inChainStep([&] { recolour(xt::kBlackColour); }));
    // Applying the record again outside a step would be thrown away by the step's Undo, so the
    // step is withdrawn.
    recolour(xt::kCyanColour);
    EXPECT_EQ(host().undoText(), "");
    EXPECT_FALSE(host().undo());

    const int16_t red = layout().colours().findByName("Red")->id();
    // The rename is made inside a step, so the colour "Red" is kept as it was before it.
    ASSERT_TRUE(inChainStep([&] { EXPECT_FALSE(layout().colours().rename(red, "Crimson")); }));
    EXPECT_FALSE(layout().colours().rename(red, "Scarlet"));
    EXPECT_FALSE(host().undo()) << "the colour changed since";
    // The refused Undo leaves the later name in place.
    EXPECT_NE(layout().colours().findByName("Scarlet"), nullptr);
}

TEST_F(KeptChainsTest, AStepThatChangesNothingSavedKeepsTheUndoBefore)
{
    ASSERT_TRUE(inChainStep([&] { ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[0], m_boxes[1])); }));
    const std::string linked = state();
    // Only the link step counts: this one registers a story and writes and removes a block, so
    // nothing saved changes and it is not committed.
    EXPECT_FALSE(inChainStep([&] {
        // Asking about a box registers a story for it; a block written and taken away again leaves none.
        host::model::nextTextBox(layout(), m_boxes[0]);
        setBlock(3, "x");
        ASSERT_EQ(hostOp<xt::op::SetXtDataBlock>()(blockHolder(3), xt::fourCC("FRBB"), nullptr), 0);
    }));
    EXPECT_EQ(state(), linked);
    ASSERT_TRUE(host().undo()) << "the link is still the step Undo offers";
    // Undoing the link leaves boxes 0 and 1 apart and keeps the fixture's chain 2>3.
    EXPECT_EQ(chains(), "0 1 2>3");
}

TEST_F(KeptChainsTest, UndoAfterLaterChangesLeavesEveryBoxInOneChain)
{
    // The step keeps the chain 2>3 as it was; after it, box 3 is unlinked into a chain of its own.
    ASSERT_TRUE(inChainStep([&] { ASSERT_TRUE(host::model::unlinkTextBox(layout(), m_boxes[3])); }));
    // Changes no step keeps, after the step: the unlinked box joins another chain, a new box is made
    // and linked after it, and a box of the step's chain is deleted.
    ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[1], m_boxes[3]));
    const int32_t later = host::model::testdoc::addTextBox(layout(), 0, host::model::testdoc::rect(300, 10, 350, 200)).ref();
    host::model::testdoc::setText(layout(), later, "later");
    ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[3], later));
    ASSERT_TRUE(host::model::deleteItem(layout(), m_boxes[2]));
    // After Undo or Redo, each box still there must be in its story's chain exactly once, with the
    // runs-on flag set just when a next box exists. The deleted box must stay deleted, and the
    // document must still turn into JSON.
    const auto expectEveryBoxInOneChain = [&] {
        for (int32_t box : {m_boxes[0], m_boxes[1], m_boxes[3], later}) {
            const host::model::Story* shown = host::model::storyOfTextBox(layout(), box);
            ASSERT_NE(shown, nullptr);
            const auto& chain = layout().stories().chain(shown->ref());
            EXPECT_EQ(std::count(chain.begin(), chain.end(), box), 1) << "box " << box << " is in the chain of its story";
            EXPECT_EQ((layout().items().find(box)->text().flags & xt::kTextRunsOn) != 0,
                host::model::nextTextBox(layout(), box) != 0) << "the runs-on flag follows the chain";
        }
        EXPECT_FALSE(layout().stories().isTextBox(m_boxes[2])) << "the deleted box stays deleted";
        EXPECT_NO_THROW(host::model::documentToJson(*host::context().documents().projectOf(layout())));
    };
    ASSERT_TRUE(host().undo());
    // Undo gives box 3 back to the chain the step kept, so it comes first in its chain again.
    EXPECT_EQ(host::model::previousTextBox(layout(), m_boxes[3]), 0) << "the kept chain claims its box back";
    expectEveryBoxInOneChain();
    ASSERT_TRUE(host().redo());
    expectEveryBoxInOneChain();
}

TEST_F(KeptChainsTest, AfterUndoTheBoxBeforeALastBoxDeletedSinceNoLongerRunsOn)
{
    // The step keeps the chained third story, whose last box is deleted before the Undo.
    ASSERT_TRUE(inChainStep([&] { story(2).insert(0, u"More "); }));
    ASSERT_TRUE(host::model::deleteItem(layout(), m_boxes[3]));
    ASSERT_TRUE(host().undo());
    EXPECT_EQ(host::model::nextTextBox(layout(), m_boxes[2]), 0);
    // The box left last after the Undo has no next box and must not keep the runs-on flag.
    EXPECT_EQ(layout().items().find(m_boxes[2])->text().flags & xt::kTextRunsOn, 0);
}

TEST_F(KeptChainsTest, ALaterChangeToAStoryTheChainStepKeptWithdrawsItsUndo)
{
    ASSERT_TRUE(inChainStep([&] { ASSERT_TRUE(host::model::linkTextBoxes(layout(), m_boxes[0], m_boxes[1])); }));
    // An indent made outside any step changes the story the link step kept.
    story(0).setParagraphValue({0, 3}, xt::kParaLeftIndent, 18 * xt::kFixedOne);
    const std::string later = state();
    // Undoing the link would restore the story and lose the indent, so Undo is refused and the
    // state stays as it was.
    EXPECT_FALSE(host().undo()) << "undoing the link would take the indent with it";
    EXPECT_EQ(state(), later);
}

} // namespace
} // namespace host_tests
