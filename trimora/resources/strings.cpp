// Loading Trimora's strings in the host's language.
#include "trimora/resources/strings.h"

#include <algorithm>

#include "foundation/plugin/plugin_state.h"
#include "foundation/plugin/skeleton.h"
#include "win32/windows.h"

namespace trimora {
namespace {

constexpr int kStringBufferSize = 256;
constexpr int32_t kLanguageStep = 100;

std::string loadString(int32_t id)
{
    char buffer[kStringBufferSize] = {};
    const int length = LoadStringA(foundation::moduleInstance(), static_cast<UINT>(id), buffer, kStringBufferSize);
    // LoadStringA returns the number of characters copied, without the terminator, or 0 when the
    // id has no string.
    if (length <= 0)
        return {};
    // The clamp keeps the length within the 255 characters the buffer can hold before its
    // terminator.
    return std::string(buffer, static_cast<size_t>(std::min(length, kStringBufferSize - 1)));
}

} // namespace

std::string loadTrimoraString(int32_t id)
{
    const int32_t language = foundation::pluginState().languageCode();
    if (language != 0) {
        // For example, "default" (20015) in language 2 is looked up at 20215. An empty result
        // falls back to the base id below.
        std::string localised = loadString(id + kLanguageStep * language);
        if (!localised.empty())
            return localised;
    }
    return loadString(id);
}

} // namespace trimora
