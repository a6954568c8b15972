// A Cellora preset file of any bytes, as the settings reader takes it: refused whole, or taken with every
// value the dialog and the engine index by within its range.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "cellora/settings/table_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::optional<cellora::TableSettings> taken = cellora::tableSettingsFromBytes(data, size);
    if (!taken)
        return 0;
    const cellora::TableSettings& s = *taken;
    if (size != cellora::kTableSettingsSize || !cellora::isKnownDelimiter(s.delimiter))
        std::abort();
    if (s.defaultTabType < cellora::TabLeft || s.defaultTabType > cellora::kLastTabType)
        std::abort();
    for (const int16_t type : s.customTabTypes) {
        if (type < cellora::TabLeft || type > cellora::kLastTabType)
            std::abort();
    }
    if (s.verticalAlign < 0 || s.verticalAlign > 2 || s.stripe1Count < 1 || s.stripe2Count < 1)
        std::abort();
    if (cellora::fillText(s).size() > cellora::kMaxFillTextLength || s.columnMode > 1 || s.tableType > 1)
        std::abort();
    return 0;
}
