// The host item record: an independent snapshot that is applied only by BoxRecordOp3010, with each
// field at its fixed offset for every kind of item.
#include <cstring>

#include "host/tests/item_fixture.h"
#include "xtapi/ops/items.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;
using xt::op::BoxRecordOp3010;
using xt::op::GetBoxRecord;
using xt::op::ReleaseBoxRecord;

// Fixture around the three host operations a plug-in uses on item records: read one, apply it,
// hand it back. The host tracks each record it hands out in items().records() until it is
// released.
class ItemRecordTest : public ItemTest {
protected:
    // A null first argument asks for a new record. Item 0 means the current (selected) item. The
    // result is null when no item answers the reference or no document is open.
    xt::BoxRecord* recordOf(int32_t item) { return static_cast<xt::BoxRecord*>(hostOp<GetBoxRecord>()(nullptr, item, 0)); }
    // With item 0 the fields go back to the item the record was read from. Another reference sends
    // them to that item instead. 0 means success; non-zero means the whole record was refused.
    int16_t apply(xt::BoxRecord* record, int32_t item = 0) { return hostOp<BoxRecordOp3010>()(record, item, 0, 1); }
    // After this call the host no longer counts the record, and any later apply of it is refused.
    void release(void* record) { hostOp<ReleaseBoxRecord>()(record, 1); }
};

// rect() takes (top, left, bottom, right), so bottom 30 below is the box's own value, not the
// record's 100.
TEST_F(ItemRecordTest, ARecordChangedAndReleasedWithoutApplyingLeavesTheItemAlone)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    ASSERT_NE(record, nullptr);
    record->geometry.rect = rect(0, 0, 100, 100);
    record->weight = pt(4);
    release(record);

    EXPECT_EQ(items().bounds(box).bottom, pt(30));
    EXPECT_EQ(box.weight(), 0);
}

TEST_F(ItemRecordTest, ApplyingARecordWritesItsFieldsToTheItem)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    // Top 20, left 10, bottom 60, right 30: the checks read back the top and right sides.
    record->geometry.rect = rect(20, 10, 60, 30);
    record->weight = pt(2);
    // Index 3 of the outsets is read back through box.outset(3).
    record->outsets[3] = pt(1.5);
    EXPECT_EQ(apply(record), 0);
    release(record);

    EXPECT_EQ(box.rect().top, pt(20));
    EXPECT_EQ(box.rect().right, pt(30));
    EXPECT_EQ(box.weight(), pt(2));
    EXPECT_EQ(box.outset(3), pt(1.5));
}

TEST_F(ItemRecordTest, TwoRecordsOfOneItemAreIndependentCopies)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* first = recordOf(box.ref());
    xt::BoxRecord* second = recordOf(box.ref());
    // Two reads of one item give two separate records, so a change to one cannot show in the
    // other.
    ASSERT_NE(first, second);
    first->geometry.rect.top += pt(1); // what a plug-in does to a record it never stores
    // The first record now reads 11 at its top, but the second still reads the item's original 10.
    EXPECT_EQ(xt::FixedRect(second->geometry.rect).top, pt(10));
    EXPECT_EQ(apply(second), 0);
    EXPECT_EQ(box.rect().top, pt(10)) << "storing the other copy must not pick up the shift";
    release(first);
    release(second);
}

TEST_F(ItemRecordTest, BytesTheHostDoesNotModelComeBackAsTheyWereApplied)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    // The array names give the offsets: reserved0 starts at byte 0, 192 + 74 = 266, and 434 + 103
    // = 537.
    record->reserved0[3] = 0x5A;
    record->reserved192[74] = 0xA5;
    record->reserved434[103] = 0x77; // the record's last byte
    ASSERT_EQ(apply(record), 0);
    release(record);

    xt::BoxRecord* again = recordOf(box.ref());
    // A fresh record of the item returns the bytes the last apply stored, though the item models
    // none of them.
    EXPECT_EQ(fieldAt<uint8_t>(again, 3), 0x5A);
    EXPECT_EQ(fieldAt<uint8_t>(again, 266), 0xA5);
    EXPECT_EQ(fieldAt<uint8_t>(again, 537), 0x77);
    // The modelled rectangle still comes from the item, next to the kept bytes.
    EXPECT_EQ(xt::FixedRect(again->geometry.rect).bottom, pt(30));

    // Cleared again, they stay cleared, and the modelled fields beside them keep their values.
    again->reserved0[3] = 0;
    again->reserved192[74] = 0;
    again->reserved434[103] = 0;
    again->weight = pt(2);
    ASSERT_EQ(apply(again), 0);
    release(again);
    xt::BoxRecord* cleared = recordOf(box.ref());
    // A value-initialised record gives an all-zero array to compare the cleared reserved192
    // against, byte by byte.
    const xt::BoxRecord nothing{};
    EXPECT_EQ(std::memcmp(cleared->reserved192, nothing.reserved192, sizeof nothing.reserved192), 0);
    EXPECT_EQ(fieldAt<uint8_t>(cleared, 3), 0);
    EXPECT_EQ(fieldAt<uint8_t>(cleared, 537), 0);
    // Weight was written in the same apply that cleared the bytes, and it still arrives.
    EXPECT_EQ(xt::Fixed{cleared->weight}, pt(2));
    release(cleared);
}

