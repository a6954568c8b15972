// Loading Cellora's strings from its own string table.
#include "cellora/resources/strings.h"

#include <algorithm>

#include "foundation/plugin/skeleton.h"
#include "win32/windows.h"

namespace cellora {
namespace {

constexpr int kStringBufferSize = 256;

std::string counted(int32_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

} // namespace

std::string newTableRefused(int16_t rows, int16_t columns)
{
    return "Cellora made no new table of " + counted(rows, "row", "rows") + " and " + counted(columns, "column", "columns")
        + ": a table needs at least 1 row and 2 columns.";
}

std::string loadCelloraString(int32_t id)
{
    char buffer[kStringBufferSize] = {};
    const int length = LoadStringA(foundation::moduleInstance(), static_cast<UINT>(id), buffer, kStringBufferSize);
    if (length <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(std::min(length, kStringBufferSize - 1)));
}

} // namespace cellora
