// Pages copied between layouts (CopyPages) and one item copied onto another layout's page
// (XsqOp1307): items land on their new page at the same place, with their text, colours by name and
// layers by name; a layout copying its own pages copies them as they were before the call. The pages'
// and items' data blocks come along, an item reference a plug-in declared naming the item's copy.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/model/colours/colour_value.h"
#include "host/model/document_file/document_json.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/data_blocks.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/spreads.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
using host::model::Item;

class PageCopyTest : public PagesTest {
protected:
    // Builds a handle holding 2 bytes per page number, with each int16_t written in order; the
    // handle goes into m_lists for TearDown, and an empty list gives a handle of length zero.
    xt::Handle pageList(std::initializer_list<int16_t> pages)
    {
        xt::Handle list = hostOp<xt::op::NewHandle>()(static_cast<int32_t>(2 * pages.size()));
        size_t offset = 0;
        for (int16_t page : pages) {
            // *list is the handle's block, and offset advances by one int16_t for each page.
            xt::writeAt(*list, page, offset);
            offset += 2;
        }
        m_lists.push_back(list);
        return list;
    }

    // Every list made by pageList is disposed through the host's DisposeHandle before the base
    // fixture tears down.
    void TearDown() override
    {
        for (xt::Handle list : m_lists)
            hostOp<xt::op::DisposeHandle>()(list);
        PagesTest::TearDown();
    }

    int16_t addColour(host::model::Layout& target, const char* name, uint16_t red)
    {
        // Adds a process colour whose red component is red; the result converts to bool for
        // success and carries the new colour's id.
        const auto added = target.colours().add(name, host::model::ColourValue::rgb({red, 0, 0}), host::model::Ink::Process);
        EXPECT_TRUE(added) << name;
        return added.id;
    }

    std::vector<xt::Handle> m_lists;
};

TEST_F(PageCopyTest, PagesArriveAfterThePositionWithTheirItemsColoursAndLayers)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 2});
    const int16_t teal = addColour(layout(), "Teal", 0x1000);
    // With this id taken in the target, a copy that kept the source's colour id would point at
    // Other; the name check below catches that.
    addColour(target, "Other", 0x2000); // takes the number Teal has in the source
    Item& box = addBox(layout(), 1, rect(10, 20, 30, 40));
    box.setFrame({teal, xt::kFixedOne});
    const int32_t layer = *layout().layers().create("Marks");
    box.setLayer(layer);

    // Copies source page 2 to follow target page 1, so it becomes target page 2 (index 1) and the
    // target grows from 2 pages to 3.
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), target.ref(), pageList({2}), 1, 4), 0);
    ASSERT_EQ(target.pageCount(), 3u);
    const auto copied = target.items().topLevelOnPage(target.page(1).ref());
    ASSERT_EQ(copied.size(), 1u) << "page 2 of the source is now page 2 of the destination";
    const Item& copy = *target.items().find(copied[0]);
    // The bounds match the source's, so the copy sits at the same place on its new page.
    EXPECT_TRUE(sameRect(target.items().bounds(copy), rect(10, 20, 30, 40)));
    const auto* colour = target.colours().find(copy.frame().colour);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->name(), "Teal");
    // The target had no Marks layer before the copy; the copy's layer is found there under that
    // name.
    const auto* copiedLayer = target.layers().find(copy.layer());
    ASSERT_NE(copiedLayer, nullptr);
    EXPECT_EQ(copiedLayer->name, "Marks");
    EXPECT_EQ(layout().items().topLevelOnPage(layout().page(1).ref()).size(), 1u) << "the source keeps its item";
}

TEST_F(PageCopyTest, ALayoutCopiesItsOwnPagesAsTheyWereBeforeTheCall)
{
    addBox(layout(), 0, rect(0, 0, 10, 10));
    // Copies pages 1, 1 and 2 in front of page 1, giving copy, copy, copy of page 2, then the two
    // originals; only pages from page 1 hold the box, hence 1, 1, 0, 1, 0. If the numbers were
    // read while pages were arriving, the later 1 and 2 would name pages holding the box and the
    // third count would be 1.
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), ref(), pageList({1, 1, 2}), 0, 4), 0);
    ASSERT_EQ(layout().pageCount(), 5u);
    const size_t expected[] = {1, 1, 0, 1, 0};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(items().topLevelOnPage(layout().page(i).ref()).size(), expected[i]) << "page " << i + 1;
}

