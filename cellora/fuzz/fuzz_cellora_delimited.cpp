// Delimited text of any characters through the analysis: the first byte picks the delimiter, the rest are
// 16-bit characters. Columns stay within 100, widths are never negative, and leading tabs land inside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cellora/engine/delimited_text.h"

namespace {

constexpr char16_t kDelimiters[] = {9, 44, 59, 124};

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
    return 0;
}
