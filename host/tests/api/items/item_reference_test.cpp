// Item references are each layout's own: two open layouts may hold items of the same reference, and an
// operation given an item alone works on the one of the current layout.
#include <string>

#include "host/tests/item_fixture.h"
#include "xtapi/ops/data_blocks.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/text.h"

namespace host_tests {
namespace {

using namespace xt::op;
using host::model::testdoc::rect;

class ItemReferenceTest : public ItemTest {};

TEST_F(ItemReferenceTest, ANewLayoutsItemsTakeTheSameReferencesWhateverTheHostHoldsAlready)
{
    // Windows, pages and items of other layouts take references of their own.
    for (int i = 0; i < 5; ++i)
        host::model::testdoc::addBox(layout(), 0, rect(10 * i, 0, 10 * i + 5, 5));
    layout().items().windowRef();
    const int32_t first = host::model::testdoc::addBox(host().newDocument({.pageCount = 3}), 0, rect(0, 0, 5, 5)).ref();
    EXPECT_EQ(first, host::model::ReferenceAllocator::kFirst);
}

TEST_F(ItemReferenceTest, AnItemIsFoundInTheCurrentLayoutOnly)
{
    const int32_t picture = host::model::testdoc::addPictureBox(layout(), 0, rect(0, 0, 50, 50)).ref();
    host::model::Layout& other = host().newDocument({.pageCount = 1});
    const int32_t text = host::model::testdoc::addTextBox(other, 0, rect(0, 0, 50, 50)).ref();
    ASSERT_EQ(text, picture) << "each layout numbers its items from the same start";
    const int32_t onlyThere = host::model::testdoc::addTextBox(layout(), 0, rect(60, 0, 90, 50)).ref();
    ASSERT_EQ(other.items().find(onlyThere), nullptr);

    struct Case {
        const char* current;
        host::model::Layout* layout;
        int32_t isText; // IsTextBox of the shared reference
    } const cases[] = {{"the first layout", &layout(), 0}, {"the second layout", &other, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        host().documents().setCurrent(c.layout);
        EXPECT_EQ(hostOp<IsTextBox>()(picture), c.isText);
        int32_t story = 0, start = 0, end = 0, length = 0;
        EXPECT_EQ(hostOp<GetBoxTextInfo>()(picture, &story, &start, &end, &length) == 0, c.isText == 1);
        const int32_t holder = hostOp<GetBoxXtDataRef>()(picture);
        ASSERT_NE(holder, 0);
        const auto owner = c.layout->dataBlocks().ownerOf(holder);
        ASSERT_TRUE(owner.has_value());
        EXPECT_EQ(owner->object, picture);
    }
    // An item of a layout that is not current is no item to the operations, though its reference is free
    // in the current one.
    EXPECT_EQ(hostOp<IsTextBox>()(onlyThere), 0);
    EXPECT_EQ(hostOp<GetBoxXtDataRef>()(onlyThere), 0);
}

} // namespace
} // namespace host_tests