TEST_F(PageCopyTest, ListsThatNameNoPageAreRefusedAndChangeNothing)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 1});
    struct Case {
        std::initializer_list<int16_t> pages;
        int32_t after;
    } const cases[] = {
        {{3}, 0},    // the source has two pages
        {{0}, 0},    // pages count from 1
        {{-1}, 0},
        {{1}, 2},    // the destination has one page
        {{1}, -1},
        {{}, 0},     // nothing to copy
    };
    // Each case gets its own list, and a position of 0 is accepted elsewhere, so only a position
    // below 0 is refused; the page count of 1 afterwards shows that no case added a page.
    for (const Case& c : cases)
        EXPECT_EQ(componentOp<xt::component::CopyPages>()(ref(), target.ref(), pageList(c.pages), c.after, 4), -1);
    // A null handle in place of the list is refused as well.
    EXPECT_EQ(componentOp<xt::component::CopyPages>()(ref(), target.ref(), nullptr, 0, 4), -1);
    EXPECT_EQ(target.pageCount(), 1u);
}

TEST_F(PageCopyTest, AnItemIsCopiedOntoAnotherLayoutsPageAtTheSamePlace)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 3});
    host::model::setFacingPages(target, true); // page 3 is a right page: its spread starts at 612
    Item& box = addBox(layout(), 1, rect(100, 100, 200, 300));
    // XsqOp1307 takes a 1-based page number, so 3 puts the copy on target page index 2.
    ASSERT_EQ(hostOp<xt::op::XsqOp1307>()(ref(), box.ref(), target.ref(), 3), 0);
    const auto copied = target.items().topLevelOnPage(target.page(2).ref());
    ASSERT_EQ(copied.size(), 1u);
    // The copy becomes the target layout's current item.
    EXPECT_EQ(target.items().current(), copied[0]);
    // The first and third values stay at 100 and 200, while the other two move by the 612 at which
    // the right page starts: 100 + 612 = 712 and 300 + 612 = 912.
    EXPECT_TRUE(sameRect(target.items().bounds(*target.items().find(copied[0])), rect(100, 712, 200, 912)));
    // The target has 3 pages, so page 4 is refused; 4242 names no item.
    EXPECT_EQ(hostOp<xt::op::XsqOp1307>()(ref(), box.ref(), target.ref(), 4), -1);
    EXPECT_EQ(hostOp<xt::op::XsqOp1307>()(ref(), 4242, target.ref(), 1), -1);
}

