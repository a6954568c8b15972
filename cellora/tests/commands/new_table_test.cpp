// New tables of every small grid: each that has a row and two columns is made whatever its number of
// TABs (the user chose no delimiter), and each that cannot be a table is refused before anything is made,
// with a message naming the sizes asked for.
#include "cellora/tests/cellora_fixture.h"

namespace cellora::testing {
namespace {

class NewTableTest : public CelloraHostTest {
protected:
    int32_t make(int16_t rows, int16_t columns)
    {
        settings().newTableRows = rows;
        settings().newTableColumns = columns;
        return m_probe->createNewTable(m_box);
    }
};

TEST_F(NewTableTest, EveryGridOfARowAndTwoColumnsIsMade)
{
    struct Case {
        int16_t rows;
        int16_t columns;
        const char* text;
    };
    const Case cases[] = {
        {2, 2, "--|--/--|--/"},  // two TABs: fewer than a selection needs to be a table
        {1, 3, "--|--|--/"},
        {1, 2, "--|--/"},
        {3, 2, "--|--/--|--/--|--/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.columns);
        textBox("", rect(36, 36, 100, 336));
        const int32_t made = make(c.rows, c.columns);
        ASSERT_NE(made, 0);
        m_box = made;
        EXPECT_EQ(shownText(), c.text);
        EXPECT_EQ(story().paragraphAttributesAt(0).tabs.size(), static_cast<size_t>(c.columns));
        EXPECT_TRUE(messageTexts().empty()) << ::testing::PrintToString(messageTexts());
    }
}

TEST_F(NewTableTest, AGridThatCannotBeATableIsRefusedBeforeABoxIsMade)
{
    struct Case {
        int16_t rows;
        int16_t columns;
        const char* message;
    };
    const Case cases[] = {
        {3, 1, "Cellora made no new table of 3 rows and 1 column: a table needs at least 1 row and 2 columns."},
        {1, 1, "Cellora made no new table of 1 row and 1 column: a table needs at least 1 row and 2 columns."},
        {0, 3, "Cellora made no new table of 0 rows and 3 columns: a table needs at least 1 row and 2 columns."},
        {4, 0, "Cellora made no new table of 4 rows and 0 columns: a table needs at least 1 row and 2 columns."},
        {0, 0, "Cellora made no new table of 0 rows and 0 columns: a table needs at least 1 row and 2 columns."},
    };
    textBox("kept");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.columns);
        const std::string before = saved();
        const size_t shown = messageTexts().size();
        EXPECT_EQ(make(c.rows, c.columns), 0);
        EXPECT_EQ(saved(), before) << "no box, no text, nothing else";
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().back(), c.message);
        EXPECT_EQ(items().current(), m_box) << "the current box stays current";
    }
}

} // namespace
} // namespace cellora::testing
