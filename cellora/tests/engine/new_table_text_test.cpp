// The new table's grid: rows of the typed fill text between TABs, whatever characters the user typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "cellora/engine/new_table_text.h"
#include "cellora/settings/table_settings.h"

namespace cellora::engine {
namespace {

// Each row repeats the fill once per column, TABs between and "\r" at the end; zero rows or
// columns give no text at all.
TEST(NewTableText, RowsOfTheFillTextBetweenTabs)
{
    struct GridCase {
        const char* why;
        int16_t rows;
        int16_t columns;
        const char* fill;
        std::u16string grid;
    };
    const GridCase cases[] = {
        {"two rows of three", 2, 3, "--", u"--\t--\t--\r--\t--\t--\r"},
        {"an empty fill gives rows of tabs", 2, 3, "", u"\t\t\r\t\t\r"},
        {"one column has no tab", 2, 1, "x", u"x\rx\r"},
        {"no rows, no text", 0, 3, "--", u""},
        {"no columns, no text", 3, 0, "--", u""},
        {"accented and non-Latin text typed as UTF-8", 1, 2, "Caf\xC3\xA9 \xE6\x97\xA5", u"Caf\u00E9 \u65E5\tCaf\u00E9 \u65E5\r"},
        {"a byte outside UTF-8 is the character of its number", 1, 1, "\xE9t\xE9", u"\u00E9t\u00E9\r"},
        {"a TAB or row end typed keeps the grid's shape", 1, 2, "a\tb\rc", u"a b c\ta b c\r"},
    };
    // The fill comes as bytes: valid UTF-8 is decoded, a stray byte becomes the code point of its
    // value, and a typed TAB or "\r" becomes a space so the grid keeps its shape.
    for (const GridCase& c : cases)
        EXPECT_EQ(newTableText(c.rows, c.columns, c.fill), c.grid) << c.why;
}

TEST(NewTableText, TheLargestGridHasEveryCell)
{
    const std::u16string grid = newTableText(100, 100, "--");
    // Each row holds 100 fills of two units, 99 TABs and one "\r": 300 units, times 100 rows.
    EXPECT_EQ(grid.size(), 100u * (100u * 3u));
    EXPECT_EQ(std::count(grid.begin(), grid.end(), u'\t'), 100 * 99);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), u'\r'), 100);
}

TEST(NewTableText, TheRecordKeepsTheTypedFillTextUpToItsFieldsEnd)
{
    // The record holds a length in its first byte and at most 254 characters after it, with the
    // last byte left zero.
    TableSettings settings = defaultTableSettings();
    const std::string longest(254, 'x');
    setFillText(settings, longest + "yz");
    EXPECT_EQ(fillText(settings), longest) << "cut at 254 characters";
    EXPECT_EQ(settings.fillText[255], 0);

    // 253 bytes and a two-byte character would pass the field: the character goes whole.
    setFillText(settings, std::string(253, 'x') + "\xC3\xA9");
    // A two-byte character that would cross the 254-byte end is dropped whole rather than cut into
    // a broken sequence.
    EXPECT_EQ(fillText(settings), std::string(253, 'x'));

    setFillText(settings, std::string("ab\0cd", 5));
    EXPECT_EQ(fillText(settings), "ab") << "a zero ends the text";
    EXPECT_EQ(settings.fillText[0], 2);
    // After these writes the record still reads back from its raw bytes.
    EXPECT_TRUE(tableSettingsFromBytes(&settings, sizeof settings).has_value());
}

} // namespace
} // namespace cellora::engine
