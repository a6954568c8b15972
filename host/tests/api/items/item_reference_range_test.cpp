// Item references stop at the highest a document file keeps: at the top of the range every way of making
// items refuses the whole making, says why, and leaves the layout as it was, so a later save still opens.
#include <cstring>
#include <functional>
#include <string>

#include "host/model/document_file/document_json.h"
#include "host/model/limits.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_text.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/groups.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/new_items.h"
#include "xtapi/ops/spreads.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

// Fixture that moves a layout to the top of the reference range and makes items there. It then
// checks whether the document still saves and reopens.
class ItemReferenceRangeTest : public PagesTest {
protected:
    /// The layout as a document at the top of the range leaves it: `left` references before the last.
    void referencesLeft(int32_t left, host::model::Layout* of = nullptr)
    {
        (of ? *of : layout()).items().restoreHighestRef(host::model::kMostItemRef - left);
    }

    // Makes a rectangle record, gives it a rectangle on the page, and inserts it. Returns the
    // insert's status, where 0 means an item was made.
    int32_t insertBox()
    {
        void* record = nullptr;
        EXPECT_EQ(hostOp<xt::op::NewBoxRecord>()(0, 5, xt::shape::kRectangle, &record), 0);
        static_cast<xt::BoxRecord*>(record)->geometry.rect = rect(300, 300, 350, 350);
        int32_t item = 0;
        const int32_t status = hostOp<xt::op::InsertBox>()(ref(), record, 0, 0, 1, &item);
        // The record is released on success and on refusal alike, so a refused insert leaves no
        // record held.
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
        return status;
    }

    xt::Handle pageList(int16_t page)
    {
        // Two bytes hold the one int16 page number written at offset 0.
        xt::Handle list = hostOp<xt::op::NewHandle>()(2);
        xt::writeAt(*list, page, 0);
        return list;
    }

    // An empty string means the save and the reopen both succeeded. Otherwise it is the first
    // error met.
    std::string savedAndOpened()
    {
        const auto file = m_folder.path() / "top.json";
        const host::model::SaveResult saved = host::model::saveDocument(*host().documents().projectOf(layout()), file);
        if (!saved)
            return saved.error;
        host::model::DocumentModel model;
        return host::model::openDocument(file, model).error;
    }
};

TEST_F(ItemReferenceRangeTest, TheLastReferenceIsGivenAndTheNextItemIsRefusedWithAMessage)
{
    // The highest reference becomes kMostItemRef - 2. The two inserts take kMostItemRef - 1 and
    // kMostItemRef, and a third has none left.
    referencesLeft(2);
    ASSERT_EQ(insertBox(), 0);
    ASSERT_EQ(insertBox(), 0);
    EXPECT_EQ(layout().items().highestRef(), host::model::kMostItemRef);
    EXPECT_TRUE(host().messageBoxes().empty());

    const size_t before = items().size();
    EXPECT_NE(insertBox(), 0);
    // The refused insert made no item and showed exactly one message.
    EXPECT_EQ(items().size(), before);
    ASSERT_EQ(host().messageBoxes().size(), 1u);
    EXPECT_EQ(host().messageBoxes().back().text, host::model::kItemReferenceLimitMessage);
    EXPECT_EQ(savedAndOpened(), "");
}

TEST_F(ItemReferenceRangeTest, AMakingThatNeedsMoreReferencesThanAreLeftMakesNothing)
{
    // Two boxes, a text box and a group of two on page 1 and two boxes on the master page: each way below
    // would make at least two items.
    const int32_t first = addBox(layout(), 0, rect(10, 10, 50, 50)).ref();
    const int32_t second = addBox(layout(), 0, rect(60, 10, 100, 50)).ref();
    const int32_t text = addTextBox(layout(), 0, rect(110, 10, 150, 200)).ref();
    setText(layout(), text, "a\tb\r");
    const int32_t group = addGroup(layout(), {addBox(layout(), 0, rect(200, 10, 220, 30)).ref(),
        addBox(layout(), 0, rect(230, 10, 250, 30)).ref()}).ref();
    const int32_t master = layout().masters().page(0).ref();
    for (int i = 0; i < 2; ++i)
        items().addItem(master, xt::BoxKind::Plain, xt::shape::kRectangle, rect(10, 10 + 50 * i, 40, 40 + 50 * i));
    host::model::Layout& other = host().newDocument({.pageCount = 1});
    // Makes the first layout current again for the cases that act on it.
    host().documents().setCurrent(&layout());
    struct Case {
        const char* how;
        std::function<int32_t()> make;
        host::model::Layout* into = nullptr; // the layout the items would be made in, when not the current one
    } const cases[] = {
        {"duplicate of two items", [&] { select(layout(), {first, second}); return runCommand(506); }},
        {"paste of two items", [&] {
             select(layout(), {first, second});
             EXPECT_EQ(runCommand(205), 0);
             return runCommand(206);
         }},
        {"a group of two items", [&] {
             select(layout(), {first, second});
             return hostOp<xt::op::XgsOp3970>()(0, 0);
         }},
        {"a table of one cell", [&] {
             host::model::storyOfTextBox(layout(), text)->select(0, 3);
             int32_t table = 0;
             return componentOp<xt::component::MakeTableFromText>()(text, 1, 1, 0, 1, 0, &table);
         }},
        {"a group copied to a page", [&] { return hostOp<xt::op::XsqOp1307>()(ref(), group, ref(), 2); }},
        {"a page copied", [&] {
             const xt::Handle list = pageList(1);
             const int32_t status = componentOp<xt::component::CopyPages>()(ref(), ref(), list, 2, 0);
             hostOp<xt::op::DisposeHandle>()(list);
             return status;
         }},
        {"a master spread copied into another layout",
            [&] { return componentOp<xt::component::CopyPageCopyEntry>()(ref(), 1, other.ref()); }, &other},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        host::model::Layout& into = c.into ? *c.into : layout();
        // Only one reference is left in the layout each making would fill, one fewer than any of
        // the cases needs.
        referencesLeft(1, &into);
        const size_t items = into.items().stackingOrder().size();
        const size_t pages = layout().pageCount();
        const size_t messages = host().messageBoxes().size();

        EXPECT_NE(c.make(), 0);

        // Neither the item count nor the page count moves: a refused making leaves nothing half
        // made.
        EXPECT_EQ(into.items().stackingOrder().size(), items);
        EXPECT_EQ(layout().pageCount(), pages);
        ASSERT_EQ(host().messageBoxes().size(), messages + 1);
        EXPECT_EQ(host().messageBoxes().back().text, host::model::kItemReferenceLimitMessage);
    }
    // The other layout still holds no items, even after the master-copy case was refused.
    EXPECT_EQ(other.items().size(), 0u);
    // A layout pushed to the top of the range still saves and reopens.
    EXPECT_EQ(savedAndOpened(), "");
}

} // namespace
} // namespace host_tests
