// A resource file's contents in memory, and the bytes that hold them on disk.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "xtapi/types.h"

namespace host::resources {

struct StoredResource {
    xt::FourLetterCode type = 0;
    int16_t id = 0;
    std::string name;
    std::vector<uint8_t> data;
};

struct ResourceFileContents {
    xt::FourLetterCode creator = 0;
    xt::FourLetterCode type = 0;
    std::vector<StoredResource> resources;
};

/// What reading a file's bytes gives: its contents, or why they were refused whole.
struct DecodedResourceFile {
    std::optional<ResourceFileContents> contents;
    std::string problem;
};

/// Reads a resource file. Any damage (a short file, another format or version, an index or data that
/// runs past the end, data out of place, a resource listed twice, a name too long, bytes after the
/// last resource) refuses the whole file with a sentence saying what is wrong.
DecodedResourceFile decodeResourceFile(std::span<const uint8_t> bytes);

/// The bytes of a file holding `contents`; nullopt when they do not fit the format (more than 65,535
/// resources, a name too long, more than kMostResourceFileBytes in all).
std::optional<std::vector<uint8_t>> encodeResourceFile(const ResourceFileContents& contents);

/// "'VOCR' 20001", as messages name a resource.
std::string describeResource(xt::FourLetterCode type, int16_t id);

} // namespace host::resources
