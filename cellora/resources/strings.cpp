// Loading Cellora's strings from its own string table.
#include "cellora/resources/strings.h"

#include <algorithm>

#include "foundation/plugin/skeleton.h"
#include "win32/windows.h"

namespace cellora {
namespace {

constexpr int kStringBufferSize = 256;

// Singular only for exactly 1, so 0 reads "0 rows".
std::string counted(int32_t count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

/// Whole points, rounded.
std::string points(int64_t fixed)
{
    // Adds half a point before shifting, to round: 0x18000 gives "2 pt" and 0x17FFF gives "1 pt".
    // Taking 64 bits keeps reaches past the int32 range printable.
    return std::to_string((fixed + 0x8000) >> 16) + " pt";
}

} // namespace

std::string tableBoxTooFarDown(int32_t rows, int64_t bottom)
{
    // The bottom is a 64-bit reach that may lie past the host's coordinates, which is why it
    // arrives as int64_t.
    return "Cellora made no table box: its " + std::to_string(rows) + " rows would reach " + points(bottom)
        + " down, and the application places nothing past 32767 pt. Select fewer rows, or make a tabbed table.";
}

std::string tableBoxTooFarAcross(int32_t columns, int64_t right)
{
    return "Cellora made no table box: its " + std::to_string(columns) + " columns would reach " + points(right)
        + " across, and the application places nothing past 32767 pt. Make its columns narrower.";
}

std::string tableBoxTooManyColumns(int32_t columns, int32_t most)
{
    return "Cellora made no table box: the text has " + std::to_string(columns) + " columns, more than a table takes ("
        + std::to_string(most) + "). Nothing was changed.";
}

std::string presetNotBackedUp(const std::string& name)
{
    return "Cellora could not copy the preset \"" + name
        + "\" into its backup folder, so \"Revert All\" is not offered; the presets are as they were.";
}

std::string newTableRefused(int16_t rows, int16_t columns)
{
    // A refusal of 1 row and 1 column reads "1 row and 1 column".
    return "Cellora made no new table of " + counted(rows, "row", "rows") + " and " + counted(columns, "column", "columns")
        + ": a table needs at least 1 row and 2 columns.";
}

std::string loadCelloraString(int32_t id)
{
    char buffer[kStringBufferSize] = {};
    // LoadStringA copies at most kStringBufferSize − 1 characters plus a terminator, so longer
    // strings come back cut. It returns 0 when the id is absent, and that case yields an empty
    // string.
    const int length = LoadStringA(foundation::moduleInstance(), static_cast<UINT>(id), buffer, kStringBufferSize);
    if (length <= 0)
        return {};
    // Bounds the length by the buffer even if the returned count were larger.
    return std::string(buffer, static_cast<size_t>(std::min(length, kStringBufferSize - 1)));
}

} // namespace cellora
