// Reading a picture's size from the head of its file: each format's own header, checked against the
// bytes there are.
#include "host/model/items/pictures/picture_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace host::model {
namespace {

using namespace std::string_view_literals;

/// Larger than any page the host makes: a size beyond it is a damaged header.
constexpr double kLargestSide = 32767;

using Bytes = std::span<const uint8_t>;

// Builds an unsigned value from `width` bytes starting at `at`, most significant byte first. The
// caller keeps at + width within the span and width at most 4. For example, bytes 01 2C read with
// width 2 give 300.
uint32_t bigEndian(Bytes bytes, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value = value << 8 | bytes[at + i];
    return value;
}

// The same, least significant byte first: bytes 2C 01 give 300.
uint32_t littleEndian(Bytes bytes, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = width; i > 0; --i)
        value = value << 8 | bytes[at + i - 1];
    return value;
}

// The lambda compares as unsigned bytes, so magic characters above 0x7F, such as the PNG
// signature's first byte, match whatever the signedness of char.
bool startsWith(Bytes bytes, std::string_view magic)
{
    return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin(),
                                                [](char a, uint8_t b) { return static_cast<uint8_t>(a) == b; });
}

// Checks a size in points and turns it into 16.16 fixed values. For example, 100 pixels become
// 6553600.
std::variant<PictureSize, std::string> sized(double width, double height, const char* format)
{
    // The negated test also refuses NaN, which fails every comparison, so an EPS box parsed from
    // "nan" cannot pass.
    if (!(width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide))
        return std::string(format) + " picture gives no usable size";
    return PictureSize{static_cast<xt::Fixed>(std::lround(width * 65536)), static_cast<xt::Fixed>(std::lround(height * 65536))};
}

// The signature takes bytes 0 to 7 and the chunk length bytes 8 to 11. That puts the chunk type at
// 12 to 15 and the big-endian width and height at 16 and 20, so 24 bytes are the least that hold
// them.
std::variant<PictureSize, std::string> pngSize(Bytes bytes)
{
    // The signature, then the IHDR chunk: length, "IHDR", width, height.
    if (bytes.size() < 24 || !std::equal(bytes.begin() + 12, bytes.begin() + 16, "IHDR"))
        return std::string("the PNG file has no image header");
    return sized(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4), "the PNG");
}

// A GIF's logical screen width and height follow its six-byte signature as little-endian 16-bit
// values at 6 and 8.
std::variant<PictureSize, std::string> gifSize(Bytes bytes)
{
    if (bytes.size() < 10)
        return std::string("the GIF file has no screen descriptor");
    return sized(littleEndian(bytes, 6, 2), littleEndian(bytes, 8, 2), "the GIF");
}

std::variant<PictureSize, std::string> jpegSize(Bytes bytes)
{
    // Markers after the start of image until a start of frame (C0 to CF, but not C4, C8 and CC).
    size_t at = 2;
    // Scanning starts after the two start-of-image bytes. Each marker is FF, a code, then a
    // big-endian length that counts itself but not the two marker bytes.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF)
            return std::string("the JPEG file is damaged before its frame header");
        const uint8_t marker = bytes[at + 1];
        // A second FF is fill before the marker code, so the scan steps one byte and reads again.
        if (marker == 0xFF) {
            ++at;
            continue;
        }
        const size_t length = bigEndian(bytes, at + 2, 2);
        // C4, C8 and CC lie inside the range but begin segments that carry no frame header.
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // After the length, the frame header holds one precision byte, then the height at at +
            // 5 and the width at at + 7. A length of 7 is the least that holds these, and at + 9
            // bytes must be present.
            if (length < 7 || at + 9 > bytes.size())
                return std::string("the JPEG file's frame header is cut short");
            return sized(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2), "the JPEG");
        }
        // A length under 2 could not hold itself. Refusing it also makes every step advance at
        // least four bytes, so the loop ends.
        if (length < 2)
            return std::string("the JPEG file is damaged before its frame header");
        // For example, a segment at 2 with length 16 puts the next marker at 20.
        at += 2 + length;
    }
    return std::string("the JPEG file has no frame header in its first bytes");
}

