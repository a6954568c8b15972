// Page set-up through the host's operations: size, margins (top, bottom, left, right), columns,
// gutter, baseline grid, and set-up records that resize pages without moving items.
#include "host/tests/pages_fixture.h"
#include "xtapi/ops/page_setup.h"
#include "xtapi/ops/projects.h"
#include "xtapi/ops/text_objects.h"

namespace host_tests {
namespace {

using namespace host::model::testdoc;

class PageSetupTest : public PagesTest {
protected:
    struct Margins {
        xt::Fixed top = -1, bottom = -1, left = -1, right = -1;
    };

    // Fields start at -1 instead of 0, so a margin the call never wrote stands out from a real
    // zero margin.
    Margins margins()
    {
        Margins m;
        EXPECT_EQ(hostOp<xt::op::XdgOp512>()(ref(), &m.top, &m.bottom, &m.left, &m.right), 0);
        return m;
    }

    // Reads any operation of the shape (document, Fixed*), starting from -1. A nonzero status is
    // recorded by the EXPECT, but the value is still returned so the caller's own check also runs.
    xt::Fixed read(int32_t (*op)(xt::DocumentRef, xt::Fixed*))
    {
        xt::Fixed value = -1;
        EXPECT_EQ(op(ref(), &value), 0);
        return value;
    }