TEST_F(ItemRecordTest, KindShapeAndGroupByteStayTheHosts)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    // Kind 3 is what a text box shows in the Kinds table below. The box still comes back plain,
    // rectangular and without shape data.
    record->kind = 3;
    record->shape = 10;
    record->groupFlags = 1;
    ASSERT_EQ(apply(record), 0);
    release(record);
    EXPECT_EQ(box.kind(), xt::BoxKind::Plain);
    EXPECT_EQ(box.shape(), xt::shape::kRectangle);
    EXPECT_FALSE(box.hasShapeData());
}

TEST_F(ItemRecordTest, TheLockIsReadFromTheRecordButNotAppliedFromIt)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    box.setLocked(true);
    xt::BoxRecord* record = recordOf(box.ref());
    // On read, lockFlags mirrors the item's lock.
    EXPECT_EQ(record->lockFlags, xt::kItemLocked);
    record->lockFlags = 0;
    ASSERT_EQ(apply(record), 0);
    release(record);
    EXPECT_TRUE(box.isLocked()) << "the lock changes through the host's own command";
    box.setLocked(false);
    // Once the item itself is unlocked, a fresh record reads the lock as clear.
    record = recordOf(box.ref());
    EXPECT_EQ(record->lockFlags, 0);
    release(record);
}

TEST_F(ItemRecordTest, AnInsideOutRectangleIsRefusedAndTheItemKept)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    // Top 30 lies below bottom 10. The apply is refused as a whole, so the weight of 9, valid on
    // its own, is not stored either.
    record->geometry.rect = rect(30, 20, 10, 60);
    record->weight = pt(9);
    EXPECT_NE(apply(record), 0);
    release(record);
    EXPECT_EQ(box.rect().top, pt(10));
    EXPECT_EQ(box.weight(), 0);
}

TEST_F(ItemRecordTest, RereadingARecordInHandRefreshesItInPlace)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    box.setWeight(pt(3));
    // A held record passed back in is refilled from its own item, and the same pointer is
    // returned. So the weight set after the first read shows without a second record.
    EXPECT_EQ(hostOp<GetBoxRecord>()(record, 0, 0), record);
    EXPECT_EQ(xt::Fixed{record->weight}, pt(3));
    release(record);
}

TEST_F(ItemRecordTest, RecordsOfTheCurrentItemAndOfNone)
{
    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    // Before the select there is no current item, so reference 0 finds nothing.
    EXPECT_EQ(recordOf(0), nullptr) << "no current item";
    items().select(box.ref());
    xt::BoxRecord* record = recordOf(0);
    ASSERT_NE(record, nullptr);
    // Left 20 comes from rect(10, 20, 30, 60): the record is the selected box's.
    EXPECT_EQ(xt::FixedRect(record->geometry.rect).left, pt(20));
    release(record);
    EXPECT_EQ(recordOf(0x7FFFFFF0), nullptr) << "a reference that names no item";
}

TEST_F(ItemRecordTest, RecordsNotGivenOutByTheHostAreRefusedOrIgnored)
{
    xt::BoxRecord stranger{};
    // A record the host never handed out is not applied.
    EXPECT_NE(apply(&stranger), 0);
    release(&stranger); // nothing to free, nothing happens
    // Refreshing such a record also gives null instead of filling it.
    EXPECT_EQ(hostOp<GetBoxRecord>()(&stranger, 0, 0), nullptr);

    auto& box = addBox(layout(), 0, rect(10, 20, 30, 60));
    xt::BoxRecord* record = recordOf(box.ref());
    release(record);
    EXPECT_NE(apply(record), 0) << "a released record is no longer the host's";
    // The released record is no longer counted.
    EXPECT_EQ(items().records().size(), 0u);
}

