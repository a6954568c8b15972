// Layers through the "QLY" component a plug-in acquires: find, create, make current (new items go on
// the current layer), put an item on a layer, delete (its items moved or deleted with it).
#include "host/model/layers/layer_edits.h"
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/new_items.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
using host::model::Item;

class LayerComponentTest : public PagesTest {
protected:
    int32_t create(const char* name)
    {
        // Starts at -9, so a call that reports success without writing the layer is caught by the
        // comparisons that follow.
        int32_t layer = -9;
        // Uses EXPECT rather than ASSERT because gtest's ASSERT macros return from the function
        // and compile only in functions returning void.
        EXPECT_EQ(componentOp<xt::component::CreateLayer>()(ref(), name, &layer), 0) << name;
        return layer;
    }

    int32_t layerOf(int32_t item)
    {
        int32_t layer = -9;
        EXPECT_EQ(componentOp<xt::component::GetItemLayer>()(ref(), item, &layer), 0);
        return layer;
    }

    /// Makes a box the way a plug-in does, through NewBoxRecord and InsertBox.
    int32_t insertBox()
    {
        // NewBoxRecord fills record; if it stays null, insertBox returns 0 without inserting
        // anything.
        void* record = nullptr;
        EXPECT_EQ(hostOp<xt::op::NewBoxRecord>()(0, static_cast<int32_t>(xt::BoxKind::Plain), xt::shape::kRectangle, &record), 0);
        if (!record)
            return 0;
        // Writes the rectangle at offset kRecordTopLeft before insertion, so every box made here
        // gets rect(10, 10, 50, 50) and lands on the layout's current layer.
        xt::writeAt(record, rect(10, 10, 50, 50), xt::kRecordTopLeft);
        int32_t item = 0;
        EXPECT_EQ(hostOp<xt::op::InsertBox>()(ref(), record, 0, 0, 1, &item), 0);
        // The record is released after InsertBox, whether or not the insertion succeeded.
        hostOp<xt::op::ReleaseBoxRecord>()(record, 0);
        return item;
    }
};

TEST_F(LayerComponentTest, ALayerIsCreatedFoundAndMadeCurrentAndNewItemsGoOnIt)
{
    int32_t current = -9;
    // A fresh layout starts with the default layer as its current layer.
    ASSERT_EQ(componentOp<xt::component::GetCurrentLayer>()(ref(), &current), 0);
    EXPECT_EQ(current, xt::kDefaultLayerId);
    // Made before the new layer exists, so it must stay on the default layer after the current
    // layer changes.
    const int32_t before = insertBox();

    const int32_t marks = create("Trimora");
    int32_t found = -9;
    ASSERT_EQ(componentOp<xt::component::FindLayer>()(ref(), "Trimora", &found), 0);
    EXPECT_EQ(found, marks);
    ASSERT_EQ(componentOp<xt::component::SetCurrentLayer>()(ref(), marks), 0);
    const int32_t after = insertBox();

    EXPECT_EQ(layerOf(before), xt::kDefaultLayerId);
    EXPECT_EQ(layerOf(after), marks);
    // The newest layer comes first in inOrder.
    EXPECT_EQ(layout().layers().inOrder().front().name, "Trimora") << "a new layer goes in front";
}

TEST_F(LayerComponentTest, BadNamesAndUnknownLayersAreRefused)
{
    create("Marks");
    int32_t layer = -9;
    struct Case {
        const char* name;
    } const refused[] = {{""}, {"Marks"}, {"Default"}, {"tab\there"}, {nullptr}};
    for (const Case& c : refused)
        EXPECT_EQ(componentOp<xt::component::CreateLayer>()(ref(), c.name, &layer), -1) << (c.name ? c.name : "null");
    // A name of 64 characters is refused as too long.
    const std::string tooLong(64, 'x');
    EXPECT_EQ(componentOp<xt::component::CreateLayer>()(ref(), tooLong.c_str(), &layer), -1);
    EXPECT_EQ(componentOp<xt::component::FindLayer>()(ref(), "marks", &layer), -1) << "names are matched exactly";
    EXPECT_EQ(componentOp<xt::component::SetCurrentLayer>()(ref(), 77), -1);
    EXPECT_EQ(componentOp<xt::component::SetItemLayer>()(ref(), 12345, xt::kDefaultLayerId), -1);
    // Only the default layer and Marks exist, so none of the refused calls added a layer.
    EXPECT_EQ(layout().layers().inOrder().size(), 2u);
}

