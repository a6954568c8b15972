// The undo check (layout-host --undo-report): after a command that made a step, Undo must give back the
// documents as they were when the command began and Redo as the command left them; a creator whose Undo
// restores too little, or whose Redo does the change twice, is named with the place the documents differ.
// Faults planted through a stand-in creator: a change made before the step opens and left out of its Undo,
// an Undo that leaves a page showing otherwise while the saved documents come back alike,
// an empty step that replaces the Undo before it, a bracket that cannot be undone taking that Undo away while
// changing nothing, a change with no step on a road that is not named as not undoable, and one on a road
// another plug-in named, or the host's own change between the plug-ins' calls.
#include "host/app/checks/undo_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <nlohmann/json.hpp>

#include "host/app/checks/undo_roads.h"
#include "host/host.h"
#include "host/host_context.h"
#include "host/model/guides/guide_kind_colours.h"
#include "testing/temporary_folder.h"
#include "testing/test_document.h"
#include "win32/standin.h"
#include "xtapi/messages.h"

namespace host::app {
namespace {

using namespace host::model::testdoc;

constexpr xt::PluginId kCreator = 0x4F524242;
constexpr xt::FixedRect kBefore = rect(100, 100, 200, 300);
constexpr xt::FixedRect kAfter = rect(100, 100, 150, 200);
/// Where a command that moves the box before it opens its step ("Fit to" does) first puts it.
constexpr xt::FixedRect kMovedFirst = rect(0, 0, 100, 200);

/// What the stand-in creator's Undo and Redo do to the box the step moved.
struct Creator {
    model::Item* box = nullptr;
    bool undoRestores = true;
    bool redoTwice = false;
    /// What its Undo puts the box back to.
    xt::FixedRect undoneRect = kBefore;
    /// Its Undo shows the guides of kGuideKind in another colour, which no document holds; Redo puts it back.
    model::GuideKindColours* recolouredOnUndo = nullptr;
} g_creator;

constexpr xt::FourLetterCode kGuideKind = xt::fourCC("TEST");
constexpr model::GuideRgb kGuideColour{0xFFFF, 0, 0};
constexpr model::GuideRgb kOtherGuideColour{0, 0xFFFF, 0};

int32_t onUndo(void*)
{
    if (g_creator.undoRestores)
        g_creator.box->setRect(g_creator.undoneRect);
    if (g_creator.recolouredOnUndo)
        g_creator.recolouredOnUndo->set(kGuideKind, kOtherGuideColour);
    return 0;
}

int32_t onRedo(void*)
{
    g_creator.box->setRect(kAfter);
    if (g_creator.redoTwice)
        g_creator.box->setRect(rect(100, 100, 125, 150));
    if (g_creator.recolouredOnUndo)
        g_creator.recolouredOnUndo->set(kGuideKind, kGuideColour);
    return 0;
}

constexpr char kUndoTexts[] = "Undo Stand-in\0Redo Stand-in";
const xt::Resource kResources[] = {{xt::fourCC("STRQ"), 20000, kUndoTexts, sizeof kUndoTexts}};
const xt::ModuleImage kImage = {xt::kModuleImageVersion, nullptr, kResources, 1};

class UndoCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HostOptions options;
        options.systemDirectory = m_folder.path();
        m_host = std::make_unique<Host>(options);
        auto module = std::make_unique<loader::LoadedModule>();
        module->file = "Stand-in.xnt";
        module->id = kCreator;
        module->image = &kImage;
        win32::registerModule(&kImage);
        loader::LoadedModule& added = context().plugins().add(std::move(module));
        context().plugins().addHandler(added, xt::UndoMessage, &onUndo);
        context().plugins().addHandler(added, xt::RedoMessage, &onRedo);
        m_module = &added;
        g_creator = {&addBox(m_host->newDocument(), 0, kBefore)};
    }

    /// A second plug-in, told of the same idle calls as the stand-in.
    loader::LoadedModule& addOther()
    {
        auto module = std::make_unique<loader::LoadedModule>();
        module->file = "/plugins/Other.xnt";
        module->image = &kImage;
        return context().plugins().add(std::move(module));
    }

    /// `change` made as a plug-in makes it: inside the host's call into `module`.
    static void madeBy(loader::LoadedModule& module, const std::function<void()>& change)
    {
        loader::PluginRegistry::Scope scope(context().plugins(), &module);
        change();
    }

    /// A command that moves the box inside a step of the stand-in creator.
    void moveInAStep()
    {
        model::UndoSteps& steps = m_host->documents().undoSteps();
        steps.open(kCreator, m_host->currentDocument()->ref());
        g_creator.box->setRect(kAfter);
        steps.close();
    }

