// A zlib stream inflated through zlib itself, held to a limit so that a small stream cannot grow without end.
#include "host/model/items/pictures/zlib_inflate.h"

#include <zlib.h>

#include <limits>

namespace host::model {
namespace {

/// Frees zlib's state however the inflate ends.
struct Inflating {
    z_stream stream{};
    bool open = false;
    Inflating() { open = inflateInit(&stream) == Z_OK; }
    ~Inflating()
    {
        if (open)
            inflateEnd(&stream);
    }
    Inflating(const Inflating&) = delete;
    Inflating& operator=(const Inflating&) = delete;
};

} // namespace

std::optional<std::vector<uint8_t>> inflateZlib(std::span<const uint8_t> stream, size_t limit)
{
    if (stream.size() > std::numeric_limits<uInt>::max() || limit >= std::numeric_limits<uInt>::max())
        return std::nullopt;
    Inflating inflating;
    if (!inflating.open)
        return std::nullopt;
    // One byte past the limit shows a stream that inflates to more.
    std::vector<uint8_t> out(limit + 1);
    z_stream& z = inflating.stream;
    z.next_in = const_cast<Bytef*>(stream.data());
    z.avail_in = static_cast<uInt>(stream.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    if (inflate(&z, Z_FINISH) != Z_STREAM_END || z.total_out > limit)
        return std::nullopt;
    out.resize(z.total_out);
    return out;
}

} // namespace host::model
