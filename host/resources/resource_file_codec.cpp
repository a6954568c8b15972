// Reading and writing the resource file format, checking every size and place before trusting it.
#include "host/resources/resource_file_codec.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <utility>

#include "host/resources/resource_file_format.h"

namespace host::resources {
namespace {

// Copies sizeof(Record) bytes starting at `offset` with memcpy, so the span needs no alignment;
// the caller must already have checked that the whole record lies inside `bytes`.
template <class Record>
Record recordAt(std::span<const uint8_t> bytes, size_t offset)
{
    Record record;
    std::memcpy(&record, bytes.data() + offset, sizeof record);
    return record;
}

// A result with no contents, so the whole file is refused with `problem` as the sentence that says
// why.
DecodedResourceFile refused(std::string problem)
{
    return {std::nullopt, std::move(problem)};
}

// Only the low byte counts, and anything outside printable ASCII (0x20 to 0x7E) shows as '?', so a
// damaged code still makes a readable message.
char printable(uint32_t byte)
{
    const auto c = static_cast<char>(byte & 0xFF);
    return c >= 0x20 && c < 0x7F ? c : '?';
}

/// The problem with one index entry, or an empty text; `expectedOffset` is where its data must start.
std::string entryProblem(const ResourceIndexEntry& entry, size_t expectedOffset, size_t fileSize)
{
    // The checks run in this order and the first that fails gives the sentence.
    const std::string what = "resource " + describeResource(entry.type, entry.id);
    if (entry.nameLength > kMostResourceNameLength)
        return what + " has a name of " + std::to_string(entry.nameLength) + " characters (at most 31)";
    // Data must be packed in index order: the first entry starts right after the index, and each
    // later one starts where the one before it ends.
    if (entry.offset != expectedOffset)
        return what + " does not start where the resource before it ends";
    // This is written as a subtraction rather than `offset + size`, so a huge size cannot wrap. It
    // holds because `expectedOffset` never exceeds `fileSize`. Example: a 200-byte file with data
    // expected at 160 and a size of 50 gives 50 > 40, so the entry is refused.
    if (entry.size > fileSize - expectedOffset)
        return what + " runs past the end of the file";
    return {};
}

} // namespace

// The four bytes are printed from lowest to highest, quoted, followed by the id in decimal.
std::string describeResource(xt::FourLetterCode type, int16_t id)
{
    // A code's first letter is its low byte, as xt::fourCC makes it.
    const std::string letters{'\'', printable(type), printable(type >> 8), printable(type >> 16), printable(type >> 24), '\''};
    return letters + " " + std::to_string(id);
}

DecodedResourceFile decodeResourceFile(std::span<const uint8_t> bytes)
{
    // The size limit is checked before anything is read, so an oversized file is refused even if
    // its header is sound.
    if (bytes.size() > kMostResourceFileBytes)
        return refused("the file is larger than a resource file may be");
    if (bytes.size() < sizeof(ResourceFileHeader))
        return refused("the file is shorter than a resource file's header");
    // This read is safe only because the check just above proved the header fits.
    const auto header = recordAt<ResourceFileHeader>(bytes, 0);
    if (std::memcmp(header.magic, kResourceFileMagic, sizeof header.magic) != 0)
        return refused("the file is not a resource file");
    if (header.version != kResourceFileVersion)
        return refused("the file is a resource file of version " + std::to_string(header.version) + ", not 1");
    // The count is at most 65,535, so this sum cannot overflow size_t. Example: 2 entries give 16
    // + 2 × 48 = 112, and the first data must start at byte 112.
    const size_t indexEnd = sizeof(ResourceFileHeader) + size_t{header.count} * sizeof(ResourceIndexEntry);
    if (indexEnd > bytes.size())
        return refused("the index of " + std::to_string(header.count) + " resources runs past the end of the file");

    ResourceFileContents contents{header.creator, header.type, {}};
    contents.resources.reserve(header.count);
    // Each (type, id) pair seen so far; a second entry with the same pair refuses the file.
    std::set<std::pair<xt::FourLetterCode, int16_t>> seen;
    // Where the next entry's data must start; it only ever grows by sizes already checked against
    // what is left of the file.
    size_t dataAt = indexEnd;
    for (size_t i = 0; i < header.count; ++i) {
        const auto entry = recordAt<ResourceIndexEntry>(bytes, sizeof(ResourceFileHeader) + i * sizeof(ResourceIndexEntry));
        if (std::string problem = entryProblem(entry, dataAt, bytes.size()); !problem.empty())
            return refused(std::move(problem));
        if (!seen.emplace(entry.type, entry.id).second)
            return refused("resource " + describeResource(entry.type, entry.id) + " is listed twice");
        StoredResource& resource = contents.resources.emplace_back();
        resource.type = entry.type;
        resource.id = entry.id;
        // `nameLength` was checked against 31, so this read stays inside the 32-byte field; bytes
        // after the name are ignored.
        resource.name.assign(entry.name, entry.nameLength);
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataAt),
            bytes.begin() + static_cast<std::ptrdiff_t>(dataAt + entry.size));
        dataAt += entry.size;
    }
    // Every byte must belong to the header, the index or some resource. Example: 4 bytes left
    // after the last resource refuse the file with "4 bytes follow the last resource".
    if (dataAt != bytes.size())
        return refused(std::to_string(bytes.size() - dataAt) + " bytes follow the last resource");
    return {std::move(contents), {}};
}

