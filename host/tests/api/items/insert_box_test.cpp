// Items made from whole records the way the plug-ins make them: NewBoxRecord, the fields filled in,
// InsertBox, and the item read back as a user (and GetBoxRecord) sees it.
#include <cstring>

#include "host/model/items/outline/line_geometry.h"
#include "host/model/spread_layout.h"
#include "host/tests/item_fixture.h"
#include "xtapi/ops/items.h"
#include "xtapi/ops/new_items.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

/// A record as a plug-in fills one; every field InsertBox takes is set to something other than the
/// blank record's value, so a field left out shows up as a difference.
struct RecordCase {
    const char* what;
    uint8_t kind;
    uint8_t shape;
    xt::FixedRect geometry;
    // The line style sits in the bits above kLineStyleShift and the arrowheads in the low two
    // bits, as the first test unpacks them.
    uint8_t style;
    int16_t frameColour;
    int16_t backgroundColour;
};

// Geometry is (top, left, bottom, right), and a line's rect holds its two ends. The third record,
// with left 400 and right 100, therefore runs right to left.
const RecordCase kRecords[] = {
    {"straight line, dash and dot, arrows at both ends", 0, xt::shape::kLine, {pt(100), pt(50), pt(40), pt(300)},
        static_cast<uint8_t>(3 << xt::kLineStyleShift | xt::kArrowAtFirst | xt::kArrowAtSecond), xt::kRegistrationColour,
        xt::kRegistrationColour},
    {"orthogonal line, dotted, arrow at its second end", 5, xt::shape::kLineDown, {pt(20), pt(80), pt(200), pt(80)},
        static_cast<uint8_t>(1 << xt::kLineStyleShift | xt::kArrowAtSecond), xt::kBlackColour, xt::kNoColour},
    {"line drawn right to left", 0, xt::shape::kLine, {pt(60), pt(400), pt(60), pt(100)}, 0, xt::kWhiteColour,
        xt::kNoColour},
    {"text box, long dashes", 3, xt::shape::kRectangle, {pt(300), pt(40), pt(340), pt(90)},
        static_cast<uint8_t>(4 << xt::kLineStyleShift), xt::kBlackColour, xt::kWhiteColour},
    {"filled circle", 5, xt::shape::kOval, {pt(500), pt(500), pt(520), pt(520)}, 0, xt::kBlackColour, xt::kBlackColour},
    {"picture box with a rounded corner", 4, xt::shape::kRoundedCorner, {pt(600), pt(40), pt(700), pt(200)},
        static_cast<uint8_t>(2 << xt::kLineStyleShift), xt::kRegistrationColour, xt::kNoColour},
};

xt::BoxRecord filled(const RecordCase& c)
{
    xt::BoxRecord record{};
    record.kind = c.kind;
    record.shape = c.shape;
    record.geometry.rect = c.geometry;
    // Kind 3 is the text box in kRecords, and only it is turned, by 90 degrees.
    record.angle = c.kind == 3 ? pt(90) : pt(0);
    record.flags = 0x0010;
    // 0x8000 is half a point in 16.16 fixed; 0xC000 below is three quarters of full shade.
    record.weight = 0x8000;
    record.style = c.style;
    record.frameColour = c.frameColour;
    record.frameShade = 0xC000;
    record.backgroundColour = c.backgroundColour;
    // A record with no background colour carries shade 0. The others carry full shade, kFixedOne.
    record.backgroundShade = c.backgroundColour == xt::kNoColour ? 0 : xt::kFixedOne;
    record.itemFlags = 0x01;  // the no-background bit some plug-ins set on lines and labels
    record.makerByte = 0x07;  // a byte the host keeps without meaning
    for (size_t side = 0; side < 4; ++side)
        record.outsets[side] = pt(static_cast<double>(side + 1));
    if (c.shape == xt::shape::kRoundedCorner)
        record.corner = pt(6);
    // Text insets are filled only for the text record.
    if (c.kind == 3) {
        record.content.text.insetTop = pt(2);
        record.content.text.insetsAcross[0] = pt(3);
        record.content.text.insetsAcross[1] = pt(3);
        record.content.text.insetBottom = pt(1);
        record.content.text.columns = 1;
    }
    return record;
}

