// The module image's address lookups.
#include "host/loader/module_check/elf_image.h"

#include <cstdio>
#include <limits>

namespace host::loader::elf {

// When start is the top address minus 1 and size is 2, the sum would wrap, so nullopt; a size of 0
// never overflows.
std::optional<uint64_t> endOf(uint64_t start, uint64_t size)
{
    if (size > std::numeric_limits<uint64_t>::max() - start)
        return std::nullopt;
    return start + size;
}

// A size of 0 gives 0 whatever the count, and skips the division.
std::optional<uint64_t> productOf(uint64_t count, uint64_t size)
{
    if (size != 0 && count > std::numeric_limits<uint64_t>::max() / size)
        return std::nullopt;
    return count * size;
}

std::string hex(uint64_t value)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
    return text;
}

// Linear search; the first row with the code wins.
const char* nameOf(std::span<const CodeName> rows, int64_t code)
{
    for (const CodeName& row : rows) {
        if (row.code == code)
            return row.name;
    }
    return nullptr;
}

Image::Image(Bytes file, const Header& header, std::vector<Segment> segments)
    : m_file(file), m_header(header), m_segments(std::move(segments))
{
    for (const Segment& segment : m_segments) {
        // m_loads keeps the PT_LOAD segments in program header order, which decides ties in
        // loadHolding.
        if (segment.p_type == PT_LOAD)
            m_loads.push_back(segment);
    }
}

const Segment* Image::loadHolding(uint64_t address, uint64_t size) const
{
    const auto end = endOf(address, size);
    if (!end)
        return nullptr;
    for (const Segment& load : m_loads) {
        // Comparing end - p_vaddr with p_memsz, after checking address >= p_vaddr, avoids
        // computing p_vaddr + p_memsz, which could wrap. With vaddr 0x1000 and memsz 0x100,
        // address 0x1100 of size 0 still matches, since 0x100 <= 0x100.
        if (address >= load.p_vaddr && *end - load.p_vaddr <= load.p_memsz)
            return &load;
    }
    return nullptr;
}

std::optional<Bytes> Image::loaded(uint64_t address, uint64_t size) const
{
    // An empty range is taken as loaded without looking for any segment.
    if (size == 0)
        return Bytes{};
    const Segment* load = loadHolding(address, size);
    // The range must end within the file-backed part. With filesz 0x80, memsz 0x100 and an offset
    // of 0x70, a size of 0x20 reaches 0x90, past 0x80, so it is refused as lying in the
    // zero-filled tail.
    if (!load || !(load->p_flags & PF_R) || address - load->p_vaddr + size > load->p_filesz)
        return std::nullopt;
    // The segment's file range was checked to lie in the file before the image was made.
    return m_file.subspan(load->p_offset + (address - load->p_vaddr), size);
}

Bytes Image::loadedFrom(uint64_t address) const
{
    const Segment* load = loadHolding(address, 0);
    // The >= test makes an address exactly at the end of the file bytes give empty rather than a
    // zero-length span.
    if (!load || !(load->p_flags & PF_R) || address - load->p_vaddr >= load->p_filesz)
        return {};
    const uint64_t skipped = address - load->p_vaddr;
    return m_file.subspan(load->p_offset + skipped, load->p_filesz - skipped);
}

std::optional<Bytes> Image::loadedArray(uint64_t address, uint64_t count, uint64_t size) const
{
    const auto total = productOf(count, size);
    // A count times size that overflows is refused rather than wrapped to a small length.
    return total ? loaded(address, *total) : std::nullopt;
}

bool Image::inLoad(uint64_t address, uint64_t size, uint32_t flags) const
{
    const Segment* load = loadHolding(address, size);
    // Every bit of flags must be set; flags of 0 accepts any load segment that holds the range.
    return load && (load->p_flags & flags) == flags;
}

} // namespace host::loader::elf
