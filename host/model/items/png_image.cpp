// Decoding a PNG's pixels: its chunks, its image data inflated, and each row unfiltered.
#include "host/model/items/png_image.h"

#include <cstdlib>
#include <string_view>

namespace host::model {
namespace {

using namespace std::string_view_literals;

// Reads four bytes from `at` as one big-endian value; the caller keeps at + 4 within the span.
uint32_t bigEndian(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

struct Header {
    uint32_t width = 0;
    uint32_t height = 0;
    uint8_t depth = 0;
    uint8_t colourType = 0;
    uint8_t interlace = 0;
};

/// Samples per pixel by colour type; 0 for a type this reader does not decode.
size_t channelsOf(uint8_t colourType)
{
    switch (colourType) {
    case 0: return 1; // greyscale
    case 2: return 3; // RGB
    case 3: return 1; // palette index
    case 4: return 2; // greyscale and alpha
    case 6: return 4; // RGBA
    default: return 0;
    }
}

// Holds the last IHDR, PLTE and tRNS seen. The IDAT bodies are joined in file order, since one
// zlib stream may be split across several IDAT chunks.
struct Chunks {
    Header header;
    std::vector<uint8_t> palette;
    std::vector<uint8_t> paletteAlpha;
    std::vector<uint8_t> data;
    bool sawHeader = false;
};

std::optional<Chunks> readChunks(std::span<const uint8_t> bytes)
{
    constexpr std::string_view kSignature = "\x89PNG\r\n\x1A\n"sv;
    if (bytes.size() < kSignature.size() || std::string_view(reinterpret_cast<const char*>(bytes.data()), kSignature.size()) != kSignature)
        return std::nullopt;
    Chunks chunks;
    size_t at = kSignature.size();
    // Each chunk takes 12 bytes beyond its body: length, type and four trailing check bytes, which
    // are stepped over unread. A tail shorter than 12 bytes ends the scan.
    while (at + 12 <= bytes.size()) {
        const uint32_t length = bigEndian(bytes, at);
        const std::string_view type(reinterpret_cast<const char*>(bytes.data() + at + 4), 4);
        // The loop condition keeps bytes.size() - at - 12 from going below zero, and comparing
        // against it means a huge length cannot overflow a sum.
        if (length > bytes.size() - at - 12)
            return std::nullopt;
        const std::span<const uint8_t> body = bytes.subspan(at + 8, length);
        // For example, a 13-byte IHDR right after the signature at 8 moves the scan to 33.
        at += 12 + size_t{length};
        if (type == "IHDR"sv) {
            if (length < 13)
                return std::nullopt;
            // The IHDR body holds width, height, bit depth, colour type, compression, filter
            // method and interlace at 0, 4, 8, 9, 10, 11 and 12. The two methods are not read.
            chunks.header = {bigEndian(body, 0), bigEndian(body, 4), body[8], body[9], body[12]};
            chunks.sawHeader = true;
        } else if (type == "PLTE"sv) {
            chunks.palette.assign(body.begin(), body.end());
        } else if (type == "tRNS"sv) {
            chunks.paletteAlpha.assign(body.begin(), body.end());
        } else if (type == "IDAT"sv) {
            chunks.data.insert(chunks.data.end(), body.begin(), body.end());
        } else if (type == "IEND"sv) {
            // Chunks of any other type are passed over.
            break;
        }
    }
    if (!chunks.sawHeader)
        return std::nullopt;
    return chunks;
}

// Picks whichever of left a, above b and upper-left c lies nearest to a + b - c, preferring a,
// then b, on ties. For example, with a 10, b 20 and c 15, p is 15, so c wins at distance 0.
uint8_t paeth(int a, int b, int c)
{
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc)
        return static_cast<uint8_t>(a);
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

/// Undoes each row's filter in place; false for an unknown filter.
bool unfilter(std::vector<uint8_t>& raw, size_t rowBytes, size_t rows, size_t pixelBytes)
{
    // Rows must be undone in order, since each row's filters read the row above, which must
    // already hold its unfiltered bytes.
    for (size_t row = 0; row < rows; ++row) {
        // Each row in `raw` is its filter byte followed by rowBytes data bytes.
        uint8_t* line = raw.data() + row * (rowBytes + 1);
        const uint8_t filter = line[0];
        uint8_t* current = line + 1;
        const uint8_t* above = row > 0 ? current - (rowBytes + 1) : nullptr;
        for (size_t i = 0; i < rowBytes; ++i) {
            // Left and upper-left lie pixelBytes back and count as 0 for the first pixel; in the
            // first row b and c are 0 as well. Working left to right means `a` is already
            // unfiltered.
            const int a = i >= pixelBytes ? current[i - pixelBytes] : 0;
            const int b = above ? above[i] : 0;
            const int c = above && i >= pixelBytes ? above[i - pixelBytes] : 0;
            switch (filter) {
            case 0: break;
            // The uint8_t cast wraps each sum modulo 256, as the filters are defined.
            case 1: current[i] = static_cast<uint8_t>(current[i] + a); break;
            case 2: current[i] = static_cast<uint8_t>(current[i] + b); break;
            case 3: current[i] = static_cast<uint8_t>(current[i] + (a + b) / 2); break;
            case 4: current[i] = static_cast<uint8_t>(current[i] + paeth(a, b, c)); break;
            default: return false;
            }
        }
    }
    return true;
}

bool toRgba(const Chunks& chunks, const std::vector<uint8_t>& raw, size_t rowBytes, PngImage& image)
{
    const size_t channels = channelsOf(chunks.header.colourType);
    image.rgba.resize(size_t{image.width} * image.height * 4);
    for (uint32_t y = 0; y < image.height; ++y) {
        // The + 1 skips the filter byte at the start of each row.
        const uint8_t* line = raw.data() + y * (rowBytes + 1) + 1;
        for (uint32_t x = 0; x < image.width; ++x) {
            const uint8_t* s = line + size_t{x} * channels;
            uint8_t* d = image.rgba.data() + (size_t{y} * image.width + x) * 4;
            switch (chunks.header.colourType) {
            // Greyscale is spread over red, green and blue, and types without alpha become opaque.
            case 0: d[0] = d[1] = d[2] = s[0]; d[3] = 255; break;
            case 2: d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = 255; break;
            case 4: d[0] = d[1] = d[2] = s[0]; d[3] = s[1]; break;
            case 6: d[0] = s[0]; d[1] = s[1]; d[2] = s[2]; d[3] = s[3]; break;
            case 3: {
                const size_t entry = s[0];
                // The index needs a whole triple. For example, entry 5 reads bytes 15 to 17, so a
                // palette shorter than 18 bytes refuses the image.
                if (entry * 3 + 2 >= chunks.palette.size())
                    return false;
                d[0] = chunks.palette[entry * 3];
                d[1] = chunks.palette[entry * 3 + 1];
                d[2] = chunks.palette[entry * 3 + 2];
                // Entries beyond the tRNS list are opaque.
                d[3] = entry < chunks.paletteAlpha.size() ? chunks.paletteAlpha[entry] : 255;
                break;
            }
            default: return false;
            }
        }
    }
    return true;
}

} // namespace

std::optional<PngImage> decodePng(std::span<const uint8_t> bytes)
{
    const auto chunks = readChunks(bytes);
    if (!chunks)
        return std::nullopt;
    const Header& header = chunks->header;
    const size_t channels = channelsOf(header.colourType);
    // Only 8-bit, non-interlaced images of the known colour types are decoded. That makes one byte
    // per sample and the bytes per pixel equal to channels.
    if (channels == 0 || header.depth != 8 || header.interlace != 0 || header.width == 0 || header.height == 0
        || uint64_t{header.width} * header.height > kMostPngPixels)
        return std::nullopt;
    const size_t rowBytes = size_t{header.width} * channels;
    // For example, an RGBA image 100 pixels wide and 50 rows high has 400 bytes per row plus its
    // filter byte, 20050 in all.
    const size_t expected = (rowBytes + 1) * header.height;
    // With expected as the limit, inflateZlib refuses a stream that grows beyond it. The size
    // check after it refuses one that falls short, so unfilter and toRgba can index every row.
    auto raw = inflateZlib(chunks->data, expected);
    if (!raw || raw->size() != expected || !unfilter(*raw, rowBytes, header.height, channels))
        return std::nullopt;
    PngImage image{header.width, header.height, {}};
    if (!toRgba(*chunks, *raw, rowBytes, image))
        return std::nullopt;
    return image;
}

} // namespace host::model