    /// Builds a set-up record; null when the host refuses it.
    xt::PageSetupRecord* buildSetup(double height, double width, const xt::Fixed (&m)[4], int32_t columns, double gutter)
    {
        void* setup = nullptr;
        // Height comes before width, and both are converted by pt. The caller owns the returned
        // record and frees it with XpkOp3183.
        const int32_t result =
            hostOp<xt::op::XpkOp5070>()(pt(height), pt(width), m, 0, columns, pt(gutter), 0, 2, 0, &setup);
        // Checks the host's contract in both directions: status 0 always comes with a record, and
        // a failure always comes with null.
        EXPECT_EQ(result == 0, setup != nullptr);
        return static_cast<xt::PageSetupRecord*>(setup);
    }
};

TEST_F(PageSetupTest, MarginsColumnsAndGutterAreSetAndReadBack)
{
    // The arguments are top, bottom, left and right, in the order the margins are read back below.
    ASSERT_EQ(hostOp<xt::op::XpgOp2573>()(ref(), pt(10), pt(20), pt(30), pt(40)), 0);
    const Margins m = margins();
    EXPECT_EQ(m.top, pt(10));
    EXPECT_EQ(m.bottom, pt(20));
    EXPECT_EQ(m.left, pt(30));
    EXPECT_EQ(m.right, pt(40));
    EXPECT_NE(hostOp<xt::op::XpgOp2573>()(ref(), pt(-1), 0, 0, 0), 0) << "a negative margin";
    EXPECT_NE(hostOp<xt::op::XpgOp2573>()(ref(), 0, 0, pt(300), pt(312)), 0) << "no live width left";
    EXPECT_EQ(margins().top, pt(10)) << "a refused set-up changes nothing";

    int32_t columns = -1;
    // These values come from the fixture's default document: one column, a 12 pt gutter and a 612
    // by 792 page.
    ASSERT_EQ(hostOp<xt::op::XdgOp510>()(ref(), &columns), 0);
    EXPECT_EQ(columns, 1);
    EXPECT_EQ(read(hostOp<xt::op::XdgOp509>()), pt(12));
    EXPECT_EQ(read(hostOp<xt::op::XdnOp519>()), pt(612));
    EXPECT_EQ(read(hostOp<xt::op::XdnOp520>()), pt(792));
}

TEST_F(PageSetupTest, ASetUpResizesEveryPageAndLeavesItemsWhereTheyWere)
{
    // rect takes top, left, bottom and right, as the top of 100 and right of 300 checked at the
    // end show.
    const int32_t box = addBox(layout(), 1, rect(100, 100, 200, 300)).ref();
    const xt::Fixed m[4] = {pt(18), pt(24), pt(30), pt(36)};
    // A page of height 1000 and width 800, with margins 18/24/30/36, three columns and a 9 pt
    // gutter.
    xt::PageSetupRecord* setup = buildSetup(1000, 800, m, 3, 9);
    ASSERT_NE(setup, nullptr);
    xt::TextObject name = nullptr;
    ASSERT_EQ(hostOp<xt::op::XpkOp3141>()(ref(), &name, nullptr), 0);
    int32_t out = -1;
    ASSERT_EQ(hostOp<xt::op::XpkOp3146>()(ref(), name, xt::kPageSetupDocument, setup, &out), 0);
    // The record and the name are released before the checks. The resized pages must therefore not
    // depend on the record staying alive.
    hostOp<xt::op::XpkOp3183>()(setup);
    hostOp<xt::op::DisposeTextObject>()(name);

    for (size_t i = 0; i < layout().pageCount(); ++i)
        EXPECT_EQ(layout().page(i).size(), (host::model::PageSize{pt(800), pt(1000)}));
    EXPECT_EQ(read(hostOp<xt::op::XdnOp519>()), pt(800));
    EXPECT_EQ(margins().bottom, pt(24));
    EXPECT_EQ(read(hostOp<xt::op::XdgOp509>()), pt(9));
    // The box keeps its top of 100 and right of 300 even though every page grew. Applying the
    // set-up resizes pages but never moves items.
    const auto moved = items().find(box)->rect();
    EXPECT_EQ(moved.top, pt(100));
    EXPECT_EQ(moved.right, pt(300));
}

TEST_F(PageSetupTest, BadSetUpsAreRefused)
{
    const xt::Fixed fine[4] = {pt(10), pt(10), pt(10), pt(10)};
    EXPECT_EQ(buildSetup(0, 600, fine, 1, 0), nullptr) << "no height";
    EXPECT_EQ(buildSetup(600, 600, fine, 0, 0), nullptr) << "no column";
    // Width 100 minus 10 + 10 margins leaves 80 live. Ten columns need nine 12 pt gutters, which
    // is 108 and more than 80.
    EXPECT_EQ(buildSetup(600, 100, fine, 10, 12), nullptr) << "the gutters fill the live width";
    void* setup = nullptr;
    // A null margin array is refused outright.
    EXPECT_NE(hostOp<xt::op::XpkOp5070>()(pt(600), pt(600), nullptr, 0, 1, 0, 0, 2, 0, &setup), 0);
    host().faults().failNth("XpkOp5070", 1);
    int marker = 0;
    // setup points at a local before the call, so the test can tell whether a failed build wrote
    // null back or left the old pointer in place.
    setup = &marker;
    EXPECT_NE(hostOp<xt::op::XpkOp5070>()(pt(600), pt(600), fine, 0, 1, 0, 0, 2, 0, &setup), 0);
    EXPECT_EQ(setup, nullptr) << "a failed build hands back no record";

    xt::PageSetupRecord* good = buildSetup(600, 600, fine, 1, 0);
    ASSERT_NE(good, nullptr);
    int32_t out = 0;
    // Any kind other than kPageSetupDocument is refused, even with a good record.
    EXPECT_NE(hostOp<xt::op::XpkOp3146>()(ref(), nullptr, 0x12345678, good, &out), 0) << "not a document set-up";
    hostOp<xt::op::XpkOp3183>()(good);
    EXPECT_NE(hostOp<xt::op::XpkOp3146>()(ref(), nullptr, xt::kPageSetupDocument, good, &out), 0) << "freed";
    // None of the refused calls above changed the default 612 width.
    EXPECT_EQ(read(hostOp<xt::op::XdnOp519>()), pt(612)) << "the pages kept their size";
}

TEST_F(PageSetupTest, SpreadAndPasteboardSizesFollowFacingPages)
{
    // The fixture's two pages plus one appended give three facing pages: page 1 alone, then pages
    // 2 and 3 as a spread.
    host::model::setFacingPages(layout(), true);
    layout().appendPage({});
    // 2 × 612 = 1224 for the two-page spread. The next checks expect 1224 + 1224 = 2448 across and
    // 3 × 792 = 2376 down.
    EXPECT_EQ(read(hostOp<xt::op::XdnOp521>()), pt(1224)) << "a spread of two pages";
    EXPECT_EQ(read(hostOp<xt::op::XdnOp523>()), pt(792));
    EXPECT_EQ(read(hostOp<xt::op::XdnOp517>()), pt(1224 + 2 * 612));
    EXPECT_EQ(read(hostOp<xt::op::XdnOp518>()), pt(3 * 792));
}

TEST_F(PageSetupTest, BaselineGridValuesAreWrittenAndRead)
{
    ASSERT_EQ(hostOp<xt::op::XpgOp983>()(ref(), pt(40)), 0);
    ASSERT_EQ(hostOp<xt::op::XpgOp979>()(ref(), pt(14)), 0);
    EXPECT_EQ(read(hostOp<xt::op::XpgOp982>()), pt(40));
    EXPECT_EQ(read(hostOp<xt::op::XpgOp978>()), pt(14));
    // A zero step is refused, while a zero start is accepted.
    EXPECT_NE(hostOp<xt::op::XpgOp983>()(ref(), 0), 0) << "a grid needs a step";
    EXPECT_EQ(hostOp<xt::op::XpgOp979>()(ref(), 0), 0) << "a grid may start at the top";
}

} // namespace
} // namespace host_tests
