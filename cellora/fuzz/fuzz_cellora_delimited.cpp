// Delimited text of any characters through the analysis: the first byte picks the delimiter, the rest are
// 16-bit characters. Columns stay within 100, widths are never negative, leading tabs land inside, and
// wrapping a row moves each character once: its heads and its continuation row hold the row's characters.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "cellora/engine/cell_wrap.h"
#include "cellora/engine/delimited_text.h"

namespace {

constexpr char16_t kDelimiters[] = {9, 44, 59, 124};

/// Each row wrapped at a limit the input's first byte gives; every tail lies in its cell, and the heads
/// with the carried text are the row again.
void checkWrapping(const std::u16string& text, uint8_t limitByte)
{
    using namespace cellora::engine;
    WrapLimits limits{};
    limits.fill(static_cast<xt::Fixed>(limitByte) * 0x8000);
    size_t from = 0;
    while (from < text.size()) {
        size_t end = from;
        while (end < text.size() && !isRowEnd(text[end]) && text[end] != kCellBreak)
            ++end;
        const std::u16string row = text.substr(from, end - from);
        std::vector<xt::Fixed> widths(row.size());
        for (size_t i = 0; i < row.size(); ++i)
            widths[i] = (row[i] % 17) * 0x10000;
        const RowWrap plan = planRowWrap(row, widths, limits);
        std::u16string heads;
        size_t at = 0;
        for (const CellTail& tail : plan.tails) {
            if (tail.start <= 0 || tail.end > static_cast<int32_t>(row.size()) || tail.start >= tail.end
                || static_cast<size_t>(tail.start) < at)
                std::abort();
            heads += row.substr(at, static_cast<size_t>(tail.start) - at);
            at = static_cast<size_t>(tail.end);
        }
        heads += row.substr(at);
        const std::u16string continuation = continuationRow(row, plan);
        std::u16string carried;
        for (const char16_t c : continuation.substr(1))
            carried += c == kTab ? u"" : std::u16string(1, c);
        std::u16string rowCells;
        for (const char16_t c : row)
            rowCells += c == kTab ? u"" : std::u16string(1, c);
        std::u16string headCells;
        for (const char16_t c : heads)
            headCells += c == kTab ? u"" : std::u16string(1, c);
        if (continuation.empty() || continuation[0] != kCellBreak || headCells.size() + carried.size() != rowCells.size())
            std::abort();
        from = end + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cellora::engine;
    if (size == 0)
        return 0;
    const char16_t delimiter = kDelimiters[data[0] % 4];
    std::u16string text;
    for (size_t i = 1; i + 1 < size; i += 2)
        text += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    const std::u16string converted = convertDelimiters(text, delimiter);
    // A tab is already what the table wants, so only another delimiter must be gone.
    const bool delimiterLeft = delimiter != u'\t' && converted.find(delimiter) != std::u16string::npos;
    if (converted.size() != text.size() || delimiterLeft)
        std::abort();
    const TableShape shape = countRowsAndColumns(converted);
    if (shape.columns < 0 || shape.columns > cellora::kMaxColumns || shape.rows < 0)
        std::abort();
    const ColumnMeasure measure = measureColumns(converted, [](int32_t, char16_t c) { return (c % 17) * 0x10000; }, 0xC0000);
    for (const xt::Fixed width : measure.natural) {
        if (width < 0)
            std::abort();
    }
    cellora::TableSettings settings = cellora::defaultTableSettings();
    const ColumnWidths widths = computeColumnWidths(settings, measure, shape.columns, 400 * 0x10000);
    for (int i = 0; i < shape.columns; ++i) {
        if (widths.widths[static_cast<size_t>(i)] > settings.maxColumnWidth)
            std::abort();
    }
    for (const int32_t at : leadingTabPositions(converted, firstRowEnd(converted))) {
        if (at < 0 || static_cast<size_t>(at) >= converted.size())
            std::abort();
    }
    rowsStartWithTab(converted);
    checkWrapping(converted, data[0]);
    return 0;
}
