// The bytes of a resource file on disk: a header, an index of fixed-size entries, then each
// resource's data in index order, with nothing between or after. All numbers are little-endian.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

namespace host::resources {

static_assert(std::endian::native == std::endian::little, "the records are read and written as they lie in memory");

inline constexpr char kResourceFileMagic[4] = {'V', 'R', 'S', 'F'};
inline constexpr uint16_t kResourceFileVersion = 1;
/// A resource's name holds at most this many characters; the field keeps a zero after them.
inline constexpr size_t kMostResourceNameLength = 31;
/// A file larger than this is taken as damaged rather than read into memory.
inline constexpr size_t kMostResourceFileBytes = size_t{64} << 20;

struct ResourceFileHeader {
    char magic[4];        // 0: "VRSF"
    uint16_t version;     // 4: kResourceFileVersion
    uint16_t count;       // 6: entries in the index
    uint32_t creator;     // 8: the file's creator code, as given when it was made
    uint32_t type;        // 12: the file's type code
};
static_assert(sizeof(ResourceFileHeader) == 16);
static_assert(offsetof(ResourceFileHeader, version) == 4);
static_assert(offsetof(ResourceFileHeader, count) == 6);
static_assert(offsetof(ResourceFileHeader, creator) == 8);
static_assert(offsetof(ResourceFileHeader, type) == 12);

struct ResourceIndexEntry {
    uint32_t type;        // 0: the resource's type code ('VOCR' is 0x564F4352)
    int16_t id;           // 4
    uint8_t nameLength;   // 6: at most kMostResourceNameLength
    uint8_t reserved;     // 7: 0
    char name[32];        // 8: the name's characters, zeros after them
    uint32_t offset;      // 40: from the start of the file
    uint32_t size;        // 44
};
static_assert(sizeof(ResourceIndexEntry) == 48);
static_assert(offsetof(ResourceIndexEntry, id) == 4);
static_assert(offsetof(ResourceIndexEntry, nameLength) == 6);
static_assert(offsetof(ResourceIndexEntry, name) == 8);
static_assert(offsetof(ResourceIndexEntry, offset) == 40);
static_assert(offsetof(ResourceIndexEntry, size) == 44);
static_assert(sizeof(ResourceIndexEntry::name) > kMostResourceNameLength);

} // namespace host::resources