TEST_F(PageCopyTest, CopiesKeepTheNamesOfItemsGroupsTablesAndCells)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 1});
    Item& member = addBox(layout(), 1, rect(10, 10, 20, 20));
    member.setName("Member");
    addGroup(layout(), {member.ref(), addBox(layout(), 1, rect(30, 10, 40, 20)).ref()}).setName("Group");
    Item& table = addTable(layout(), 1, point(100, 100), {pt(50), pt(50)}, {pt(20)});
    table.setName("Table");
    // Names a cell reached through the table's cell list, so the copy must carry names below the
    // top level as well.
    items().find(items().table(table.ref())->cells().back())->setName("Cell");

    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), target.ref(), pageList({2}), 1, 4), 0);
    // Collects the non-empty names of every item listed on a page, members and cells included, and
    // sorts them so stacking order does not matter.
    const auto namesOn = [](const host::model::Layout& on, int32_t page) {
        std::vector<std::string> names;
        for (const int32_t item : on.items().onPage(page)) {
            if (!on.items().find(item)->name().empty())
                names.push_back(on.items().find(item)->name());
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    EXPECT_EQ(namesOn(target, target.page(1).ref()), namesOn(layout(), layout().page(1).ref()));
    // Pinning the exact names keeps the comparison above from passing with two empty lists.
    EXPECT_EQ(namesOn(target, target.page(1).ref()), (std::vector<std::string>{"Cell", "Group", "Member", "Table"}));
}

TEST_F(PageCopyTest, ASpreadsGuidesGoWithItsPagesOnceAndMoveWithThem)
{
    // Facing pages: 1 alone, 2 and 3 a spread whose right page starts at 612.
    layout().appendPage(layout().page(0).size());
    host::model::setFacingPages(layout(), true);
    // Returns the key of the spread guide list for the document page at a 0-based index.
    const auto spreadOf = [](const host::model::Layout& on, size_t page) {
        return *host::model::guideListOfSlot(on, {host::model::PageList::Document, page}, xt::kGuideSpreadSet);
    };
    const auto positions = [](const host::model::Layout& on, host::model::GuideListKey key, host::model::GuideKind kind) {
        std::vector<double> out;
        for (const host::model::Guide& guide : on.guides().guides(key, kind))
            out.push_back(guide.position() / 65536.0);
        return out;
    };
    xt::GuideEntry entry{};
    entry.position = pt(700);
    // The spread of pages 2 and 3 gets a vertical guide at 700, past the 612 where its right page
    // starts, and a horizontal guide at -30.
    layout().guides().add(spreadOf(layout(), 1), host::model::GuideKind::Vertical, entry);
    entry.position = pt(-30);
    layout().guides().add(spreadOf(layout(), 1), host::model::GuideKind::Horizontal, entry);

    host::model::Layout& facing = host().documents().newDocument({.pageCount = 1});
    host::model::setFacingPages(facing, true);
    // Copied after the facing target's single first page, pages 2 and 3 again form a left and
    // right spread.
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), facing.ref(), pageList({2, 3}), 1, 4), 0);
    ASSERT_EQ(facing.pageCount(), 3u);
    EXPECT_EQ(positions(facing, spreadOf(facing, 1), host::model::GuideKind::Vertical), std::vector<double>{700})
        << "both pages carry the spread's guides; the spread takes them once";
    EXPECT_EQ(positions(facing, spreadOf(facing, 1), host::model::GuideKind::Horizontal), std::vector<double>{-30});

    // Page 3 alone goes to the left of a spread of its own: the guides move with it.
    host::model::Layout& single = host().documents().newDocument({.pageCount = 1});
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), single.ref(), pageList({3}), 1, 4), 0);
    // Alone, page 3 starts its spread at 0, so the vertical guide moves left by 612: 700 − 612 =
    // 88. The horizontal guide at -30 does not depend on the page's horizontal place and stays
    // where it was.
    EXPECT_EQ(positions(single, spreadOf(single, 1), host::model::GuideKind::Vertical), std::vector<double>{88});
    EXPECT_EQ(positions(single, spreadOf(single, 1), host::model::GuideKind::Horizontal), std::vector<double>{-30});

    // A master spread's guides go with it into a new layout, in place of those it had.
    const int32_t master = layout().masters().page(0).ref();
    // entry still holds the -30 set above, so the source master's spread gets a vertical guide at
    // -30, while single's master gets a horizontal guide that the copy must replace.
    layout().guides().add({xt::kGuideSpreadSet, master}, host::model::GuideKind::Vertical, entry);
    single.guides().add({xt::kGuideSpreadSet, single.masters().page(0).ref()}, host::model::GuideKind::Horizontal, entry);
    // Copies master 1 of the source into single, whose first master then holds only the source's
    // guides.
    ASSERT_EQ(componentOp<xt::component::CopyPageCopyEntry>()(ref(), 1, single.ref()), 0);
    const host::model::GuideListKey copiedMaster{xt::kGuideSpreadSet, single.masters().page(0).ref()};
    EXPECT_EQ(positions(single, copiedMaster, host::model::GuideKind::Vertical), std::vector<double>{-30});
    EXPECT_TRUE(positions(single, copiedMaster, host::model::GuideKind::Horizontal).empty());
}

using host::model::DataBlock;
using host::model::HolderKind;

// kPlainId is never declared, so its bytes are carried as they are; kLinkId is declared in SetUp
// as a block of kLinkSize bytes with an item reference at kLinkOffset.
constexpr xt::FourLetterCode kPlainId = xt::fourCC("PLNA");
constexpr xt::FourLetterCode kLinkId = xt::fourCC("LNKA"); // a flag at 0 and an item at 4, declared
constexpr int32_t kLinkSize = 8;
constexpr int32_t kLinkOffset = 4;