std::variant<PictureSize, std::string> tiffSize(Bytes bytes)
{
    // Reading bytes[0] before the size check stays in range, because readPictureSize calls this
    // only after matching a four-byte byte-order mark.
    const bool little = bytes[0] == 'I';
    auto read = [&](size_t at, size_t width) { return little ? littleEndian(bytes, at, width) : bigEndian(bytes, at, width); };
    if (bytes.size() < 8)
        return std::string("the TIFF file has no header");
    const size_t directory = read(4, 4);
    // The test is written as a subtraction, so a huge offset cannot overflow when added.
    if (directory > bytes.size() || bytes.size() - directory < 2)
        return std::string("the TIFF file's first directory lies beyond its head");
    const size_t entries = read(directory, 2);
    std::optional<uint32_t> width;
    std::optional<uint32_t> height;
    for (size_t i = 0; i < entries; ++i) {
        // Entries start after the two-byte count and take 12 bytes each: tag, type, count, then a
        // four-byte value field. For example, a directory at 8 puts entry 1 at 22.
        const size_t entry = directory + 2 + i * 12;
        if (entry > bytes.size() || bytes.size() - entry < 12)
            return std::string("the TIFF file's first directory is cut short");
        const uint32_t tag = read(entry, 2);
        const uint32_t type = read(entry + 2, 2);
        // In either byte order a SHORT fills the first two bytes of the value field, so two bytes
        // read at entry + 8 give it.
        const uint32_t value = type == 3 ? read(entry + 8, 2) : read(entry + 8, 4);  // SHORT or LONG
        // If a tag appears twice, its later entry overrides the earlier one.
        if (tag == 256)
            width = value;
        if (tag == 257)
            height = value;
    }
    if (!width || !height)
        return std::string("the TIFF file does not give the picture's width and height");
    return sized(*width, *height, "the TIFF");
}

// Skips spaces and tabs, parses one number with from_chars and moves `rest` past it. On failure
// `rest` keeps only its leading blanks removed, and nullopt comes back.
std::optional<double> numberAt(std::string_view& rest)
{
    while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t'))
        rest.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc())
        return std::nullopt;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
    return value;
}

std::variant<PictureSize, std::string> epsSize(Bytes bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    constexpr std::string_view kBox = "%%BoundingBox:";
    // Each search resumes one byte past the last find, so every box line in the head is tried in
    // turn.
    for (size_t at = text.find(kBox); at != std::string_view::npos; at = text.find(kBox, at + 1)) {
        std::string_view rest = text.substr(at + kBox.size());
        // The values come in the order left, bottom, right, top, so a box "0 0 612 792" gives a
        // 612 by 792 pt picture.
        const auto left = numberAt(rest);
        const auto bottom = numberAt(rest);
        const auto right = numberAt(rest);
        const auto top = numberAt(rest);
        if (left && bottom && right && top)  // "(atend)" is skipped: a later line gives the box
            return sized(*right - *left, *top - *bottom, "the EPS");
    }
    return std::string("the EPS file has no bounding box in its first bytes");
}

} // namespace

std::variant<PictureSize, std::string> readPictureSize(Bytes bytes)
{
    // The sv literals keep their embedded NUL bytes. Without them the TIFF magics would end at the
    // first NUL and match only "II*" or "MM".
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n"sv))
        return pngSize(bytes);
    if (startsWith(bytes, "GIF87a") || startsWith(bytes, "GIF89a"))
        return gifSize(bytes);
    if (startsWith(bytes, "\xFF\xD8"))
        return jpegSize(bytes);
    if (startsWith(bytes, "II*\0"sv) || startsWith(bytes, "MM\0*"sv))
        return tiffSize(bytes);
    if (startsWith(bytes, "%!PS"))
        return epsSize(bytes);
    return std::string("the file holds no PNG, JPEG, GIF, TIFF or EPS picture");
}

} // namespace host::model
