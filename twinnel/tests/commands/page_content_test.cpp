// What a page copy carries besides boxes: tables with their cells' text, section starts, text chains
// (whole among the copied pages, as shown where a chain runs on past them), and the numbering of
// "Multiple sections". Each is checked on the project as it reads back from its file.
#include <gtest/gtest.h>

#include "host/model/document_file/document_json.h"
#include "host/model/items/table.h"
#include "host/model/pages/page_names.h"
#include "host/model/text/story_store.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_text.h"
#include "twinnel/tests/twinnel_fixture.h"

namespace twinnel::testing {
namespace {

namespace testdoc = host::model::testdoc;

// PageContentTest builds text boxes in the current layout and reads each clone's result back
// through a save and a reopen, so every check sees what the file keeps rather than the copy held
// in memory.
class PageContentTest : public TwinnelTest {
protected:
    /// The layout the last clone made in the source project, saved and read back.
    const host::model::Layout& madeLayoutReadBack()
    {
        // The file is numbered from m_saves (saved1.json, then saved2.json), so a test that clones
        // twice writes two separate files instead of saving over the first.
        const auto file = outputFolder() / ("saved" + std::to_string(++m_saves) + ".json");
        EXPECT_TRUE(host::model::saveDocument(project(0), file));
        host::model::Project& again = reopen(file);
        // The made layout is the reopened project's last one, because a clone into a new layout
        // puts it at the end of the source project; the reference belongs to the reopened project,
        // not to project(0).
        return again.layout(again.layoutCount() - 1);
    }

    // Text is inserted only when given, so an empty box can be linked into a chain later and show
    // the story that runs on from the box before it.
    int32_t textBox(size_t page, double top, double height, std::u16string_view text = {})
    {
        auto& box = testdoc::addBox(layout(), page, rect(top, 100, top + height, 300), xt::BoxKind::Text);
        auto& stories = layout().stories();
        // The box must be registered as a text box before storyOfBox can return its story on the
        // next lines.
        EXPECT_TRUE(stories.addTextBox(box.ref()));
        if (!text.empty())
            stories.storyOfBox(box.ref())->insert(0, text);
        return box.ref();
    }

    /// Text boxes of page `page` (from 0), back to front.
    static std::vector<int32_t> textBoxesOn(const host::model::Layout& on, size_t page)
    {
        // Keeps the order topLevelOnPage gives and drops every item that is not a text box, such
        // as the page's plain box or a table.
        std::vector<int32_t> boxes;
        for (int32_t ref : on.items().topLevelOnPage(on.page(page).ref())) {
            if (on.stories().isTextBox(ref))
                boxes.push_back(ref);
        }
        return boxes;
    }

    static std::vector<std::string> pageNames(const host::model::Layout& on)
    {
        // Uses pageName for each index, so section prefixes and formats appear as a reader sees
        // them, e.g. {"1", "2", "A-i", "A-ii"}.
        std::vector<std::string> names;
        for (size_t i = 0; i < on.pageCount(); ++i)
            names.push_back(host::model::pageName(on, i));
        return names;
    }

