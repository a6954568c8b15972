// libFuzzer target: a resource file as the host reads it when a plug-in opens one; what it accepts
// must write back to a file of the same size that reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "host/resources/resource_file_codec.h"

namespace {

bool same(const host::resources::ResourceFileContents& a, const host::resources::ResourceFileContents& b)
{
    if (a.creator != b.creator || a.type != b.type || a.resources.size() != b.resources.size())
        return false;
    for (size_t i = 0; i < a.resources.size(); ++i) {
        const auto& x = a.resources[i];
        const auto& y = b.resources[i];
        if (x.type != y.type || x.id != y.id || x.name != y.name || x.data != y.data)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const host::resources::DecodedResourceFile decoded = host::resources::decodeResourceFile({data, size});
    if (!decoded.contents)
        return 0;
    const auto written = host::resources::encodeResourceFile(*decoded.contents);
    if (!written || written->size() != size)
        std::abort();
    const host::resources::DecodedResourceFile again = host::resources::decodeResourceFile(*written);
    if (!again.contents || !same(*again.contents, *decoded.contents))
        std::abort();
    return 0;
}
