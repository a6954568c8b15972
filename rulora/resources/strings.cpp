// Loading Rulora's strings from its own string table.
#include "rulora/resources/strings.h"

#include <algorithm>

#include "foundation/plugin/skeleton.h"
#include "win32/windows.h"

namespace rulora {
namespace {

constexpr int kStringBufferSize = 256;

} // namespace

std::string loadRuloraString(int32_t id)
{
    char buffer[kStringBufferSize] = {};
    // LoadStringA returns the number of characters copied, or 0 when the id is missing, and cuts
    // longer strings to 255 characters plus the terminator.
    const int length = LoadStringA(foundation::moduleInstance(), static_cast<UINT>(id), buffer, kStringBufferSize);
    if (length <= 0)
        return {};
    return std::string(buffer, static_cast<size_t>(std::min(length, kStringBufferSize - 1)));
}

} // namespace rulora
