// Table boxes at the edge of what the host holds: a table whose rows or columns would pass the farthest
// point the host places an item at is refused whole before anything changes, with a message that says
// so; one that fits is made whole, its last row where it belongs, and no refusal is told.
#include "cellora/tests/cellora_fixture.h"
#include "host/model/composer/font_metrics.h"
#include "host/model/items/table.h"

namespace cellora::testing {
namespace {

enum : int32_t { TableBoxRadio = 38 };

/// The farthest the host's coordinates reach, in points.
constexpr double kFarthest = 32767;

class TableBoxReachTest : public CelloraHostTest {
protected:
    void SetUp() override
    {
        CelloraHostTest::SetUp();
        settings().tableType = TableTypeTableBox;
    }

    /// A box of `rows` rows of three short cells in `size`-point type, all selected.
    void rowsOf(int rows, int32_t size, const std::string& lastRow = "x\ty\tz\r")
    {
        std::string text;
        for (int i = 1; i < rows; ++i)
            text += "a\tb\tc\r";
        textBox((text + lastRow).c_str());
        host::model::testdoc::setType(layout(), m_box, host::model::kSerifFont, size * xt::kFixedOne);
        story().select(0, story().length());
    }

    /// "Cellora..." from the menu with "Table Box" chosen on the Table page.
    void chooseTableBox()
    {
        m_host->updateMenus();
        user().click(TableBoxRadio);
        user().ok();
        ASSERT_TRUE(m_host->chooseMenuItem(kMenuItem));
    }

    const host::model::Table* grid()
    {
        for (const int32_t ref : items().stackingOrder()) {
            if (const host::model::Table* table = items().table(ref))
                return table;
        }
        return nullptr;
    }

    /// Every cell stands the right way up, below the one above it.
    void expectCellsInOrder()
    {
        const host::model::Table& table = *grid();
        xt::Fixed above = INT32_MIN;
        for (int32_t r = 0; r < table.rowCount(); ++r) {
            const xt::FixedRect cell = items().find(table.cell(0, r))->rect();
            ASSERT_GE(cell.bottom, cell.top) << "row " << r;
            ASSERT_GE(cell.top, above) << "row " << r;
            above = cell.top;
        }
    }
};

TEST_F(TableBoxReachTest, RowsPastTheFarthestPointAreRefusedBeforeAnythingChanges)
{
    // 400 rows of 72-pt type, 88.9 pt each with the rule and the cells' insets: 35,560 pt.
    settings().delimiter = DelimiterComma;
    std::string text;
    for (int i = 0; i < 400; ++i)
        text += "row " + std::to_string(i) + ",b,c\r";
    textBox(text.c_str());
    host::model::testdoc::setType(layout(), m_box, host::model::kSerifFont, 72 * xt::kFixedOne);
    story().select(0, story().length());
    const std::string before = saved();
    m_probe->formatTextAsTable(m_box);
    EXPECT_EQ(saved(), before) << "no table, and the text with its commas as it was";
    EXPECT_EQ(grid(), nullptr);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], "Cellora made no table box: its 400 rows would reach 35596 pt down, and the application places "
                                 "nothing past 32767 pt. Select fewer rows, or make a tabbed table.");
}

TEST_F(TableBoxReachTest, ColumnsPastTheFarthestPointAreRefusedBeforeAnythingChanges)
{
    settings().columnMode = ColumnsCustom;
    settings().limitColumnWidth = 0;
    for (size_t c = 0; c < 10; ++c)
        settings().customWidths[c] = 3600 * xt::kFixedOne;
    m_probe->useSettingsColumns();
    textBox("1\t2\t3\t4\t5\t6\t7\t8\t9\t10\ra\tb\tc\td\te\tf\tg\th\ti\tj\r");
    const std::string before = saved();
    m_probe->formatTextAsTable(m_box);
    EXPECT_EQ(saved(), before);
    ASSERT_EQ(messageTexts().size(), 1u);
    EXPECT_EQ(messageTexts()[0], "Cellora made no table box: its 10 columns would reach 36036 pt across, and the application "
                                 "places nothing past 32767 pt. Make its columns narrower.");
}

TEST_F(TableBoxReachTest, TwoThousandRowsThatFitAreMadeWholeWithoutARefusal)
{
    // 10-pt type: 14.5 pt a row, 29,000 pt in all.
    rowsOf(2000, 10);
    ASSERT_NO_FATAL_FAILURE(chooseTableBox());
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->rowCount(), 2000);
    EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    ASSERT_NO_FATAL_FAILURE(expectCellsInOrder());
    const xt::FixedRect last = items().find(grid()->cell(2, 1999))->rect();
    EXPECT_LT(last.bottom / 65536.0, kFarthest);
}

TEST_F(TableBoxReachTest, TwoThousandRowsOfTwelvePointTypeAreRefusedWithTheReason)
{
    // 16.9 pt a row: 33,800 pt.
    rowsOf(2000, 12);
    const std::string before = saved();
    ASSERT_NO_FATAL_FAILURE(chooseTableBox());
    EXPECT_EQ(grid(), nullptr);
    EXPECT_EQ(saved(), before);
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora made no table box: its 2000 rows would reach 33836 pt down, and "
                                                       "the application places nothing past 32767 pt. Select fewer rows, or make a "
                                                       "tabbed table."});
}

TEST_F(TableBoxReachTest, RowsStopGrowingWhereTheTableWouldPassTheFarthestPoint)
{
    // 360 rows of 72-pt type fit (32,040 pt); the last row's many words would grow it past the end.
    settings().adjustText = 0;
    std::string words;
    for (int i = 0; i < 30; ++i)
        words += "ab ";
    rowsOf(360, 72, words + "\ty\tz\r");
    ASSERT_NO_FATAL_FAILURE(chooseTableBox());
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(grid()->rowCount(), 360) << "the table is whole";
    ASSERT_NO_FATAL_FAILURE(expectCellsInOrder());
    const xt::FixedRect last = items().find(grid()->cell(0, 359))->rect();
    EXPECT_GT(last.bottom - last.top, grid()->heights()[0]) << "the last row grew as far as it could";
    EXPECT_EQ(messageTexts(), std::vector<std::string>{"Cellora made the table box, but a row could not grow to hold its text: "
                                                       "the table would reach past 32767 pt, where the application places "
                                                       "nothing."});
}

} // namespace
} // namespace cellora::testing