    /// Runs `command` as the session would: the check told as it begins and as it ends.
    void run(UndoCheck& check, const Command& command, const std::function<void()>& change)
    {
        check.commandStarting(command);
        change();
        check.commandDone(command, false);
    }

    xt_testing::TemporaryFolder m_folder;
    std::unique_ptr<Host> m_host;
    loader::LoadedModule* m_module = nullptr;
};

TEST_F(UndoCheckTest, AStepThatComesBackExactlyPasses)
{
    UndoCheck check(*m_host);
    moveInAStep();
    check.commandDone({7, EchoCommand{}}, false);

    ASSERT_EQ(check.checked().size(), 1u);
    const UndoCheck::Checked& step = check.checked().front();
    EXPECT_EQ(step.line, 7);
    EXPECT_EQ(step.step, "Undo Stand-in");
    EXPECT_EQ(step.undoDiffers, "");
    EXPECT_EQ(step.redoDiffers, "");
    EXPECT_EQ(g_creator.box->rect().bottom, kAfter.bottom) << "the session goes on from the redone document";
    EXPECT_EQ(m_host->undoText(), "Undo Stand-in");
}

TEST_F(UndoCheckTest, AnUndoThatRestoresTooLittleOrARedoThatDoesTooMuchIsNamed)
{
    struct Case {
        const char* what;
        bool undoRestores;
        bool redoTwice;
        bool undoDiffers;
        bool redoDiffers;
    };
    const Case cases[] = {
        {"undo leaves the box moved", false, false, true, false},
        {"redo moves it again", true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_creator.box->setRect(kBefore);
        g_creator.undoRestores = c.undoRestores;
        g_creator.redoTwice = c.redoTwice;
        UndoCheck check(*m_host);
        moveInAStep();
        check.commandDone({3, EchoCommand{}}, false);

        ASSERT_EQ(check.checked().size(), 1u);
        const UndoCheck::Checked& step = check.checked().front();
        EXPECT_EQ(step.undoDiffers.starts_with("[0].layouts[0].items[0].rect"), c.undoDiffers) << step.undoDiffers;
        EXPECT_EQ(step.redoDiffers.starts_with("[0].layouts[0].items[0].rect"), c.redoDiffers) << step.redoDiffers;
        EXPECT_EQ(check.report()["steps"][0]["undo"] == "same", !c.undoDiffers);
    }
}

TEST_F(UndoCheckTest, AnUndoThatLeavesAPageShowingOtherwiseIsNamedThoughTheDocumentsComeBackAlike)
{
    model::Layout& layout = *m_host->currentDocument();
    xt::GuideEntry guide{};
    guide.position = pt(50);
    guide.colour = kGuideKind;
    layout.guides().add({xt::kGuidePageSet, layout.page(0).ref()}, model::GuideKind::Vertical, guide);
    model::GuideKindColours& colours = m_host->documents().guideColours();
    colours.set(kGuideKind, kGuideColour);
    g_creator.recolouredOnUndo = &colours;

    UndoCheck check(*m_host);
    moveInAStep();
    check.commandDone({5, EchoCommand{}}, false);

    ASSERT_EQ(check.checked().size(), 1u);
    const UndoCheck::Checked& step = check.checked().front();
    EXPECT_EQ(step.undoDiffers, "") << "a save writes no guide colour";
    EXPECT_TRUE(step.undoShowsOtherwise.starts_with("what page 1 of \"" + layout.name() + "\" in \"")) << step.undoShowsOtherwise;
    // The line of the drawing where the two part: the guide as it was, then as the undone page shows it.
    const size_t then = step.undoShowsOtherwise.find(" then ");
    ASSERT_NE(then, std::string::npos) << step.undoShowsOtherwise;
    EXPECT_NE(step.undoShowsOtherwise.substr(0, then).find("class=\"guide\""), std::string::npos) << step.undoShowsOtherwise;
    EXPECT_NE(step.undoShowsOtherwise.substr(0, then).find("#ff0000"), std::string::npos) << step.undoShowsOtherwise;
    EXPECT_NE(step.undoShowsOtherwise.substr(then).find("#00ff00"), std::string::npos) << step.undoShowsOtherwise;
    EXPECT_EQ(step.redoShowsOtherwise, "") << "Redo shows the guide as the command left it";
    const std::string verdict = check.report()["steps"][0]["undo"];
    EXPECT_TRUE(verdict.starts_with("shows otherwise: what page 1 of")) << verdict;
    EXPECT_EQ(check.report()["steps"][0]["redo"], "same");
}

TEST_F(UndoCheckTest, ACommandThatMakesNoStepIsNotChecked)
{
    UndoCheck check(*m_host);
    g_creator.box->setRect(kAfter);
    check.commandDone({2, EchoCommand{}}, false);
    EXPECT_TRUE(check.checked().empty());
    EXPECT_EQ(m_host->undoText(), "");
}

const Command kMenuCommand{5, ChooseMenuCommand{"VORNE", "Stand-in..."}};

TEST_F(UndoCheckTest, ACommandIsMeasuredFromItsStartNotFromItsStepsOpening)
{
    struct Case {
        const char* what;
        xt::FixedRect undoneRect;
        bool undoDiffers;
    };
    const Case cases[] = {
        {"its Undo puts the box back where the command found it", kBefore, false},
        // The old check compared with the step's opening: it passed this and failed the sound case.
        {"its Undo leaves the box where the command moved it before the step", kMovedFirst, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_creator.box->setRect(kBefore);
        g_creator.undoneRect = c.undoneRect;
        UndoCheck check(*m_host);
        run(check, kMenuCommand, [&] {
            g_creator.box->setRect(kMovedFirst);
            moveInAStep();
        });
        ASSERT_EQ(check.checked().size(), 1u);
        EXPECT_EQ(check.checked().front().undoDiffers.starts_with("[0].layouts[0].items[0].rect"), c.undoDiffers)
            << check.checked().front().undoDiffers;
        EXPECT_EQ(check.checked().front().redoDiffers, "");
        EXPECT_TRUE(check.problems().empty());
    }
}

TEST_F(UndoCheckTest, ACommandThatChangesNothingMustLeaveTheUndoOfferedBefore)
{
    struct Case {
        const char* what;
        std::function<void(model::UndoSteps&)> command;
        const char* problem; // "" when sound
    };
    const Case cases[] = {
        {"it opens no step", [](model::UndoSteps&) {}, ""},
        {"it commits an empty step", [this](model::UndoSteps& steps) {
             steps.open(kCreator, m_host->currentDocument()->ref());
             steps.close();
         },
            "made an undo step (\"Undo Stand-in\") but changed nothing: the Undo offered before (\"Undo Stand-in\") is lost"},
        {"a bracket that cannot be undone takes the Undo away", [](model::UndoSteps& steps) {
             steps.beginNotUndoable();
             steps.endNotUndoable();
         },
            "changed nothing, yet the Undo offered before it (\"Undo Stand-in\") is gone"},
        {"its step is dropped, as a step that changed nothing is", [this](model::UndoSteps& steps) {
             steps.open(kCreator, m_host->currentDocument()->ref());
             steps.dropOpening();
             steps.close();
         },
            ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_creator.box->setRect(kBefore);
        UndoCheck check(*m_host);
        run(check, {3, EchoCommand{}}, [&] { moveInAStep(); });
        ASSERT_EQ(m_host->undoText(), "Undo Stand-in");
        run(check, kMenuCommand, [&] { c.command(m_host->documents().undoSteps()); });
        if (*c.problem == '\0') {
            EXPECT_TRUE(check.problems().empty()) << check.problems().front().what;
            continue;
        }
        ASSERT_EQ(check.problems().size(), 1u);
        EXPECT_EQ(check.problems().front().line, 5);
        EXPECT_EQ(check.problems().front().road, "menu VORNE > Stand-in...");
        EXPECT_EQ(check.problems().front().what, c.problem);
        EXPECT_EQ(check.report()["problems"][0]["problem"], c.problem);
    }
}

TEST_F(UndoCheckTest, BringingAnotherLayoutToTheFrontLeavesTheUndoOfTheFirst)
{
    model::Layout& first = *m_host->currentDocument();
    model::Layout& second = m_host->newDocument();
    m_host->documents().setCurrent(&first);
    UndoCheck check(*m_host);
    run(check, {3, EchoCommand{}}, [&] { moveInAStep(); });
    ASSERT_EQ(check.checked().size(), 1u);
    run(check, {4, LayoutCommand{"", "second"}}, [&] { m_host->documents().setCurrent(&second); });
    EXPECT_EQ(m_host->undoText(), "") << "the second layout has nothing to undo";
    run(check, {5, LayoutCommand{"", "first"}}, [&] { m_host->documents().setCurrent(&first); });
    EXPECT_TRUE(check.problems().empty()) << check.problems().front().what;
    EXPECT_EQ(m_host->undoText(), "Undo Stand-in");
}

/// What two plug-ins' undo roads files might declare: a road that never makes a step, and one that makes
/// none only in a bracket that cannot be undone.
constexpr char kDeclaredRoads[] = R"({"not undoable": [
    {"roads": ["menu VORNE > Dotwise..."], "why": "Dotwise keeps no undo step, by design"},
    {"roads": ["menu VORNE > Amplex..."], "why": "a document scale", "only in a bracket that cannot be undone": true}]})";

