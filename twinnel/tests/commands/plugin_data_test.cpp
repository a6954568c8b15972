// What other plug-ins keep with the pages Twinnel clones: Trimora's marks stay Trimora's in the copy, and
// Threadix's chain records name the copied boxes, so that each plug-in works on the copy as on the source.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "host/model/composer/font_metrics.h"
#include "host/model/data_blocks.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "host/ui/user/dialog_script.h"
#include "testing/test_text.h"
#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

namespace testdoc = host::model::testdoc;
using host::model::HolderKind;
using host::ui::DialogAction;

constexpr xt::FourLetterCode kMarkTagId = 0x43524242; // "CRBB" read from the high byte
constexpr size_t kMarkTagSize = 28;
constexpr xt::FourLetterCode kChainRecordId = xt::fourCC("FRBB");
constexpr xt::FourLetterCode kTableBlockId = xt::fourCC("TBLA");

/// Trimora and Threadix load before Twinnel, as the host loads a folder in name order: "T", "Th", "Tr", "Tw".
class ClonedPluginDataTest : public TwinnelTest {
protected:
    void SetUp() override
    {
        xt_testing::ProbeHostTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startHost(0, [](host::Host& host) {
            const std::filesystem::path folder = XT_PLUGIN_FOLDER;
            for (const auto& result : host.loadModules({folder / "Threadix8.xnt", folder / "Trimora8.xnt"}))
                ASSERT_TRUE(result.loaded) << result.message;
        }));
        m_host->startSession();
        newDocument(2);
    }

    /// The layout the last clone made in the source's project, made current.
    host::model::Layout& newLayout()
    {
        host::model::Project& source = project(0);
        host::model::Layout& made = source.layout(source.layoutCount() - 1);
        m_host->documents().setCurrent(&made);
        return made;
    }

    static bool isMark(const host::model::Layout& target, int32_t item)
    {
        const host::model::DataBlockHolder* holder = target.dataBlocks().holder(HolderKind::Box, item);
        const host::model::DataBlock* tag = holder ? holder->find(kMarkTagId) : nullptr;
        return tag && tag->size() == kMarkTagSize;
    }

    /// The items of a page that are not groups: its marks and how many others there are.
    static std::pair<size_t, size_t> marksAndOthers(const host::model::Layout& target, size_t page)
    {
        size_t marks = 0;
        size_t others = 0;
        for (const int32_t ref : target.items().onPage(target.page(page).ref())) {
            if (target.items().find(ref)->isGroupKind())
                continue;
            ++(isMark(target, ref) ? marks : others);
        }
        return {marks, others};
    }

    /// A text box one line of 10 characters big on page `page` (from 0), `row` lines down.
    int32_t lineBox(size_t page, int row, const char* text = "")
    {
        const double top = 20.0 * row;
        const int32_t box = testdoc::addTextBox(layout(), page, rect(top, 0, top + 14, 52)).ref();
        testdoc::setTextFrame(layout(), box, pt(1));
        testdoc::setType(layout(), box, host::model::kMonoFont, pt(10));
        if (*text != 0)
            testdoc::setText(layout(), box, text);
        return box;
    }

    bool runThreadix(const std::vector<DialogAction>& actions)
    {
        for (const auto& action : actions)
            user().queue(action);
        user().ok();
        return m_host->chooseMenuItem("VORNE > Threadix...");
    }

    /// Each box's next box in its chain, 0 for none.
    static std::vector<int32_t> nextBoxes(const host::model::Layout& target, const std::vector<int32_t>& boxes)
    {
        std::vector<int32_t> next;
        for (const int32_t box : boxes)
            next.push_back(target.stories().nextBox(box));
        return next;
    }
};

