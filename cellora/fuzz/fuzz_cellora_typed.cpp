// What a user types into the " Create New Table" dialog: the first two bytes are the rows and columns
// (0 to 100, as the fields allow), the rest the "Fill Table with:" text. The record keeps a fill text it
// can read back, and the grid has exactly its rows and cells whatever the text holds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "cellora/engine/new_table_text.h"
#include "cellora/settings/table_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace cellora;
    if (size < 2)
        return 0;
    const auto rows = static_cast<int16_t>(data[0] % 101);
    const auto columns = static_cast<int16_t>(data[1] % 101);
    const std::string typed(reinterpret_cast<const char*>(data + 2), size - 2);

    TableSettings settings = defaultTableSettings();
    setFillText(settings, typed);
    const std::string_view fill = fillText(settings);
    if (fill.size() > kMaxFillTextLength || typed.compare(0, fill.size(), fill) != 0)
        std::abort();
    if (!tableSettingsFromBytes(&settings, sizeof settings))
        std::abort();

    const std::u16string cell = engine::storyCharacters(fill);
    for (const char16_t c : cell) {
        if (c < 32)
            std::abort();
    }
    const std::u16string grid = engine::newTableText(rows, columns, fill);
    if (rows == 0 || columns == 0) {
        if (!grid.empty())
            std::abort();
        return 0;
    }
    size_t tabs = 0;
    size_t rowEnds = 0;
    for (const char16_t c : grid) {
        tabs += c == 9 ? 1 : 0;
        rowEnds += c == 13 ? 1 : 0;
    }
    const size_t expectedSize = static_cast<size_t>(rows) * (static_cast<size_t>(columns) * (cell.size() + 1));
    if (rowEnds != static_cast<size_t>(rows) || tabs != static_cast<size_t>(rows) * static_cast<size_t>(columns - 1)
        || grid.size() != expectedSize)
        std::abort();
    return 0;
}