/// The layout's copies of pages and items, their blocks set and read through the model.
class BlockCopyTest : public PageCopyTest {
protected:
    void SetUp() override
    {
        PageCopyTest::SetUp();
        // Declared before each test body runs, so every copy in these tests rewrites the item held
        // in kLinkId blocks of exactly kLinkSize bytes.
        ASSERT_EQ(hostOp<xt::op::DeclareXtDataItemReference>()(kLinkId, kLinkSize, kLinkOffset), 0);
    }

    static DataBlock link(int32_t item)
    {
        // Eight bytes, with the flag byte set to 1 and the item stored at offset 4 in the
        // machine's own byte order.
        DataBlock bytes(kLinkSize, 0);
        bytes[0] = 1;
        std::memcpy(bytes.data() + kLinkOffset, &item, sizeof item);
        return bytes;
    }
    static int32_t linked(const std::optional<DataBlock>& bytes)
    {
        // Gives -1 when the block is missing or is not kLinkSize bytes long, so such a block never
        // matches a real item.
        int32_t item = -1;
        if (bytes && bytes->size() == kLinkSize)
            std::memcpy(&item, bytes->data() + kLinkOffset, sizeof item);
        return item;
    }

    static void put(host::model::Layout& target, HolderKind kind, int32_t object, xt::FourLetterCode id, DataBlock bytes)
    {
        auto& store = target.dataBlocks();
        store.setBlock(store.holderRef(kind, object), id, std::move(bytes));
    }
    static std::optional<DataBlock> blockOf(const host::model::Layout& target, HolderKind kind, int32_t object, xt::FourLetterCode id)
    {
        // When the object has no holder, blockOf gives nullopt, the same as for a missing id.
        const host::model::DataBlockHolder* holder = target.dataBlocks().holder(kind, object);
        const DataBlock* block = holder ? holder->find(id) : nullptr;
        return block ? std::optional<DataBlock>(*block) : std::nullopt;
    }

    // The source's whole project as JSON text, so a later comparison can show that a copy left the
    // source unchanged.
    std::string saved() { return host::model::documentToJson(*host().documents().projectOf(layout())).dump(); }

    /// The top-level items of a page, in stacking order.
    static std::vector<int32_t> onPage(const host::model::Layout& target, size_t page)
    {
        return target.items().topLevelOnPage(target.page(page).ref());
    }
};

