// A host call that fails part way through a command: each command either completes as asked or tells the
// user what it could not do, and never leaves a result that looks whole but is not. Each case fails every call of one
// operation in turn, as the fault sweep does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/dialog/dialog_skeleton.h"
#include "host/api/fault_injector.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "trimora/commands/trimora_commands.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::ui::DialogAction;

class HostFailuresTest : public TrimoraTest {
protected:
    /// Runs `scenario` once cleanly to count the calls of `call` it makes, then once with each of them
    /// failing; after each failing run, `whole` says whether the command did all it was asked, and the
    /// command must have shown `told` when it did not (and nothing else in any case).
    void failEachCall(const char* call, const std::function<void()>& prepare, const std::function<void()>& command,
        const std::function<bool()>& whole, const char* told)
    {
        restartWithDocument(1);
        prepare();
        const int32_t before = m_host->faults().callCount(call);
        command();
        const int32_t calls = m_host->faults().callCount(call) - before;
        ASSERT_TRUE(whole()) << "the clean run";
        ASSERT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
        ASSERT_GT(calls, 0) << call;
        for (int32_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(call) + " failing at call " + std::to_string(n));
            restartWithDocument(1);
            prepare();
            m_host->faults().failNth(call, n);
            command();
            m_host->faults().clear();
            const std::vector<std::string> shown = messageTexts();
            if (!whole()) {
                EXPECT_EQ(shown, std::vector<std::string>{told}) << "the command left its work undone";
                continue;
            }
            EXPECT_TRUE(shown.empty() || shown == std::vector<std::string>{told}) << ::testing::PrintToString(shown);
        }
    }

    /// The built-in marks placed on Trimora's own layer.
    void markOnTrimorasLayer()
    {
        MarkRequest request;
        request.settings = settings();
        request.useTrimoraLayer = true;
        ASSERT_TRUE(m_probe->applyMarks(&request));
        ASSERT_NE(layout().layers().findByName("Trimora"), nullptr);
    }

    /// The colours of the slug's characters, one a character.
    std::vector<int16_t> slugColours()
    {
        std::vector<int16_t> colours;
        for (const Mark& m : marksOfKind(MarkSlug)) {
            const host::model::Story* story = m.kind == xt::BoxKind::Text ? host::model::storyOfTextBox(layout(), m.ref) : nullptr;
            for (int32_t i = 0; story && i < story->length(); ++i)
                colours.push_back(static_cast<int16_t>(story->characterValue({i, i + 1}, xt::kCharColour)));
        }
        return colours;
    }
};

TEST_F(HostFailuresTest, TheCmykLegendKeepsItsInksOrTheUserIsTold)
{
    // Registration marks bring the legend: "Black", "Yellow ", "Magenta ", "Cyan ", each in its ink.
    const std::vector<DialogAction> legend = {DialogAction::setText(18, "432"), DialogAction::setText(19, "648"),
        DialogAction::tab(3), DialogAction::check(1, true)};
    std::vector<int16_t> inks;
    for (const auto& [ink, letters] : {std::pair{xt::kBlackColour, 5}, {xt::kYellowColour, 7}, {xt::kMagentaColour, 8},
             {xt::kCyanColour, 5}, {xt::kRegistrationColour, 1}})  // the last, the line break after the legend
        inks.insert(inks.end(), static_cast<size_t>(letters), ink);
    failEachCall("ColorOp347", [] {}, [&] { runSettings(legend); }, [&] { return slugColours() == inks; }, kMarksRefused);
}

TEST_F(HostFailuresTest, DeleteTrimoraItemsTakesTheLayerAwayOrTellsTheUser)
{
    failEachCall("FindLayer", [this] { markOnTrimorasLayer(); }, [this] { m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"); },
        [this] { return layout().layers().findByName("Trimora") == nullptr && marks().empty(); }, kDeleteRefused);
}

TEST_F(HostFailuresTest, CreateTrimmedDocumentCopiesEveryItemOrTellsTheUser)
{
    const auto marked = [this] {
        for (double left : {100.0, 200.0, 300.0, 400.0})
            testdoc::addBox(layout(), 0, rect(100, left, 150, left + 50));
        MarkRequest request;
        request.settings = settings();
        ASSERT_TRUE(m_probe->applyMarks(&request));
    };
    const auto trimmedItems = [this]() -> size_t {
        auto& documents = m_host->documents();
        if (documents.projectCount() < 2)
            return 0;
        const host::model::Layout& trimmed = documents.project(documents.projectCount() - 1).layout(0);
        size_t plain = 0;
        const int32_t page = host::model::refOf(trimmed, {host::model::PageList::Document, 0});
        for (const int32_t ref : trimmed.items().onPage(page)) {
            const host::model::Item* found = trimmed.items().find(ref);
            if (found && !found->isGroupKind())
                ++plain;
        }
        return plain;
    };
    for (const char* call : {"SetHandleSize", "GetMemoryError"}) {
        failEachCall(call, marked, [this] { m_host->chooseMenuItem("VORNE > Trimora > Create Trimmed Document"); },
            [&] { return trimmedItems() == 4; }, kTrimRefused);
    }
}

// A call that fails before a command has begun its work leaves nothing done: the user hears why. A call
// that fails while the host asks which commands are on offer greys the command out instead, which the user
// sees, so the command does not run.
TEST_F(HostFailuresTest, ACommandStoppedAtItsFirstCallTellsTheUser)
{
    const auto marked = [this] { markOnTrimorasLayer(); };
    const auto trimSize = [this] {
        user().queue(DialogAction::setText(18, "432"));
        user().queue(DialogAction::setText(19, "648"));
        user().ok();
    };
    struct Case {
        const char* call;
        const char* menu;
        std::function<void()> prepare;
        std::function<bool()> whole;
        const char* told;
    } cases[] = {
        {"GetCurrentDocument", "VORNE > Trimora > Delete Trimora Items", marked,
            [this] { return marks().empty() && layout().layers().findByName("Trimora") == nullptr; }, kDeleteRefused},
        {"GetCurrentDocument", "VORNE > Trimora > Create Trimmed Document", marked,
            [this] { return m_host->documents().projectCount() == 2; }, kTrimRefused},
        {"OpenDialog", "VORNE > Trimora > Trimora Settings...", trimSize, [this] { return !marks().empty(); },
            foundation::dialog::kDialogRefused},
    };
    for (const Case& c : cases) {
        restartWithDocument(1);
        c.prepare();
        const int32_t before = m_host->faults().callCount(c.call);
        ASSERT_TRUE(m_host->chooseMenuItem(c.menu));
        ASSERT_TRUE(c.whole()) << c.menu << ": the clean run";
        const int32_t calls = m_host->faults().callCount(c.call) - before;
        for (int32_t n = 1; n <= calls; ++n) {
            SCOPED_TRACE(std::string(c.menu) + " with " + c.call + " failing at call " + std::to_string(n));
            restartWithDocument(1);
            c.prepare();
            const size_t beeps = m_host->beeps().size();
            m_host->faults().failNth(c.call, n);
            const bool ran = m_host->chooseMenuItem(c.menu);
            m_host->faults().clear();
            if (ran) {
                const std::vector<std::string> told = messageTexts();
                EXPECT_TRUE(c.whole() || m_host->beeps().size() > beeps || told == std::vector<std::string>{c.told})
                    << ::testing::PrintToString(told);
            }
        }
    }
}
} // namespace
} // namespace trimora::testing