TEST_F(ItemRecordTest, RecordsReadOneAfterAnotherEachBelongToTheirOwnItem)
{
    // A command reads and releases records over and over; each must show and store its own item.
    auto& first = addBox(layout(), 0, rect(10, 20, 30, 60));
    auto& second = addBox(layout(), 0, rect(100, 120, 130, 160));
    for (int pass = 0; pass < 3; ++pass) {
        xt::BoxRecord* ofFirst = recordOf(first.ref());
        EXPECT_EQ(xt::FixedRect(ofFirst->geometry.rect).top, pt(10));
        release(ofFirst);
        xt::BoxRecord* ofSecond = recordOf(second.ref());
        EXPECT_EQ(xt::FixedRect(ofSecond->geometry.rect).top, pt(100));
        ofSecond->weight = pt(pass + 1);
        EXPECT_EQ(apply(ofSecond), 0);
        release(ofSecond);
        // ofFirst was released earlier in this pass, so the first box keeps weight 0 through all
        // three passes.
        EXPECT_NE(apply(ofFirst), 0) << "the first record was handed back";
    }
    EXPECT_EQ(first.weight(), 0);
    // The last pass is pass 2, which stores 2 + 1 = 3.
    EXPECT_EQ(second.weight(), pt(3));
    EXPECT_EQ(items().records().size(), 0u);

    // Many held at once, then all handed back: none is the host's any more.
    std::vector<xt::BoxRecord*> held;
    // Forty records alternate between the two boxes. Each one is counted until it is released.
    for (int i = 0; i < 40; ++i)
        held.push_back(recordOf(i % 2 == 0 ? first.ref() : second.ref()));
    EXPECT_EQ(items().records().size(), held.size());
    for (xt::BoxRecord* record : held)
        release(record);
    EXPECT_EQ(items().records().size(), 0u);
    for (xt::BoxRecord* record : held)
        EXPECT_NE(apply(record), 0);
    // None of the refused applies changed the second box from the 3 stored in the loop.
    EXPECT_EQ(second.weight(), pt(3));
}

TEST_F(ItemRecordTest, ARecordCanBeAppliedToAnotherItem)
{
    auto& from = addBox(layout(), 0, rect(10, 20, 30, 60));
    auto& to = addBox(layout(), 0, rect(0, 0, 5, 5));
    from.setWeight(pt(2));
    xt::BoxRecord* record = recordOf(from.ref());
    EXPECT_EQ(apply(record, to.ref()), 0);
    release(record);
    // Bottom 30 is the source box's: the whole rectangle is copied, not only the weight.
    EXPECT_EQ(to.rect().bottom, pt(30));
    EXPECT_EQ(to.weight(), pt(2));
}

TEST_F(ItemRecordTest, NoDocumentNoRecord)
{
    // With the only project closed, reference 0 has no current item to name.
    host().documents().closeProject(host().documents().project(0));
    EXPECT_EQ(recordOf(0), nullptr);
}

/// What each kind of item shows at the record's fixed offsets.
struct KindCase {
    const char* name;
    // Expected byte at offset 40.
    uint8_t kind;
    // Expected byte at offset 41. It also decides whether offset 146 holds a handle or a
    // rectangle.
    uint8_t shape;
    // Expected byte at offset 388. Bit 0 is clear for a real group and set for a selection's
    // pseudo-group.
    uint8_t groupByte;
    xt::FixedRect rect; // at 146, unless the item has shape data
};

class ItemRecordKindTest : public ItemRecordTest, public ::testing::WithParamInterface<KindCase> {
protected:
    // Makes the item each case name asks for and returns its reference. Names not matched by the
    // first five tests (group and selection) both start by making the same two boxes.
    int32_t build(const std::string& name)
    {
        if (name == "plain")
            return addBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        if (name == "text")
            return addTextBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        if (name == "picture")
            return addPictureBox(layout(), 0, rect(10, 20, 30, 60)).ref();
        if (name == "line")
            return addLine(layout(), 0, point(10, 20), point(10, 60)).ref();
        if (name == "polygon")
            return addShape(layout(), 0, {point(10, 20), point(30, 40), point(10, 60)}).ref();
        const int32_t a = addBox(layout(), 0, rect(10, 20, 30, 40)).ref();
        const int32_t b = addBox(layout(), 0, rect(20, 30, 25, 60)).ref();
        if (name == "group")
            return addGroup(layout(), {a, b}).ref();
        // select() returns the reference of the selection, which is read as an item of its own.
        return select(layout(), {a, b}); // the pseudo-group of a selection
    }
};