TEST_F(BlockCopyTest, CopiedPagesAndItemsCarryTheirBlocksAndReferencesNameTheCopies)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 1});
    // Stays on page 1, which is not copied, so a link to it has no copy to name.
    const int32_t behind = addBox(layout(), 0, rect(0, 0, 10, 10)).ref(); // on page 1, not copied
    const int32_t first = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    const int32_t naming = addBox(layout(), 1, rect(20, 0, 30, 10)).ref();
    const int32_t member = addBox(layout(), 1, rect(40, 0, 50, 10)).ref();
    const int32_t other = addBox(layout(), 1, rect(60, 0, 70, 10)).ref();
    const int32_t group = addGroup(layout(), {member, other}).ref();
    const int32_t table = addTable(layout(), 1, point(100, 0), {pt(50), pt(50)}, {pt(20)}).ref();
    // The table's second cell, found through its cell list.
    const int32_t cell = layout().items().table(table)->cells().at(1);
    put(layout(), HolderKind::Box, first, kPlainId, {1, 2, 3});
    put(layout(), HolderKind::BoxSecond, first, kPlainId, {4});
    put(layout(), HolderKind::Box, naming, kLinkId, link(first));
    // The same size as a link, but under an undeclared id, so none of its bytes are rewritten.
    put(layout(), HolderKind::Box, naming, kPlainId, {5, 6, 7, 8, 9, 10, 11, 12}); // undeclared: kept as it is
    put(layout(), HolderKind::Box, member, kLinkId, link(other));                 // within the group
    put(layout(), HolderKind::Box, other, kLinkId, link(behind));                 // to a page left behind
    put(layout(), HolderKind::Box, group, kPlainId, {13});
    put(layout(), HolderKind::Box, table, kPlainId, {14});
    put(layout(), HolderKind::Box, cell, kLinkId, link(first));
    put(layout(), HolderKind::Page, layout().page(1).ref(), kLinkId, link(naming));
    // At 9 bytes the block does not match the declared size of 8, so the copy keeps it byte for
    // byte, still naming first's original reference.
    DataBlock longer = link(first);
    longer.push_back(0); // another size is another layout of the block
    put(layout(), HolderKind::BoxSecond, naming, kLinkId, longer);
    const std::string source = saved();

    // Source page 2 goes after target page 1 and becomes target page index 1.
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), target.ref(), pageList({2}), 1, 4), 0);
    const std::vector<int32_t> copies = onPage(target, 1);
    ASSERT_EQ(copies.size(), 4u) << "two boxes, the group and the table";
    const int32_t firstCopy = copies[0];
    const int32_t namingCopy = copies[1];
    const int32_t groupCopy = copies[2];
    const int32_t tableCopy = copies[3];
    // The group's copy lists the member's copy first and other's copy second, the order addGroup
    // was given.
    const int32_t memberCopy = target.items().find(groupCopy)->members().at(0);
    const int32_t otherCopy = target.items().find(groupCopy)->members().at(1);
    const int32_t cellCopy = target.items().table(tableCopy)->cells().at(1);

    EXPECT_EQ(blockOf(target, HolderKind::Box, firstCopy, kPlainId), (DataBlock{1, 2, 3}));
    EXPECT_EQ(blockOf(target, HolderKind::BoxSecond, firstCopy, kPlainId), (DataBlock{4}));
    EXPECT_EQ(linked(blockOf(target, HolderKind::Box, namingCopy, kLinkId)), firstCopy);
    EXPECT_EQ(blockOf(target, HolderKind::Box, namingCopy, kPlainId), (DataBlock{5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(blockOf(target, HolderKind::BoxSecond, namingCopy, kLinkId), longer);
    EXPECT_EQ(linked(blockOf(target, HolderKind::Box, memberCopy, kLinkId)), otherCopy);
    // other's link named behind, which was not copied, so the item becomes 0 while the flag byte
    // stays 1, exactly as link(0) builds it.
    EXPECT_EQ(blockOf(target, HolderKind::Box, otherCopy, kLinkId), link(0)) << "an item left behind is named by none";
    EXPECT_EQ(blockOf(target, HolderKind::Box, groupCopy, kPlainId), (DataBlock{13}));
    EXPECT_EQ(blockOf(target, HolderKind::Box, tableCopy, kPlainId), (DataBlock{14}));
    EXPECT_EQ(linked(blockOf(target, HolderKind::Box, cellCopy, kLinkId)), firstCopy);
    // The page's own block is rewritten too: it named naming, so it now names naming's copy.
    EXPECT_EQ(linked(blockOf(target, HolderKind::Page, target.page(1).ref(), kLinkId)), namingCopy);
    EXPECT_FALSE(blockOf(target, HolderKind::Page, target.page(0).ref(), kLinkId)) << "the page before stays bare";
    // Compared with the JSON taken before the copy.
    EXPECT_EQ(saved(), source) << "the source keeps its blocks as they were";
}

TEST_F(BlockCopyTest, EachCopyOfPagesListedTwiceNamesItsOwnItemsOnLaterPagesToo)
{
    const int32_t naming = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t named = addBox(layout(), 1, rect(0, 0, 10, 10)).ref();
    put(layout(), HolderKind::Box, naming, kLinkId, link(named));
    put(layout(), HolderKind::Page, layout().page(0).ref(), kPlainId, {7});

    // In front of the source's pages, which move back behind the copies.
    ASSERT_EQ(componentOp<xt::component::CopyPages>()(ref(), ref(), pageList({1, 2, 1, 2}), 0, 4), 0);
    // The copies of 1, 2, 1 and 2 take indexes 0 to 3 and the originals move to 4 and 5, six pages
    // in all.
    ASSERT_EQ(layout().pageCount(), 6u);
    EXPECT_EQ(linked(blockOf(layout(), HolderKind::Box, naming, kLinkId)), named) << "the source is unchanged";
    // Indexes 0 and 2 hold copies of page 1. Each copy's link must name the copy of named on the
    // very next page, not the other pair's copy or the original.
    for (const size_t page : {size_t{0}, size_t{2}}) {
        const std::vector<int32_t> namingCopy = onPage(layout(), page);
        const std::vector<int32_t> namedCopy = onPage(layout(), page + 1);
        ASSERT_EQ(namingCopy.size(), 1u);
        ASSERT_EQ(namedCopy.size(), 1u);
        EXPECT_EQ(linked(blockOf(layout(), HolderKind::Box, namingCopy[0], kLinkId)), namedCopy[0]) << "page " << page + 1;
        // Page 1's block goes to each of its copies and to none of page 2's copies.
        EXPECT_EQ(blockOf(layout(), HolderKind::Page, layout().page(page).ref(), kPlainId), (DataBlock{7}));
        EXPECT_FALSE(blockOf(layout(), HolderKind::Page, layout().page(page + 1).ref(), kPlainId));
    }
}

TEST_F(BlockCopyTest, AnItemCopiedAloneCarriesItsBlocksAndNamesOnlyWhatCameWithIt)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 1});
    const int32_t first = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
    const int32_t naming = addBox(layout(), 0, rect(20, 0, 30, 10)).ref();
    const int32_t member = addBox(layout(), 0, rect(40, 0, 50, 10)).ref();
    const int32_t other = addBox(layout(), 0, rect(60, 0, 70, 10)).ref();
    const int32_t group = addGroup(layout(), {member, other}).ref();
    put(layout(), HolderKind::Box, naming, kLinkId, link(first));
    put(layout(), HolderKind::Box, naming, kPlainId, {1});
    put(layout(), HolderKind::Box, member, kLinkId, link(other));

    // Copied alone, naming's link to first has no copy of first to name, so it comes out as
    // link(0) while the plain block arrives whole.
    ASSERT_EQ(hostOp<xt::op::XsqOp1307>()(ref(), naming, target.ref(), 1), 0);
    // Copying the group copies both of its members, so member's link names other's copy.
    ASSERT_EQ(hostOp<xt::op::XsqOp1307>()(ref(), group, target.ref(), 1), 0);
    const std::vector<int32_t> copies = onPage(target, 0);
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(blockOf(target, HolderKind::Box, copies[0], kLinkId), link(0));
    EXPECT_EQ(blockOf(target, HolderKind::Box, copies[0], kPlainId), (DataBlock{1}));
    const auto& members = target.items().find(copies[1])->members();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(linked(blockOf(target, HolderKind::Box, members[0], kLinkId)), members[1]);
}