TEST_F(UndoCheckTest, AChangeWithoutAStepIsAFindingUnlessItsRoadIsNamedNotUndoable)
{
    struct Case {
        Command command;
        bool declared;
        bool finding;
    };
    const Case cases[] = {
        {kMenuCommand, true, true},
        {{6, ChooseMenuCommand{"VORNE", "Dotwise..."}}, true, false},
        {{6, ChooseMenuCommand{"VORNE", "Dotwise..."}}, false, true}, // no plug-in declared its road
        {{7, UndoCommand{}}, false, false}, // the host's own road
        // Amplex's road is not undoable only for a document scale, which says so by its bracket.
        {{8, ChooseMenuCommand{"VORNE", "Amplex..."}}, true, true},
    };
    for (const Case& c : cases) {
        g_creator.box->setRect(kBefore);
        UndoCheck check(*m_host);
        if (c.declared)
            check.roads().add(std::get<DeclaredRoads>(parseUndoRoads(kDeclaredRoads)), m_module->file);
        run(check, c.command, [this] { madeBy(*m_module, [] { g_creator.box->setRect(rect(1, 2, 3, 4)); }); });
        ASSERT_EQ(check.problems().size(), c.finding ? 1u : 0u) << roadOf(c.command, *m_host);
        if (!c.finding)
            continue;
        const std::string& what = check.problems().front().what;
        EXPECT_TRUE(what.starts_with("changed the documents at [0].layouts[0].items[0].rect")) << what;
        EXPECT_TRUE(what.ends_with("without an undo step, and its road is not named as not undoable by Stand-in.xnt")) << what;
    }
}