class InsertBoxTest : public ItemTest {
protected:
    xt::DocumentRef ref() { return layout().ref(); }

    /// NewBoxRecord, the fields copied in (kind and shape too, as a plug-in may write any byte),
    /// InsertBox, ReleaseBoxRecord; the status and the new item.
    std::pair<int32_t, int32_t> insert(const xt::BoxRecord& fields)
    {
        void* record = nullptr;
        // The kind and shape given here are overwritten by the memcpy below, so every case starts
        // from the same host-made record.
        EXPECT_EQ(hostOp<xt::op::NewBoxRecord>()(0, 5, xt::shape::kRectangle, &record), 0);
        if (!record)
            return {-99, 0};
        std::memcpy(record, &fields, sizeof fields);
        // -7 marks the item as unwritten. The refusal test's check for 0 therefore shows that
        // InsertBox wrote it.
        int32_t item = -7;
        const int32_t status = hostOp<xt::op::InsertBox>()(ref(), record, 0, 0, 1, &item);
        // Released whether the insert worked or not.
        hostOp<xt::op::ReleaseBoxRecord>()(record, 1);
        return {status, item};
    }

    xt::BoxRecord readBack(int32_t item)
    {
        // GetBoxRecord hands out a record the caller releases. The copy is taken first so the
        // comparison outlives the release.
        auto* record = static_cast<xt::BoxRecord*>(hostOp<xt::op::GetBoxRecord>()(nullptr, item, 0));
        EXPECT_NE(record, nullptr);
        xt::BoxRecord copy{};
        if (record)
            copy = *record;
        hostOp<xt::op::ReleaseBoxRecord>()(record, 0);
        return copy;
    }
};

TEST_F(InsertBoxTest, EveryFieldOfTheRecordReachesTheNewItem)
{
    for (const RecordCase& c : kRecords) {
        SCOPED_TRACE(c.what);
        const xt::BoxRecord given = filled(c);
        const auto [status, item] = insert(given);
        ASSERT_EQ(status, 0);
        ASSERT_NE(item, 0);
        // The record read back is the record given, byte for byte.
        const xt::BoxRecord back = readBack(item);
        // A whole-record compare: any field the host changes or drops fails the case.
        EXPECT_EQ(std::memcmp(&back, &given, sizeof back), 0);

        const host::model::Item& made = *items().find(item);
        EXPECT_EQ(made.shape(), c.shape);
        EXPECT_EQ(made.weight(), 0x8000);
        // For example, style 3 << kLineStyleShift reads back as line style 3.
        EXPECT_EQ(made.lineStyle(), (c.style & xt::kLineStyleMask) >> xt::kLineStyleShift);
        // The arrowheads are the low two bits of style.
        EXPECT_EQ(made.arrowheads(), c.style & 3);
        EXPECT_EQ(made.frame().colour, c.frameColour);
        EXPECT_EQ(made.background().colour, c.backgroundColour);
        // With no other page made current, new items land on page 0.
        EXPECT_EQ(made.pageRef(), layout().page(0).ref());
    }
}

TEST_F(InsertBoxTest, ALineKeepsItsEndsInTheOrderGiven)
{
    const auto [status, item] = insert(filled(kRecords[2]));
    ASSERT_EQ(status, 0);
    // lineEnds takes the stored rect as given, so the ends keep their order: h 400 first, then h
    // 100.
    const host::model::LineEnds ends = host::model::lineEnds(items().find(item)->rect(), 0);
    EXPECT_EQ(ends.first.h, pt(400));
    EXPECT_EQ(ends.second.h, pt(100));
    // The bounds, unlike the ends, run low to high, so left is 100.
    EXPECT_EQ(items().bounds(*items().find(item)).left, pt(100));
}