TEST_F(ClonedPluginDataTest, DeleteTrimoraItemsInACloneRemovesTheClonedMarksAndOnlyThem)
{
    testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)); // the user's
    // Crop marks at the trim and the bleed of a 432 x 648 pt trim area.
    for (const auto& action : {DialogAction::setText(18, "432"), DialogAction::setText(19, "648"),
             DialogAction::check(8, true), DialogAction::check(12, true)})
        user().queue(action);
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings..."));
    const auto [marks, others] = marksAndOthers(layout(), 0);
    ASSERT_GT(marks, 0u);
    ASSERT_EQ(others, 1u);
    const std::string source = saved();

    answerPages("1", NewLayoutRow);
    ASSERT_TRUE(clone());
    host::model::Layout& copy = newLayout();
    ASSERT_EQ(copy.pageCount(), 1u);
    EXPECT_EQ(marksAndOthers(copy, 0), std::make_pair(marks, others)) << "the copies of the marks are marks";

    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Delete Trimora Items"));
    EXPECT_EQ(marksAndOthers(copy, 0), std::make_pair(size_t{0}, others)) << "the user's item stays";
    EXPECT_EQ(marksAndOthers(layout(), 0), std::make_pair(marks, others)) << "the source keeps its marks";
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonedPluginDataTest, ABoxClonedBesideItselfMarksItsOwnMarksAndLeavesTheOriginals)
{
    // A box marked around itself is cloned onto its own page: the copy carries the box's settings, and
    // the marks beside it are still the original's.
    const int32_t box = testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)).ref();
    const auto markBox = [this](int32_t which) {
        select({which});
        user().ok();
        return m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
    };
    ASSERT_TRUE(markBox(box));
    const auto [marks, others] = marksAndOthers(layout(), 0);
    ASSERT_GT(marks, 0u);
    ASSERT_EQ(others, 1u);
    const std::vector<int32_t> originals = layout().items().onPage(layout().page(0).ref());

    select({box});
    answerSelection(1, 1, CurrentLayoutRow);
    ASSERT_TRUE(clone());
    const int32_t copy = layout().items().topLevelOnPage(layout().page(0).ref()).back();
    ASSERT_EQ(marksAndOthers(layout(), 0), std::make_pair(marks, others + 1)) << "the box alone is cloned";

    const auto standing = [this](const std::vector<int32_t>& refs) {
        return std::all_of(refs.begin(), refs.end(), [this](int32_t ref) { return layout().items().find(ref); });
    };
    ASSERT_TRUE(markBox(copy));
    EXPECT_EQ(marksAndOthers(layout(), 0), std::make_pair(2 * marks, others + 1));
    EXPECT_TRUE(standing(originals)) << "the original's marks stay";
    // Marking either again replaces its own marks and nothing else.
    ASSERT_TRUE(markBox(copy));
    EXPECT_EQ(marksAndOthers(layout(), 0), std::make_pair(2 * marks, others + 1));
    EXPECT_TRUE(standing(originals));
    const std::vector<int32_t> copysMarks = layout().items().onPage(layout().page(0).ref());
    ASSERT_TRUE(markBox(box));
    EXPECT_EQ(marksAndOthers(layout(), 0), std::make_pair(2 * marks, others + 1));
    std::vector<int32_t> stillThere;
    std::copy_if(copysMarks.begin(), copysMarks.end(), std::back_inserter(stillThere), [&](int32_t ref) {
        return std::find(originals.begin(), originals.end(), ref) == originals.end();
    });
    EXPECT_TRUE(standing(stillThere)) << "the copy's marks stay";
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonedPluginDataTest, AMarkedBoxsPageClonedIntoItsOwnLayoutGivesTheCopyTheCopiedMarks)
{
    const int32_t box = testdoc::addBox(layout(), 0, rect(300, 200, 400, 400)).ref();
    select({box});
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings..."));
    const auto [marks, others] = marksAndOthers(layout(), 0);
    ASSERT_GT(marks, 0u);
    select({});
    answerPages("1", CurrentLayoutRow);
    ASSERT_TRUE(clone());
    ASSERT_EQ(marksAndOthers(layout(), 1), std::make_pair(marks, others));

    // The copied box's run replaces the copied marks as its own: the page holds one set, not two.
    const std::vector<int32_t> copied = layout().items().topLevelOnPage(layout().page(1).ref());
    const auto copy = std::find_if(copied.begin(), copied.end(), [&](int32_t ref) { return !isMark(layout(), ref); });
    ASSERT_NE(copy, copied.end());
    host::model::makeCurrent(layout(), {host::model::PageList::Document, 1}); // as a click on the box shows its page
    select({*copy});
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings..."));
    EXPECT_EQ(marksAndOthers(layout(), 1), std::make_pair(marks, others));
    EXPECT_EQ(marksAndOthers(layout(), 0), std::make_pair(marks, others));
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonedPluginDataTest, AProjectSplitOffAMarkedPageHoldsItsMarksAsMarks)
{
    testdoc::addBox(layout(), 0, rect(300, 200, 400, 400));
    for (const auto& action : {DialogAction::setText(18, "432"), DialogAction::setText(19, "648"), DialogAction::check(8, true)})
        user().queue(action);
    user().ok();
    ASSERT_TRUE(m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings..."));
    const auto [marks, others] = marksAndOthers(layout(), 0);
    ASSERT_GT(marks, 0u);

    const auto folder = outputFolder();
    answerFolder(folder);
    answerPages("1", SplitPagesRow);
    ASSERT_TRUE(clone());
    EXPECT_EQ(marksAndOthers(reopen(folder / "Project1_1.json").layout(0), 0), std::make_pair(marks, others));
}

TEST_F(ClonedPluginDataTest, AChainClonedIntoANewLayoutIsRelinkedThereFromItsCopiedRecords)
{
    const std::vector<int32_t> boxes = {lineBox(0, 0, "first\rsecond\rthird"), lineBox(0, 1), lineBox(0, 2)};
    ASSERT_TRUE(testdoc::linkChain(layout(), {boxes[0], boxes[1], boxes[2]}));
    // A page run unlinks every box into chains of its own, each record naming the box that followed.
    ASSERT_TRUE(runThreadix({DialogAction::click(4), DialogAction::setText(5, "1"), DialogAction::click(6),
        DialogAction::click(9)}));
    ASSERT_EQ(nextBoxes(layout(), boxes), (std::vector<int32_t>{0, 0, 0}));

    answerPages("1", NewLayoutRow);
    ASSERT_TRUE(clone());
    host::model::Layout& copy = newLayout();
    const std::vector<int32_t> copies = copy.items().topLevelOnPage(copy.page(0).ref());
    ASSERT_EQ(copies.size(), 3u);
    ASSERT_TRUE(runThreadix({DialogAction::click(4), DialogAction::setText(5, "All"), DialogAction::click(7)}));

    EXPECT_EQ(nextBoxes(copy, copies), (std::vector<int32_t>{copies[1], copies[2], 0}));
    EXPECT_EQ(nextBoxes(layout(), boxes), (std::vector<int32_t>{0, 0, 0})) << "the source's boxes stay as they were";
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonedPluginDataTest, ABoxClonedWithoutTheBoxItsRecordNamesStaysOutOfTheSourcesChain)
{
    const std::vector<int32_t> boxes = {lineBox(0, 0, "first\rsecond\rthird"), lineBox(0, 1), lineBox(0, 2)};
    ASSERT_TRUE(testdoc::linkChain(layout(), {boxes[0], boxes[1], boxes[2]}));
    ASSERT_TRUE(runThreadix({DialogAction::click(4), DialogAction::setText(5, "1"), DialogAction::click(6),
        DialogAction::click(9)}));
    select({boxes[1]});
    answerSelection(2, 1, CurrentLayoutRow);
    ASSERT_TRUE(clone());
    const std::vector<int32_t> copies = layout().items().topLevelOnPage(layout().page(1).ref());
    ASSERT_EQ(copies.size(), 1u);
    select({});

    // The middle box's record names the last box, which stayed behind: relinking the copy's page first
    // leaves the copy alone, rather than letting it take the last box from the source's chain, which
    // then comes back whole.
    ASSERT_TRUE(runThreadix({DialogAction::click(4), DialogAction::setText(5, "2"), DialogAction::click(7)}));
    ASSERT_TRUE(runThreadix({DialogAction::click(4), DialogAction::setText(5, "1"), DialogAction::click(7)}));
    EXPECT_EQ(nextBoxes(layout(), boxes), (std::vector<int32_t>{boxes[1], boxes[2], 0}));
    EXPECT_EQ(layout().stories().previousBox(copies[0]), 0);
    EXPECT_EQ(layout().stories().nextBox(copies[0]), 0);
    EXPECT_TRUE(messageTexts().empty());
}

TEST_F(ClonedPluginDataTest, ATableClonedIntoANewLayoutKeepsTheBlocksOfTheTableAndItsCells)
{
    const int32_t table = testdoc::addTable(layout(), 0, testdoc::point(100, 100), {pt(60), pt(60)}, {pt(20), pt(20)}).ref();
    const std::vector<int32_t> cells = layout().items().table(table)->cells();
    auto& blocks = layout().dataBlocks();
    blocks.setBlock(blocks.holderRef(HolderKind::Box, table), kTableBlockId, {1, 2, 3});
    blocks.setBlock(blocks.holderRef(HolderKind::Box, cells[3]), kTableBlockId, {4});

    answerPages("1", NewLayoutRow);
    ASSERT_TRUE(clone());
    host::model::Layout& copy = newLayout();
    const std::vector<int32_t> copies = copy.items().topLevelOnPage(copy.page(0).ref());
    ASSERT_EQ(copies.size(), 1u);
    const std::vector<int32_t> copiedCells = copy.items().table(copies[0])->cells();
    ASSERT_EQ(copiedCells.size(), cells.size());
    const auto blockOf = [&](int32_t item) {
        const host::model::DataBlockHolder* holder = copy.dataBlocks().holder(HolderKind::Box, item);
        const host::model::DataBlock* block = holder ? holder->find(kTableBlockId) : nullptr;
        return block ? *block : host::model::DataBlock{};
    };
    EXPECT_EQ(blockOf(copies[0]), (host::model::DataBlock{1, 2, 3}));
    EXPECT_EQ(blockOf(copiedCells[3]), (host::model::DataBlock{4}));
    EXPECT_EQ(blockOf(copiedCells[0]), host::model::DataBlock{});
}

} // namespace
} // namespace twinnel::testing
