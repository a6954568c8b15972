// Which tail of each over-wide cell moves into a continuation row, and the row those tails make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cellora/engine/cell_wrap.h"

namespace cellora::engine {
namespace {

// One point in the host's fixed-point units; every limit and width below is a whole number of
// points times this.
constexpr xt::Fixed kPoint = xt::kFixedOne;

/// Every character 5 pt wide; every column's limit the same.
RowWrap plan(std::u16string_view row, int32_t limitPoints)
{
    // The same limit goes into every column, so a case's limit holds for each cell of its row.
    WrapLimits limits;
    limits.fill(limitPoints * kPoint);
    // One width per UTF-16 unit of the row, each 5 pt, so a 20 pt limit is filled by four
    // characters.
    return planRowWrap(row, std::vector<xt::Fixed>(row.size(), 5 * kPoint), limits);
}

std::vector<std::u16string> tails(std::u16string_view row, const RowWrap& wrap)
{
    std::vector<std::u16string> found;
    // Each tail is the half-open range from start to end within the row; copying its text lets
    // cases compare strings.
    for (const CellTail& tail : wrap.tails)
        found.emplace_back(row.substr(static_cast<size_t>(tail.start), static_cast<size_t>(tail.end - tail.start)));
    return found;
}

TEST(CellWrap, AnOverWideCellBreaksAfterItsLastSpaceBeforeTheLimit)
{
    struct Case {
        const char* why;
        std::u16string row;
        int32_t limit;
        std::vector<std::u16string> tails;
    };
    // In "ab cd ef" at 20 pt the only space inside the limit is the third character, so the tail
    // starts at "cd" and runs to the cell's TAB.
    const Case cases[] = {
        {"a cell within its limit", u"abc\tdef", 20, {}},
        {"the break lies after the space", u"ab cd ef\tx", 20, {u"cd ef"}},
        // 25 pt reached at the fifth character: the space before it is the last one back.
        {"the last space before the character that passes", u"ab c de fg", 25, {u"de fg"}},
        {"a word with no space stays whole", u"abcdefghij\tx", 20, {}},
        {"a space that starts the cell breaks nothing", u" abcdefghij\tx", 20, {}},
        {"each cell of the row, in column order", u"aa bb cc\tdd ee ff", 20, {u"bb cc", u"ee ff"}},
        {"no limit, no wrapping", u"aa bb cc dd ee", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const RowWrap wrap = plan(c.row, c.limit);
        EXPECT_EQ(tails(c.row, wrap), c.tails);
        // No tail here nears the carried-character limit, so tooLong stays false in every case.
        EXPECT_FALSE(wrap.tooLong);
    }
}

TEST(CellWrap, ATailOfTwoThousandCharactersStaysInItsCell)
{
    // At 10 pt "ab" fills the cell, so everything after the space, exactly kMostCarriedCharacters
    // x's, would have to move.
    const std::u16string row = u"ab " + std::u16string(kMostCarriedCharacters, u'x') + u"\tc";
    const RowWrap wrap = plan(row, 10);
    EXPECT_TRUE(wrap.tails.empty());
    EXPECT_TRUE(wrap.tooLong);
    // One x fewer moves as a single tail, so kMostCarriedCharacters is the first length refused.
    const std::u16string shorter = u"ab " + std::u16string(kMostCarriedCharacters - 1, u'x') + u"\tc";
    EXPECT_EQ(plan(shorter, 10).tails.size(), 1u) << "one character less moves";
}

TEST(CellWrap, TheContinuationRowHoldsEachColumnsTailBetweenTabs)
{
    const std::u16string row = u"aa bb\tcc\tdd ee";
    const RowWrap wrap = plan(row, 10);
    // At 10 pt "cc" fits and its column stays empty: the tails of the first and third cells sit in
    // their own columns of the new row.
    EXPECT_EQ(continuationRow(row, wrap), u"\x07" u"bb\t\tee") << "a cell break, then as many columns as the row";
}

TEST(CellWrap, CustomColumnsWrapAtTheirWidthLessTheGutters)
{
    TableSettings settings = defaultTableSettings();
    std::array<xt::Fixed, kMaxColumns> widths{};
    widths[0] = 100 * kPoint;
    widths[1] = 100 * kPoint;
    widths[2] = 100 * kPoint;
    // Three columns are asked for; limits past them stay zero, which means no wrapping.
    const WrapLimits limits = customWrapLimits(settings, widths, 3);
    // The outer columns lose two gutters, the inner ones one, the same shares the natural widths
    // in the delimited-text tests carry.
    EXPECT_EQ(limits[0], 100 * kPoint - 2 * settings.gutter) << "the first column";
    EXPECT_EQ(limits[1], 100 * kPoint - settings.gutter);
    EXPECT_EQ(limits[2], 100 * kPoint - 2 * settings.gutter) << "the last column";
    EXPECT_EQ(limits[3], 0) << "past the table";

    settings.maxCellTextWidth = 80 * kPoint;
    settings.spaceColumnsEvenly = 1;
    // With even columns a 60 pt column leaves 60 pt less a gutter and a point, narrower than the
    // 80 pt cell limit, so the narrower one wins; at 90 pt the 80 pt limit does.
    EXPECT_EQ(automaticWrapLimits(settings, 60 * kPoint)[5], 60 * kPoint - settings.gutter - kPoint) << "narrower even columns";
    EXPECT_EQ(automaticWrapLimits(settings, 90 * kPoint)[5], 80 * kPoint);
    settings.maxCellTextWidth = 0;
    EXPECT_EQ(automaticWrapLimits(settings, 60 * kPoint)[0], 0) << "no widest cell text: no wrapping";
}

} // namespace
} // namespace cellora::engine