TEST_F(InsertBoxTest, TheNewItemIsCurrentOnTheCurrentPageAndKeepsItsLock)
{
    // The second page becomes current before the insert, so the new item is placed there.
    host::model::makeCurrent(layout(), {host::model::PageList::Document, 1});
    xt::BoxRecord locked = filled(kRecords[4]);
    // lockFlags is set after filled(), so only this case is locked.
    locked.lockFlags = xt::kItemLocked;
    const auto [status, item] = insert(locked);
    ASSERT_EQ(status, 0);
    int32_t current = 0;
    // GetCurrentBox reports the new item, so the insert also makes it current.
    hostOp<xt::op::GetCurrentBox>()(&current);
    EXPECT_EQ(current, item);
    EXPECT_EQ(items().find(item)->pageRef(), layout().page(1).ref());
    EXPECT_TRUE(items().find(item)->isLocked());
}

TEST_F(InsertBoxTest, ARecordThatDescribesNoSoundItemIsRefusedAndNothingIsMade)
{
    struct Bad {
        const char* what;
        void (*spoil)(xt::BoxRecord&);
    };
    // Each entry spoils one field of the first line record, which is otherwise accepted.
    const Bad bad[] = {
        {"a line of no length", [](xt::BoxRecord& r) { r.geometry.rect = rect(50, 50, 50, 50); }},
        {"a box inside out", [](xt::BoxRecord& r) { r.shape = xt::shape::kRectangle; r.geometry.rect = rect(90, 50, 40, 100); }},
        {"a box of no height", [](xt::BoxRecord& r) { r.shape = xt::shape::kRectangle; r.geometry.rect = rect(40, 50, 40, 100); }},
        {"a polygon without shape data", [](xt::BoxRecord& r) { r.shape = xt::shape::kPolygon; }},
        {"a shape past the last", [](xt::BoxRecord& r) { r.shape = 12; }},
        {"a group without members", [](xt::BoxRecord& r) { r.kind = static_cast<uint8_t>(xt::BoxKind::Group); }},
        {"a kind past the last", [](xt::BoxRecord& r) { r.kind = 6; }},
        {"a negative weight", [](xt::BoxRecord& r) { r.weight = -1; }},
        {"a frame shade above full", [](xt::BoxRecord& r) { r.frameShade = xt::kFixedOne + 1; }},
        {"a background shade below none", [](xt::BoxRecord& r) { r.backgroundShade = -1; }},
        {"a frame colour the layout lacks", [](xt::BoxRecord& r) { r.frameColour = 999; }},
        {"a background colour the layout lacks", [](xt::BoxRecord& r) { r.backgroundColour = 999; }},
    };
    const size_t before = items().size();
    for (const Bad& b : bad) {
        SCOPED_TRACE(b.what);
        xt::BoxRecord record = filled(kRecords[0]);
        b.spoil(record);
        const auto [status, item] = insert(record);
        EXPECT_NE(status, 0);
        EXPECT_EQ(item, 0);
    }
    // Across all twelve refusals, the item count stays unchanged.
    EXPECT_EQ(items().size(), before);
}

TEST_F(InsertBoxTest, AFailedInsertMakesNothing)
{
    const size_t before = items().size();
    // Arms a failure for the next InsertBox call only.
    host::context().faults().failNth("InsertBox", 1);
    const auto [status, item] = insert(filled(kRecords[0]));
    EXPECT_NE(status, 0);
    EXPECT_EQ(items().size(), before);
    // The fault is spent on the first call, so the second insert of the same record succeeds.
    EXPECT_EQ(insert(filled(kRecords[0])).first, 0) << "the next call works";
}

} // namespace
} // namespace host_tests
