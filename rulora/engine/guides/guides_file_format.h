// The guides file (".vog"): tab-separated text, at most 1999 bytes, no line breaks. The horizontal count,
// then per horizontal guide its position, colour index and lock flag; then the same for the vertical
// guides. Every field is followed by a tab. Positions are the host's measurement texts, which the caller
// formats and reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "xtapi/types.h"

namespace rulora {

inline constexpr size_t kGuidesFileMost = 1999;
/// Most guides of one direction a file holds; the writer and the reader agree on it.
inline constexpr size_t kMostFileGuides = 200;

struct FileGuide {
    xt::Fixed position;  // from the page's top edge (horizontal guides) or left edge (vertical ones)
    int16_t colourIndex;
    bool locked;
    bool operator==(const FileGuide&) const = default;
};

struct GuidesFile {
    std::vector<FileGuide> horizontal;
    std::vector<FileGuide> vertical;
    bool operator==(const GuidesFile&) const = default;
};

using FormatPosition = std::function<std::string(xt::Fixed)>;
using ReadPosition = std::function<std::optional<xt::Fixed>(std::string_view)>;

/// The file's text; nullopt when it would not fit the 1999 bytes or holds more than 200 guides of a
/// direction.
std::optional<std::string> writeGuidesFile(const GuidesFile& file, const FormatPosition& format);

/// What is wrong with a file the reader refuses, for the message the user reads.
struct GuidesFileProblem {
    std::string what;
};

/// The guides of a file's text, or what is wrong with it: a file is taken whole or not at all.
std::variant<GuidesFile, GuidesFileProblem> readGuidesFile(std::string_view text, const ReadPosition& read);

} // namespace rulora