    int m_saves = 0;
};

TEST_F(PageContentTest, ATableComesWithItsGridLinesAndCellText)
{
    auto& table = testdoc::addTable(layout(), 1, {pt(100), pt(300)}, {pt(80), pt(60)}, {pt(40), pt(20), pt(20)}, pt(2));
    host::model::Table& grid = *layout().items().table(table.ref());
    // One row line is made thicker (4 pt) than the table's 2 pt lines, so the checks below can
    // tell a line kept on its own from the table's shared setting.
    grid.setRowLine(1, pt(4));
    auto& stories = layout().stories();
    ASSERT_TRUE(stories.addTextBox(grid.cell(1, 2)));
    stories.storyOfBox(grid.cell(1, 2))->insert(0, u"Total");

    // Page 2 alone goes into a new layout, where it becomes that layout's only page, index 0.
    answerPages("2", NewLayoutRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& made = madeLayoutReadBack();
    ASSERT_EQ(made.pageCount(), 1u);
    const auto items = made.items().topLevelOnPage(made.page(0).ref());
    ASSERT_EQ(items.size(), 2u) << "the page's box and its table";
    // Back to front, the page's own box comes first, so the table is the second item.
    const host::model::Table* copied = made.items().table(items[1]);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->widths(), grid.widths());
    EXPECT_EQ(copied->heights(), grid.heights());
    EXPECT_EQ(copied->rowLine(1), pt(4));
    EXPECT_EQ(copied->columnLine(0), pt(2));
    const host::model::Story* cell = made.stories().storyOfBox(copied->cell(1, 2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), u"Total");
    // The copied page has the source's size, so the cell keeps the same rectangle.
    EXPECT_TRUE(testdoc::sameRect(made.items().find(copied->cell(1, 2))->rect(), layout().items().find(grid.cell(1, 2))->rect()));
}

TEST_F(PageContentTest, ACopiedPageKeepsItsItemsNamesAndItsSpreadsGuides)
{
    // Page 2 is a spread of its own: one guide on the page, two on the spread (one of them above the page,
    // where a page's list holds none), and its box named as a user names it.
    layout().items().find(layout().items().topLevelOnPage(layout().page(1).ref()).front())->setName("Poster");
    // Value-initialising the entry leaves every field but position and colour at zero.
    const auto guideAt = [](double position) {
        xt::GuideEntry entry{};
        entry.position = pt(position);
        entry.colour = xt::fourCC("PTM1");
        return entry;
    };
    const int32_t page2 = layout().page(1).ref();
    layout().guides().add({xt::kGuidePageSet, page2}, host::model::GuideKind::Vertical, guideAt(144));
    layout().guides().add({xt::kGuideSpreadSet, page2}, host::model::GuideKind::Horizontal, guideAt(-30));
    layout().guides().add({xt::kGuideSpreadSet, page2}, host::model::GuideKind::Vertical, guideAt(700));

    struct Destination {
        const char* name;
        int32_t row;
    };
    for (const Destination destination : {Destination{"current layout", CurrentLayoutRow},
             Destination{"new layout", NewLayoutRow}, Destination{"split file", SplitPagesRow}}) {
        SCOPED_TRACE(destination.name);
        // Each destination writes into its own folder, and only the split row is asked for one, so
        // the split file of one pass cannot be read by another.
        const auto folder = outputFolder(std::string("split") + std::to_string(destination.row));
        if (destination.row == SplitPagesRow)
            answerFolder(folder);
        answerPages("2", destination.row);
        ASSERT_TRUE(clone());
        ASSERT_TRUE(messageTexts().empty());
        // The copy of page 2: after it in the source (the source is the last layout until a new one is
        // made), alone in a new layout or a split file.
        const host::model::Layout& made = destination.row == SplitPagesRow
            ? reopen(folder / "Project1_2.json").layout(0)
            : madeLayoutReadBack();
        // Cloned into the current layout, the copy of page 2 lands right after it at index 2; in a
        // new layout or a split file it is the only page, index 0.
        const size_t page = destination.row == CurrentLayoutRow ? 2 : 0;
        const auto onPage = made.items().topLevelOnPage(made.page(page).ref());
        ASSERT_EQ(onPage.size(), 1u);
        EXPECT_EQ(made.items().find(onPage[0])->name(), "Poster");
        const auto positions = [&](uint8_t set, host::model::GuideKind kind) {
            std::vector<double> out;
            for (const host::model::Guide& guide : made.guides().guides({set, made.page(page).ref()}, kind))
                out.push_back(guide.position() / 65536.0);
            return out;
        };
        EXPECT_EQ(positions(xt::kGuidePageSet, host::model::GuideKind::Vertical), std::vector<double>{144});
        EXPECT_EQ(positions(xt::kGuideSpreadSet, host::model::GuideKind::Horizontal), std::vector<double>{-30});
        EXPECT_EQ(positions(xt::kGuideSpreadSet, host::model::GuideKind::Vertical), std::vector<double>{700});
    }
}

TEST_F(PageContentTest, ACopiedPageStartsTheSectionItStartedInTheSource)
{
    // A section from the third page (index 2) with prefix "A-", starting at 1 in lower roman,
    // makes pages 3 and 4 read A-i and A-ii.
    ASSERT_TRUE(layout().sections().start(layout().page(2).ref(), {"A-", 1, host::model::NumberFormat::LowerRoman}));
    EXPECT_EQ(pageNames(layout()), (std::vector<std::string>{"1", "2", "A-i", "A-ii"}));

    // The dialog is answered control by control rather than through answerPages, so that "Sequence
    // #" can be ticked as well.
    auto& user = m_host->windows().dialogUser();
    user.setText(9, "3-4");
    user.check(23, true); // "Sequence #": the pages' places, not their names
    user.choose(7, NewLayoutRow);
    user.ok();
    ASSERT_TRUE(clone());
    EXPECT_TRUE(messageTexts().empty());
    // The copies keep the section start of the source's page 3, so the new layout opens at A-i
    // rather than at 1.
    EXPECT_EQ(pageNames(madeLayoutReadBack()), (std::vector<std::string>{"A-i", "A-ii"}));
}

TEST_F(PageContentTest, MultipleSectionsNumberEachBreakAsItsSourcePageReads)
{
    // A section from index 1 makes the four pages read 1, A-i, A-ii, A-iii, so "A-iii" in the list
    // names the fourth page.
    ASSERT_TRUE(layout().sections().start(layout().page(1).ref(), {"A-", 1, host::model::NumberFormat::LowerRoman}));
    auto& user = m_host->windows().dialogUser();
    user.setText(9, "1, A-iii");
    user.check(18, true);
    user.check(20, true);
    user.choose(7, NewLayoutRow);
    user.ok();
    ASSERT_TRUE(clone());
    // Page 4 reads "A-iii" in the source: its copy starts a section there, not at 4.
    EXPECT_TRUE(messageTexts().empty());
    // Each copy reads as its source page did; the second does not go on from 1 as a plain sequence
    // would.
    EXPECT_EQ(pageNames(madeLayoutReadBack()), (std::vector<std::string>{"1", "A-iii"}));
}

TEST_F(PageContentTest, AChainAmongTheCopiedPagesStaysLinkedWithItsWholeStory)
{
    const int32_t first = textBox(1, 200, 40, u"One story over two pages");
    const int32_t second = textBox(2, 200, 40);
    // Only the first box holds text; linking lets the second box show the rest of the same story.
    ASSERT_TRUE(layout().stories().link(first, second));

    answerPages("2-3", NewLayoutRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& made = madeLayoutReadBack();
    const auto onFirst = textBoxesOn(made, 0);
    const auto onSecond = textBoxesOn(made, 1);
    ASSERT_EQ(onFirst.size(), 1u);
    ASSERT_EQ(onSecond.size(), 1u);
    // Both boxes of the chain are among the copied pages, so the link survives the round trip
    // through the file.
    EXPECT_EQ(made.stories().nextBox(onFirst[0]), onSecond[0]);
    EXPECT_EQ(made.stories().storyOfBox(onSecond[0])->text(), u"One story over two pages");
    // Cloning reads the source chain and leaves it linked as before.
    EXPECT_EQ(layout().stories().nextBox(first), second) << "the source chain is as it was";
}

TEST_F(PageContentTest, AChainThatRunsOnPastTheCopiedPagesKeepsTheTextItsCopiedBoxesShow)
{
    // Each box holds about one line, so the story runs on from box to box.
    const std::u16string line1 = u"First box line. ";
    const std::u16string line2 = u"Second box line. ";
    const std::u16string line3 = u"Third box line.";
    // Boxes only 20 pt tall hold about one line each, so the story flows from a on to b and c.
    const int32_t a = textBox(0, 200, 20, line1 + line2 + line3);
    const int32_t b = textBox(1, 200, 20);
    const int32_t c = textBox(2, 200, 20);
    ASSERT_TRUE(layout().stories().link(a, b) && layout().stories().link(b, c));
    const auto chain = host::model::chainLayoutOf(layout(), a);
    ASSERT_TRUE(chain);
    // firstOffset is where a box starts in the story, so b shows the characters from bStarts up to
    // cStarts.
    const int32_t bStarts = chain->firstOffset(b);
    const int32_t cStarts = chain->firstOffset(c);
    ASSERT_LT(0, bStarts);
    ASSERT_LT(bStarts, cStarts) << "each box shows a part of the story";

    answerPages("2", NewLayoutRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& made = madeLayoutReadBack();
    const auto boxes = textBoxesOn(made, 0);
    ASSERT_EQ(boxes.size(), 1u);
    const std::u16string whole = line1 + line2 + line3;
    // Page 2 alone gets only what b showed; if b started at 16 and c at 33, the copy would hold
    // the 17 characters "Second box line. ".
    EXPECT_EQ(made.stories().storyOfBox(boxes[0])->text(), whole.substr(static_cast<size_t>(bStarts), static_cast<size_t>(cStarts - bStarts)));

    // Copying pages 2 and 3 brings b and c, the end of the chain, so the copied chain keeps
    // everything from bStarts on.
    answerPages("2-3", NewLayoutRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& tail = madeLayoutReadBack();
    const auto first = textBoxesOn(tail, 0);
    const auto second = textBoxesOn(tail, 1);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(tail.stories().nextBox(first[0]), second[0]);
    EXPECT_EQ(tail.stories().storyOfBox(first[0])->text(), whole.substr(static_cast<size_t>(bStarts)))
        << "the last box of the chain keeps the story's end";
}

TEST_F(PageContentTest, ANewLayoutTakesTheMasterSpreadsSoCopiedPagesKeepTheirMaster)
{
    // addSpread returns the new spread's index, 1 beside the default spread 0; the third page is
    // then based on it.
    const size_t second = layout().masters().addSpread();
    layout().masters().page(second).setMargins({pt(5), pt(6), pt(7), pt(8)});
    auto& onMaster = layout().items().addItem(layout().masters().page(second).ref(), xt::BoxKind::Plain,
        xt::shape::kRectangle, rect(30, 30, 60, 90));
    layout().page(2).setMasterSpread(1);

    answerPages("3", NewLayoutRow);
    ASSERT_TRUE(clone());
    const host::model::Layout& made = madeLayoutReadBack();
    // The new layout takes both master spreads, not only the one in use, so the copied page can
    // keep master index 1.
    ASSERT_EQ(made.masters().spreadCount(), 2u);
    EXPECT_EQ(made.page(0).masterSpread(), 1u);
    EXPECT_EQ(made.masters().page(1).margins(), (host::model::PageMargins{pt(5), pt(6), pt(7), pt(8)}));
    // The master's item is in the file too, on the same master page.
    const auto masterItems = made.items().topLevelOnPage(made.masters().page(1).ref());
    ASSERT_EQ(masterItems.size(), 1u);
    EXPECT_TRUE(testdoc::sameRect(made.items().find(masterItems[0])->rect(), onMaster.rect()));
    // The first master spread had no items in the source and stays empty in the copy.
    EXPECT_TRUE(made.items().topLevelOnPage(made.masters().page(0).ref()).empty());
}

TEST_F(PageContentTest, ANewProjectTakesWhatIsOnAMasterToo)
{
    // The item sits on the first master page, which no test step changes.
    layout().items().addItem(layout().masters().page(0).ref(), xt::BoxKind::Plain, xt::shape::kRectangle, rect(5, 5, 15, 25));
    answerPages("1", NewProjectRow);
    ASSERT_TRUE(clone());
    const auto file = outputFolder() / "a-master.json";
    // project(1) is the new project the clone made; it is saved and reopened to check what its
    // file keeps.
    ASSERT_TRUE(host::model::saveDocument(project(1), file));
    const host::model::Layout& saved = reopen(file).layout(0);
    const auto onMaster = saved.items().topLevelOnPage(saved.masters().page(0).ref());
    ASSERT_EQ(onMaster.size(), 1u) << "A-Master's item came with it";
    EXPECT_TRUE(testdoc::sameRect(saved.items().find(onMaster[0])->rect(), rect(5, 5, 15, 25)));
}

TEST_F(PageContentTest, ANewProjectSavesTheMasterPagesItemsWithTheirText)
{
    // A running head with its text on B-Master, which page 2 is based on.
    const int32_t master = layout().masters().page(layout().masters().addSpread()).ref();
    // Page 2, the one copied below, is based on the new master spread.
    layout().page(1).setMasterSpread(1);
    const int32_t head = layout().items().addItem(master, xt::BoxKind::Text, xt::shape::kRectangle, rect(20, 36, 40, 300)).ref();
    testdoc::setText(layout(), head, "Running head");

    answerPages("2", NewProjectRow);
    ASSERT_TRUE(clone());
    const auto file = outputFolder() / "with-masters.json";
    ASSERT_TRUE(host::model::saveDocument(project(1), file));
    host::model::Layout& saved = reopen(file).layout(0);
    // The copied page carries only its own mark at 20; the running head remains on the master
    // page, not on the page.
    EXPECT_EQ(marks(saved), (std::vector<std::vector<int>>{{20}}));
    ASSERT_EQ(saved.masters().spreadCount(), 2u);
    EXPECT_EQ(saved.page(0).masterSpread(), 1u);
    const auto onMaster = saved.items().topLevelOnPage(saved.masters().page(1).ref());
    ASSERT_EQ(onMaster.size(), 1u);
    EXPECT_TRUE(testdoc::sameRect(saved.items().find(onMaster[0])->rect(), rect(20, 36, 40, 300)));
    const host::model::Story* story = host::model::storyOfTextBox(saved, onMaster[0]);
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->text(), u"Running head");
}

TEST_F(PageContentTest, StyleSheetsOfTheThirdKindGoWithTheCopyByName)
{
    // Two style sheets of the same kind are added so the copy can be checked for both their count
    // and their order.
    layout().styleSheets().addKind5Style("Figure list");
    layout().styleSheets().addKind5Style("Table list");
    answerPages("1", NewProjectRow);
    ASSERT_TRUE(clone());
    const auto file = outputFolder() / "with-sheets.json";
    ASSERT_TRUE(host::model::saveDocument(project(1), file));
    const auto& sheets = reopen(file).layout(0).styleSheets();
    ASSERT_EQ(sheets.count(xt::kStyleKind5), 2u);
    EXPECT_EQ(sheets.kind5Styles()[0].name(), "Figure list");
    EXPECT_EQ(sheets.kind5Styles()[1].name(), "Table list");

    // A new layout in the source project takes them as well.
    answerPages("2", NewLayoutRow);
    ASSERT_TRUE(clone());
    // The source project had one layout, so the clone's new layout is at index 1.
    EXPECT_EQ(project(0).layout(1).styleSheets().count(xt::kStyleKind5), 2u);
}

} // namespace
} // namespace twinnel::testing