std::optional<std::vector<uint8_t>> encodeResourceFile(const ResourceFileContents& contents)
{
    // The header's count is a uint16_t, so a larger list cannot be described.
    if (contents.resources.size() > UINT16_MAX)
        return std::nullopt;
    size_t total = sizeof(ResourceFileHeader) + contents.resources.size() * sizeof(ResourceIndexEntry);
    for (const StoredResource& resource : contents.resources) {
        if (resource.name.size() > kMostResourceNameLength)
            return std::nullopt;
        total += resource.data.size();
    }
    // The total is computed before anything is written, so a file over the limit is never built at
    // all.
    if (total > kMostResourceFileBytes)
        return std::nullopt;

    // The buffer starts zero-filled, so each name's padding and each reserved byte come out as 0.
    std::vector<uint8_t> bytes(total, 0);
    ResourceFileHeader header{};
    std::memcpy(header.magic, kResourceFileMagic, sizeof header.magic);
    header.version = kResourceFileVersion;
    header.count = static_cast<uint16_t>(contents.resources.size());
    header.creator = contents.creator;
    header.type = contents.type;
    std::memcpy(bytes.data(), &header, sizeof header);
    // Data starts right after the index, in list order, which matches the layout the decoder
    // demands.
    size_t dataAt = sizeof(ResourceFileHeader) + contents.resources.size() * sizeof(ResourceIndexEntry);
    for (size_t i = 0; i < contents.resources.size(); ++i) {
        const StoredResource& resource = contents.resources[i];
        ResourceIndexEntry entry{};
        entry.type = resource.type;
        entry.id = resource.id;
        entry.nameLength = static_cast<uint8_t>(resource.name.size());
        // Only the name's characters are copied; `entry{}` already zeroed the rest of the field,
        // so it ends with the zero the format keeps.
        std::copy(resource.name.begin(), resource.name.end(), entry.name);
        // These casts cannot truncate: the total was held to kMostResourceFileBytes, which fits in
        // 32 bits.
        entry.offset = static_cast<uint32_t>(dataAt);
        entry.size = static_cast<uint32_t>(resource.data.size());
        std::memcpy(bytes.data() + sizeof(ResourceFileHeader) + i * sizeof entry, &entry, sizeof entry);
        std::copy(resource.data.begin(), resource.data.end(), bytes.begin() + static_cast<std::ptrdiff_t>(dataAt));
        dataAt += resource.data.size();
    }
    return bytes;
}

} // namespace host::resources