TEST_F(LayerComponentTest, AGroupGoesToALayerWithItsMembers)
{
    Item& a = addBox(layout(), 0, rect(0, 0, 10, 10));
    Item& b = addBox(layout(), 0, rect(20, 20, 30, 30));
    Item& group = addGroup(layout(), {a.ref(), b.ref()});
    const int32_t layer = create("Back");
    ASSERT_EQ(componentOp<xt::component::SetItemLayer>()(ref(), group.ref(), layer), 0);
    EXPECT_EQ(layerOf(a.ref()), layer);
    EXPECT_EQ(layerOf(b.ref()), layer);
    // Once the group sits on a layer, a member cannot be moved on its own, and the call returns
    // -1.
    EXPECT_EQ(componentOp<xt::component::SetItemLayer>()(ref(), a.ref(), xt::kDefaultLayerId), -1)
        << "a member shares its group's layer";
}

TEST_F(LayerComponentTest, DeletingALayerMovesOrDeletesItsItems)
{
    struct Case {
        int32_t destination; // kDeleteLayerItems or the default layer
        size_t itemsLeft;
    } const cases[] = {{xt::kDeleteLayerItems, 1}, {xt::kDefaultLayerId, 2}};
    for (const Case& c : cases) {
        const int32_t keep = addBox(layout(), 0, rect(0, 0, 10, 10)).ref();
        // Creating "Marks" again on the second pass works only because the first pass deleted the
        // layer of that name, since duplicate names are refused.
        const int32_t layer = create("Marks");
        ASSERT_EQ(componentOp<xt::component::SetCurrentLayer>()(ref(), layer), 0);
        const int32_t mark = insertBox();
        ASSERT_EQ(componentOp<xt::component::DeleteLayerOp>()(ref(), layer, c.destination), 0);
        // Counted before the insertBox at the end of the pass, so it sees keep, plus mark when
        // mark was moved rather than deleted.
        EXPECT_EQ(items().topLevelOnPage(layout().page(0).ref()).size(), c.itemsLeft);
        EXPECT_NE(items().find(keep), nullptr);
        if (c.destination == xt::kDefaultLayerId) {
            EXPECT_EQ(layerOf(mark), xt::kDefaultLayerId);
        }
        int32_t current = -9;
        ASSERT_EQ(componentOp<xt::component::GetCurrentLayer>()(ref(), &current), 0);
        EXPECT_EQ(current, xt::kDefaultLayerId) << "the current layer went with it";
        // With the current layer deleted, new boxes fall back to the default layer.
        EXPECT_EQ(layerOf(insertBox()), xt::kDefaultLayerId);
        // Removes every top-level item so the next pass starts from an empty page; inside this
        // loop ref is the item, which hides the fixture's ref().
        for (int32_t ref : items().topLevelOnPage(layout().page(0).ref()))
            items().remove(ref);
    }
}

TEST_F(LayerComponentTest, TheDefaultLayerAndBadDestinationsAreRefused)
{
    const int32_t layer = create("Marks");
    // The default layer cannot be deleted, a layer cannot be its own destination, and an unknown
    // destination or layer (99) is refused.
    EXPECT_EQ(componentOp<xt::component::DeleteLayerOp>()(ref(), xt::kDefaultLayerId, xt::kDeleteLayerItems), -1);
    EXPECT_EQ(componentOp<xt::component::DeleteLayerOp>()(ref(), layer, layer), -1);
    EXPECT_EQ(componentOp<xt::component::DeleteLayerOp>()(ref(), layer, 99), -1);
    EXPECT_EQ(componentOp<xt::component::DeleteLayerOp>()(ref(), 99, xt::kDefaultLayerId), -1);
    // None of the refused calls removed Marks.
    EXPECT_NE(layout().layers().find(layer), nullptr);
}

TEST_F(LayerComponentTest, EachLayoutHasItsOwnLayers)
{
    create("Marks");
    host::model::Layout& other = host().documents().newDocument();
    int32_t found = -9;
    // Layers belong to one layout: the new document does not find Marks and holds only its default
    // layer.
    EXPECT_EQ(componentOp<xt::component::FindLayer>()(other.ref(), "Marks", &found), -1);
    EXPECT_EQ(other.layers().inOrder().size(), 1u);
}

TEST_F(LayerComponentTest, ItemsOnHiddenLayersAreNotShown)
{
    Item& box = addBox(layout(), 0, rect(0, 0, 10, 10));
    const int32_t layer = create("Hidden");
    ASSERT_EQ(componentOp<xt::component::SetItemLayer>()(ref(), box.ref(), layer), 0);
    // After the move the box is shown while its layer is visible, and hiding that layer hides the
    // box.
    EXPECT_TRUE(host::model::isShown(layout(), box));
    layout().layers().setVisible(layer, false);
    EXPECT_FALSE(host::model::isShown(layout(), box));
}

} // namespace
} // namespace host_tests
