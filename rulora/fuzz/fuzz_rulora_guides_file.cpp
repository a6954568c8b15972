// A guides file of any bytes, as the guides-file reader takes it: refused whole with a reason, or taken
// with at most 200 guides of each direction, each colour an entry of the grid or guide tables and each
// lock 0 or 1; what was taken is written again and reads back the same.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>

#include "rulora/resources/colour_tables.h"
#include "rulora/engine/guides/guides_file_format.h"

namespace {

constexpr int32_t kOne = 0x10000;

/// Positions as the host's measurement texts have them: a number of points, then " pt".
std::optional<xt::Fixed> readPoints(std::string_view text)
{
    if (text.size() < 4 || text.substr(text.size() - 3) != " pt")
        return std::nullopt;
    int32_t points = 0;
    const char* end = text.data() + text.size() - 3;
    const auto [stop, error] = std::from_chars(text.data(), end, points);
    if (error != std::errc() || stop != end || points < -4000 || points > 4000)
        return std::nullopt;
    return points * kOne;
}

std::string writePoints(xt::Fixed position)
{
    return std::to_string(position / kOne) + " pt";
}

bool holds(const rulora::GuidesFile& file)
{
    for (const auto* guides : {&file.horizontal, &file.vertical}) {
        if (guides->size() > rulora::kMostFileGuides)
            return false;
        for (const rulora::FileGuide& guide : *guides) {
            if (!rulora::isColourIndex(guide.colourIndex))
                return false;
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = rulora::readGuidesFile(text, readPoints);
    if (const auto* problem = std::get_if<rulora::GuidesFileProblem>(&read)) {
        if (problem->what.empty())
            std::abort();
        return 0;
    }
    const rulora::GuidesFile& file = std::get<rulora::GuidesFile>(read);
    if (size > rulora::kGuidesFileMost || !holds(file))
        std::abort();
    const auto written = rulora::writeGuidesFile(file, writePoints);
    if (!written)
        return 0;
    const auto again = rulora::readGuidesFile(*written, readPoints);
    if (!std::holds_alternative<rulora::GuidesFile>(again) || !(std::get<rulora::GuidesFile>(again) == file))
        std::abort();
    return 0;
}
