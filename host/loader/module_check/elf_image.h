// A module file as the system's loader sees it: its header, its program headers, and which of the file's
// bytes each loaded address holds. Records are copied out, since nothing in a damaged file is aligned.
#pragma once

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host::loader::elf {

using Header = Elf64_Ehdr;
using Segment = Elf64_Phdr;
using Bytes = std::span<const uint8_t>;

/// The T at `offset` of `bytes`, or nullopt when `bytes` does not hold all of it.
template <class T>
std::optional<T> recordAt(Bytes bytes, uint64_t offset)
{
    if (offset > bytes.size() || bytes.size() - offset < sizeof(T))
        return std::nullopt;
    T record;
    std::memcpy(&record, bytes.data() + offset, sizeof(T));
    return record;
}

/// `start + size`, or nullopt when it passes the top of the address space.
std::optional<uint64_t> endOf(uint64_t start, uint64_t size);

/// `count * size`, or nullopt when it overflows.
std::optional<uint64_t> productOf(uint64_t count, uint64_t size);

/// An address or offset as a message shows it: "0x1f40".
std::string hex(uint64_t value);

/// A row of a table that names the codes of one field: machines, dynamic tags, segment types.
struct CodeName {
    int64_t code;
    const char* name;
};

/// The name `rows` give `code`, or null.
const char* nameOf(std::span<const CodeName> rows, int64_t code);

class Image {
public:
    /// `segments` are the file's program headers, each segment's file range checked to lie in `file`.
    Image(Bytes file, const Header& header, std::vector<Segment> segments);

    Bytes file() const { return m_file; }
    const Header& header() const { return m_header; }
    const std::vector<Segment>& segments() const { return m_segments; }

    /// The load segment whose memory holds all of [address, address + size), or null.
    const Segment* loadHolding(uint64_t address, uint64_t size) const;
    /// The file bytes a readable load segment puts at [address, address + size); nullopt when part of the
    /// range is not taken from the file (outside every segment, or in a segment's zero-filled tail).
    std::optional<Bytes> loaded(uint64_t address, uint64_t size) const;
    /// The file bytes from `address` to the end of what its readable segment takes from the file; empty
    /// where none.
    Bytes loadedFrom(uint64_t address) const;
    /// `count` records of `size` bytes at `address`, all taken from the file.
    std::optional<Bytes> loadedArray(uint64_t address, uint64_t count, uint64_t size) const;

    template <class T>
    std::optional<T> loadedRecord(uint64_t address) const
    {
        const auto bytes = loaded(address, sizeof(T));
        return bytes ? recordAt<T>(*bytes, 0) : std::nullopt;
    }

    /// True when the memory of [address, address + size) lies in one load segment with all of `flags`.
    bool inLoad(uint64_t address, uint64_t size, uint32_t flags) const;

private:
    Bytes m_file;
    Header m_header;
    std::vector<Segment> m_segments;
    std::vector<Segment> m_loads;
};

} // namespace host::loader::elf
