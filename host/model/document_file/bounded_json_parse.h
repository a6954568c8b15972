// Parsing a document file's JSON within bounds: how deeply its lists and objects nest, and how much memory
// its parsed form would take, so that a damaged or hostile file is refused rather than let exhaust the host.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace host::model {

/// How deeply a document's lists and objects may nest: deeper than any document the host writes (ten
/// levels, a tab stop's fill characters in a paragraph run), with room to spare.
inline constexpr size_t kMostDocumentDepth = 16;
/// The memory a document's parsed form may take, as the parse counts it: nearly four times what a layout
/// of 100,000 items takes (272 MB).
inline constexpr size_t kMostDocumentMemory = size_t{1} << 30;

/// Bounds on reading one document.
struct DocumentReadLimits {
    size_t depth = kMostDocumentDepth;
    size_t memory = kMostDocumentMemory;
};

/// The parsed text, or nullopt with `problem` saying why: not JSON (where it broke), nested too deeply,
/// too large for the bound, or more than the memory there is.
std::optional<nlohmann::ordered_json> parseWithin(std::string_view text, const DocumentReadLimits& limits, std::string& problem);
/// The same, parsing the stream as it reads it.
std::optional<nlohmann::ordered_json> parseWithin(std::istream& in, const DocumentReadLimits& limits, std::string& problem);

} // namespace host::model