TEST_F(UndoCheckTest, AReasonExcusesOnlyTheChangesOfThePlugInThatGivesIt)
{
    loader::LoadedModule& other = addOther();
    const auto moveBox = [](double bottom) { g_creator.box->setRect(rect(100, 100, bottom, 300)); };
    struct Case {
        const char* what;
        std::function<void()> idle;
        const char* namedNotUndoable; // "" when sound
    };
    const Case cases[] = {
        {"the stand-in, which declares idle, moves the box", [&] { madeBy(*m_module, [&] { moveBox(210); }); }, ""},
        {"the other plug-in moves it at the same idle call", [&] { madeBy(other, [&] { moveBox(220); }); }, "Other.xnt"},
        {"both move it", [&] {
             madeBy(*m_module, [&] { moveBox(230); });
             madeBy(other, [&] { moveBox(240); });
         },
            "Other.xnt"},
        {"the host moves it between their calls", [&] {
             madeBy(*m_module, [&] {});
             moveBox(250);
             madeBy(other, [&] {});
         },
            "the host"},
        {"the host moves it after the last call", [&] {
             madeBy(other, [&] {});
             moveBox(260);
         },
            "the host"},
        {"the other moves it and moves it back", [&] { madeBy(other, [&] { moveBox(270); moveBox(300); }); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        moveBox(300);
        UndoCheck check(*m_host);
        check.roads().add(std::get<DeclaredRoads>(parseUndoRoads(R"({"not undoable": [{"roads": ["idle"], "why": "w"}]})")),
            m_module->file);
        run(check, {9, IdleCommand{}}, c.idle);
        if (*c.namedNotUndoable == '\0') {
            EXPECT_TRUE(check.problems().empty()) << check.problems().front().what;
            continue;
        }
        ASSERT_EQ(check.problems().size(), 1u);
        EXPECT_EQ(check.problems().front().road, "idle");
        const std::string& what = check.problems().front().what;
        EXPECT_TRUE(what.ends_with(std::string("its road is not named as not undoable by ") + c.namedNotUndoable)) << what;
    }
}

TEST_F(UndoCheckTest, TheReportListsEachDeclaredRoadWithTheTimesItsReasonWasTaken)
{
    UndoCheck check(*m_host);
    check.roads().add(std::get<DeclaredRoads>(parseUndoRoads(kDeclaredRoads)), m_module->file);
    const Command dotwise{6, ChooseMenuCommand{"VORNE", "Dotwise..."}};
    run(check, dotwise, [this] { madeBy(*m_module, [] { g_creator.box->setRect(rect(1, 2, 3, 4)); }); });
    run(check, dotwise, [this] { madeBy(*m_module, [] {}); }); // the road taken, but its reason not needed
    ASSERT_TRUE(check.problems().empty()) << check.problems().front().what;
    EXPECT_EQ(check.report()["roads"].dump(),
        R"([{"plugin":"Stand-in.xnt","road":"menu VORNE > Dotwise...","table":"not undoable","taken":1},)"
        R"({"plugin":"Stand-in.xnt","road":"menu VORNE > Amplex...","table":"not undoable","taken":0}])");
}

} // namespace
} // namespace host::app
