// The pixels of a PNG picture, so that the screen shows a picture box's picture as the user would see it.
// libpng reads every standard kind (any depth, palette, alpha, interlaced) as 8-bit RGBA; a damaged file
// is refused whole, and an image larger than kMostPngPixels is refused rather than decoded.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host::model {

inline constexpr uint64_t kMostPngPixels = uint64_t{1} << 24;

struct PngImage {
    uint32_t width = 0;
    uint32_t height = 0;
    /// Row by row, each pixel as red, green, blue, alpha.
    std::vector<uint8_t> rgba;

    /// The pixel at column x, row y (which must lie in the image): red, green, blue, alpha.
    const uint8_t* at(uint32_t x, uint32_t y) const { return &rgba[(size_t{y} * width + x) * 4]; }
};

/// The image a PNG file holds, or nullopt when the bytes are no PNG this reader decodes.
std::optional<PngImage> decodePng(std::span<const uint8_t> bytes);

} // namespace host::model