TEST_F(BlockCopyTest, AMasterSpreadCopiedIntoANewLayoutCarriesItsBlocks)
{
    host::model::Layout& target = host().documents().newDocument({.pageCount = 1});
    const int32_t master = layout().masters().page(0).ref();
    // Both boxes are added through the item store onto the source's first master page, not onto a
    // document page.
    const int32_t first = layout().items().addItem(master, xt::BoxKind::Plain, xt::shape::kRectangle, rect(0, 0, 10, 10)).ref();
    const int32_t naming = layout().items().addItem(master, xt::BoxKind::Plain, xt::shape::kRectangle, rect(20, 0, 30, 10)).ref();
    put(layout(), HolderKind::Box, naming, kLinkId, link(first));
    put(layout(), HolderKind::Page, master, kPlainId, {9});

    // Copies master 1 of the source into target, whose first master then holds the copied boxes.
    ASSERT_EQ(componentOp<xt::component::CopyPageCopyEntry>()(ref(), 1, target.ref()), 0);
    const int32_t copiedMaster = target.masters().page(0).ref();
    const std::vector<int32_t> copies = target.items().topLevelOnPage(copiedMaster);
    ASSERT_EQ(copies.size(), 2u);
    // copies[1] is naming's copy, and its link names first's copy in the target.
    EXPECT_EQ(linked(blockOf(target, HolderKind::Box, copies[1], kLinkId)), copies[0]);
    EXPECT_EQ(blockOf(target, HolderKind::Page, copiedMaster, kPlainId), (DataBlock{9}));
}

} // namespace
} // namespace host_tests
