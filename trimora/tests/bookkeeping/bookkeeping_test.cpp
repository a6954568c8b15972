// Telling Trimora's marks from the user's items: which tagged items each deletion takes, which of a page's
// items a list collects, and a label's height fitted to its text.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/model/composer/font_metrics.h"
#include "host/model/data_blocks.h"
#include "testing/test_text.h"
#include "trimora/bookkeeping/mark_tags.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

namespace testdoc = host::model::testdoc;

class BookkeepingTest : public TrimoraTest {
protected:
    int32_t box(double row)
    {
        return testdoc::addBox(layout(), 0, rect(10 + 20 * row, 10, 20 + 20 * row, 40)).ref();
    }

    void tag(int32_t item, const std::vector<uint8_t>& bytes)
    {
        auto& blocks = layout().dataBlocks();
        blocks.holder(blocks.holderRef(host::model::HolderKind::Box, item))->set(kMarkTagId, bytes);
    }

    int32_t tagged(double row, int16_t kind, Stamp stamp, int32_t around = 0)
    {
        const int32_t made = box(row);
        const MarkTag t = makeMarkTag(kind, stamp, around);
        const auto bytes = bytesOf(t);
        tag(made, {bytes.begin(), bytes.end()});
        return made;
    }

    bool exists(int32_t ref) { return items().find(ref) != nullptr; }
};

TEST_F(BookkeepingTest, EachDeletionTakesOnlyItsOwnMarks)
{
    const Stamp a{100, 1};
    const Stamp b{100, 2};
    const int32_t user = box(0);
    const int32_t pageMark = tagged(1, MarkCrop, a);
    const int32_t slug = tagged(2, MarkSlug, a);
    const int32_t boxMarkA = tagged(3, MarkCrop + kBoxModeKind, a);
    const int32_t boxMarkB = tagged(4, MarkArrow + kBoxModeKind, b);
    const int32_t oddSize = box(5);
    tag(oddSize, std::vector<uint8_t>(12, 0));  // an earlier version's block

    // A box run replacing the marks of stamp a: only that box's mark goes.
    EXPECT_EQ(m_probe->deleteMarks(1, true, &a), 1);
    EXPECT_FALSE(exists(boxMarkA));
    EXPECT_TRUE(exists(boxMarkB) && exists(pageMark) && exists(oddSize));
    // A page run: the page's marks and the block of another size, never a box's marks.
    EXPECT_EQ(m_probe->deleteMarks(1, false, &a), 3);
    EXPECT_FALSE(exists(pageMark) || exists(slug) || exists(oddSize));
    EXPECT_TRUE(exists(boxMarkB));
    // An empty stamp takes every box's marks.
    const Stamp none{};
    EXPECT_EQ(m_probe->deleteMarks(1, true, &none), 1);
    EXPECT_FALSE(exists(boxMarkB));
    EXPECT_TRUE(exists(user));
}

TEST_F(BookkeepingTest, ABoxRunTakesTheMarksOfItsStampThatNameItOrNoBox)
{
    // A box and its copy share a stamp; each tag names the box it was made around, and one written before
    // tags named their boxes names none.
    const Stamp a{100, 1};
    const int32_t marked = box(0);
    const int32_t copy = box(1);
    const int32_t mine = tagged(2, MarkCrop + kBoxModeKind, a, marked);
    const int32_t older = tagged(3, MarkArrow + kBoxModeKind, a);
    const int32_t copys = tagged(4, MarkCrop + kBoxModeKind, a, copy);
    const int32_t otherStamp = tagged(5, MarkCrop + kBoxModeKind, Stamp{100, 2}, marked);

    ASSERT_TRUE(apply(settings(30, 30), ModeBoxWithMarks, marked, a));
    EXPECT_FALSE(exists(mine) || exists(older));
    EXPECT_TRUE(exists(copys) && exists(otherStamp));
}

TEST_F(BookkeepingTest, TheDeletionsOfOnePageLeaveTheOtherPages)
{
    const int32_t onPage2 = testdoc::addBox(layout(), 1, rect(10, 10, 20, 20)).ref();
    tag(onPage2, std::vector<uint8_t>(28, 0));
    const Stamp none{};
    EXPECT_EQ(m_probe->deleteMarks(1, false, &none), 0);
    EXPECT_TRUE(exists(onPage2));
    EXPECT_EQ(m_probe->deleteMarks(2, false, &none), 1);
}

