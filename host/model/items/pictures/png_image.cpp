// Decoding a PNG's pixels through libpng's simplified reader, which keeps its error recovery to itself:
// a damaged file comes back as a failed call, never as a jump through our frames.
#include "host/model/items/pictures/png_image.h"

#include <png.h>

namespace host::model {
namespace {

/// Frees libpng's reading state however the decode ends.
struct PngReading {
    png_image image{};
    PngReading() { image.version = PNG_IMAGE_VERSION; }
    ~PngReading() { png_image_free(&image); }
    PngReading(const PngReading&) = delete;
    PngReading& operator=(const PngReading&) = delete;
};

} // namespace

std::optional<PngImage> decodePng(std::span<const uint8_t> bytes)
{
    if (bytes.empty())
        return std::nullopt;
    PngReading reading;
    png_image& image = reading.image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return std::nullopt;
    if (image.width == 0 || image.height == 0 || uint64_t{image.width} * image.height > kMostPngPixels)
        return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // A 16-bit file that says nothing of its gamma is shown the way viewers show it: as sRGB, not linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    PngImage decoded{image.width, image.height, {}};
    decoded.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, decoded.rgba.data(), 0, nullptr))
        return std::nullopt;
    return decoded;
}

} // namespace host::model