TEST_P(ItemRecordKindTest, FieldsSitAtTheirOffsets)
{
    const KindCase& c = GetParam();
    xt::BoxRecord* record = recordOf(build(c.name));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(fieldAt<uint8_t>(record, 40), c.kind);
    EXPECT_EQ(fieldAt<uint8_t>(record, 41), c.shape);
    EXPECT_EQ(fieldAt<uint8_t>(record, 388), c.groupByte);
    // Kinds with shape data keep a handle at 146, whose block holds its rectangle at byte 4. Other
    // kinds keep four Fixed values there, at 146, 150, 154 and 158, in top, left, bottom, right
    // order.
    if (xt::shape::hasShapeData(c.shape)) {
        auto handle = fieldAt<xt::Handle>(record, 146);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(fieldAt<xt::FixedRect>(*handle, 4).top, c.rect.top);
        EXPECT_EQ(fieldAt<xt::FixedRect>(*handle, 4).right, c.rect.right);
    } else {
        EXPECT_EQ(fieldAt<xt::Fixed>(record, 146), c.rect.top);
        EXPECT_EQ(fieldAt<xt::Fixed>(record, 150), c.rect.left);
        EXPECT_EQ(fieldAt<xt::Fixed>(record, 154), c.rect.bottom);
        EXPECT_EQ(fieldAt<xt::Fixed>(record, 158), c.rect.right);
    }
    release(record);
}

// The lambda names each instance after its case, so a failure reads as, for example,
// .../FieldsSitAtTheirOffsets/line.
INSTANTIATE_TEST_SUITE_P(Kinds, ItemRecordKindTest,
    ::testing::Values(KindCase{"plain", 5, 5, 0, rect(10, 20, 30, 60)},
        KindCase{"text", 3, 5, 0, rect(10, 20, 30, 60)},
        KindCase{"picture", 4, 5, 0, rect(10, 20, 30, 60)},
        KindCase{"line", 5, 1, 0, rect(10, 20, 10, 60)},          // the record holds the two ends
        KindCase{"polygon", 5, 3, 0, rect(10, 20, 30, 60)},       // the shape data's rectangle
        KindCase{"group", 2, 5, 0, rect(10, 20, 30, 60)},         // a real group: bit 0 clear
        KindCase{"selection", 2, 5, 1, rect(10, 20, 30, 60)}),    // several selected items: bit 0 set
    [](const auto& kindCase) { return std::string(kindCase.param.name); });

TEST_F(ItemRecordTest, PictureAndTextFieldsTravelAtTheirOffsets)
{
    auto& picture = addPictureBox(layout(), 0, rect(0, 0, 100, 100));
    xt::BoxRecord* record = recordOf(picture.ref());
    // The fields are written at raw offsets. The same offset serves different fields by kind: 394
    // is an int16 picture bound for a picture, but the Fixed gutter for a text box.
    xt::writeAt(record, uint16_t{xt::kPictureMirroredAcross}, 38);
    xt::writeAt(record, int16_t{40}, 394);
    xt::writeAt(record, pt(7), 410);
    xt::writeAt(record, pt(-3), 418);
    xt::writeAt(record, pt(0.5), 430);
    ASSERT_EQ(apply(record), 0);
    release(record);
    EXPECT_EQ(picture.flags(), xt::kPictureMirroredAcross);
    EXPECT_EQ(picture.picture().bounds[2], 40);
    EXPECT_EQ(picture.picture().held[0], pt(7));
    EXPECT_EQ(picture.picture().offsets[0], pt(-3));
    EXPECT_EQ(picture.picture().scales[1], pt(0.5));

    auto& text = addTextBox(layout(), 0, rect(0, 0, 100, 100));
    record = recordOf(text.ref());
    xt::writeAt(record, pt(12), 394);
    xt::writeAt(record, pt(4), 398);
    xt::writeAt(record, uint8_t{3}, 422);
    // For a text box, offset 162 reaches the corner value read back through text.corner().
    xt::writeAt(record, pt(9), 162);
    ASSERT_EQ(apply(record), 0);
    release(record);
    EXPECT_EQ(text.text().gutter, pt(12));
    EXPECT_EQ(text.text().insetTop, pt(4));
    EXPECT_EQ(text.text().columns, 3);
    EXPECT_EQ(text.corner(), pt(9));
}

TEST_F(ItemRecordTest, AGroupRecordShowsItsMembersBoundsAndIsNotResizedByOne)
{
    const int32_t a = addBox(layout(), 0, rect(10, 20, 30, 40)).ref();
    const int32_t b = addBox(layout(), 0, rect(20, 30, 25, 60)).ref();
    auto& group = addGroup(layout(), {a, b});
    xt::BoxRecord* record = recordOf(group.ref());
    // The apply itself succeeds, but the group's bounds still follow its members. Right 60 comes
    // from b's rect(20, 30, 25, 60).
    record->geometry.rect = rect(0, 0, 1, 1);
    EXPECT_EQ(apply(record), 0);
    release(record);
    EXPECT_EQ(items().bounds(group).right, pt(60)) << "a group changes through its members, not its record";
}

} // namespace
} // namespace host_tests