TEST_F(BookkeepingTest, APagesListHoldsItsOwnItemsAndAGroupOnceWhenNested)
{
    const int32_t first = box(0);
    const int32_t second = box(1);
    const int32_t inGroup1 = box(2);
    const int32_t inGroup2 = box(3);
    const int32_t group = testdoc::addGroup(layout(), {inGroup1, inGroup2}).ref();
    tagged(4, MarkCrop, Stamp{1, 1});
    int32_t found[8] = {};
    int32_t count = m_probe->collectPageItems(1, true, found, 8);
    std::vector<int32_t> nested(found, found + count);
    std::sort(nested.begin(), nested.end());
    EXPECT_EQ(nested, (std::vector<int32_t>{first, second, group}));
    count = m_probe->collectPageItems(1, false, found, 8);
    std::vector<int32_t> plain(found, found + count);
    std::sort(plain.begin(), plain.end());
    EXPECT_EQ(plain, (std::vector<int32_t>{first, second}));
}

TEST_F(BookkeepingTest, APageOfMarksAloneGivesAnEmptyList)
{
    tagged(0, MarkCrop, Stamp{1, 1});
    tagged(1, MarkRegistration, Stamp{1, 1});
    int32_t found[4] = {};
    EXPECT_EQ(m_probe->collectPageItems(1, true, found, 4), 0);
}

TEST_F(BookkeepingTest, GuideKindsAreTrimorasOwnAndThePageKindsAreNotTheBoxKinds)
{
    EXPECT_TRUE(IsOwnGuideKind(kGuideKindTrim));
    EXPECT_TRUE(IsOwnGuideKind(kGuideKindBoxBleed));
    EXPECT_FALSE(IsOwnGuideKind(kGuideKindTrim - 1));
    EXPECT_FALSE(IsOwnGuideKind(kGuideKindBoxBleed + 1));
    EXPECT_FALSE(IsOwnGuideKind(0));
    EXPECT_TRUE(isPageGuideKind(kGuideKindBleed));
    EXPECT_FALSE(isPageGuideKind(kGuideKindBoxTrim));
    EXPECT_FALSE(IsNotBoxGuideKind(kGuideKindBoxSafety));
    EXPECT_TRUE(IsNotBoxGuideKind(kGuideKindSafety));
}

TEST_F(BookkeepingTest, ATextBoxIsFittedToItsTextIn2PointSteps)
{
    // One line of 7 pt text needs about 10 pt; a 40 pt box shrinks to the last height that holds it.
    const int32_t label = testdoc::addTextBox(layout(), 0, rect(100, 100, 140, 200)).ref();
    testdoc::setType(layout(), label, host::model::kMonoFont, pt(7));
    testdoc::setText(layout(), label, "432 pt");
    m_probe->fitTextBoxHeight(label);
    const xt::FixedRect fitted = boundsOf(label);
    const double height = static_cast<double>(fitted.bottom - fitted.top) / 65536;
    EXPECT_GE(height, 12);
    EXPECT_LT(height, 40);
    EXPECT_EQ(static_cast<int>(40 - height) % 2, 0);
    // 2 pt lower the text would no longer fit.
    item(label).setRect(rect(100, 100, 100 + height - 2, 200));
    const int32_t overflowing = label;
    m_probe->fitTextBoxHeight(overflowing);
    EXPECT_EQ(boundsOf(label).bottom - boundsOf(label).top, pt(height));

    // Text that fits at any height: the box shrinks until it is 12 pt high, then takes the last step back.
    const int32_t tiny = testdoc::addTextBox(layout(), 0, rect(300, 100, 340, 200)).ref();
    testdoc::setType(layout(), tiny, host::model::kMonoFont, pt(2));
    testdoc::setText(layout(), tiny, "1 pt");
    m_probe->fitTextBoxHeight(tiny);
    EXPECT_EQ(boundsOf(tiny).bottom - boundsOf(tiny).top, pt(14));

    // Text far longer than 150 pt of lines: the box stops growing at 150 pt.
    const int32_t slug = testdoc::addTextBox(layout(), 0, rect(200, 100, 216, 140)).ref();
    testdoc::setType(layout(), slug, host::model::kMonoFont, pt(9));
    testdoc::setText(layout(), slug, std::string(2000, 'x'));
    m_probe->fitTextBoxHeight(slug);
    const double tall = static_cast<double>(boundsOf(slug).bottom - boundsOf(slug).top) / 65536;
    EXPECT_GE(tall, 150);
    EXPECT_LT(tall, 152);
}

TEST_F(BookkeepingTest, AnythingButATextBoxIsLeftAsItIs)
{
    const int32_t plain = box(0);
    const xt::FixedRect before = boundsOf(plain);
    m_probe->fitTextBoxHeight(plain);
    EXPECT_TRUE(testdoc::sameRect(boundsOf(plain), before));
}

} // namespace
} // namespace trimora::testing
