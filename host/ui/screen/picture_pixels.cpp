// Picture files read once per change of the file and kept for the pixels the screen is asked for.
#include "host/ui/screen/picture_pixels.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/model/items/pictures/png_image.h"

namespace host::ui {
namespace {

/// Pictures larger than this are not read for their pixels.
constexpr std::uintmax_t kMostPictureBytes = 64 * 1024 * 1024;
/// A few pictures are kept decoded; a session that shows more reads them again.
constexpr size_t kKeptPictures = 8;

struct ReadPicture {
    std::filesystem::file_time_type written;
    std::shared_ptr<const model::PngImage> image; // null: no pixels the host reads
};

std::shared_ptr<const model::PngImage> readPng(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMostPictureBytes)
        return nullptr;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return nullptr;
    auto image = model::decodePng(bytes);
    return image ? std::make_shared<const model::PngImage>(std::move(*image)) : nullptr;
}

std::shared_ptr<const model::PngImage> imageOf(const std::string& path)
{
    static std::map<std::string, ReadPicture> kept;
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error)
        return nullptr;
    if (const auto found = kept.find(path); found != kept.end() && found->second.written == written)
        return found->second.image;
    if (kept.size() >= kKeptPictures)
        kept.clear();
    ReadPicture& read = kept[path];
    read = {written, readPng(path)};
    return read.image;
}

} // namespace

std::optional<COLORREF> pictureFilePixel(const model::PictureFile& picture, double x, double y)
{
    const auto image = imageOf(picture.path);
    if (!image)
        return kUnreadPicture;
    const auto column = static_cast<uint32_t>(std::max(0.0, std::floor(x)));
    const auto row = static_cast<uint32_t>(std::max(0.0, std::floor(y)));
    if (column >= image->width || row >= image->height)
        return kUnreadPicture;
    const uint8_t* pixel = image->at(column, row);
    // A pixel more than half see-through lets the box behind it show.
    if (pixel[3] < 128)
        return std::nullopt;
    return static_cast<COLORREF>(pixel[0] | pixel[1] << 8 | pixel[2] << 16);
}

} // namespace host::ui
