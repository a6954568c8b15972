// The module's load segments and the segments the loader reads from them.
#include "host/loader/module_check/segment_check.h"

#include <unistd.h>

#include <algorithm>

namespace host::loader::elf {
namespace {

bool isPowerOfTwo(uint64_t value)
{
    return value != 0 && (value & (value - 1)) == 0;
}

uint64_t pageSize()
{
    static const uint64_t size = static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
    return size;
}

uint64_t pageBelow(uint64_t address)
{
    return address & ~(pageSize() - 1);
}

std::string segmentName(size_t index)
{
    return "its segment " + std::to_string(index + 1);
}

/// Each load segment by itself: memory no smaller than its file part, a range that does not wrap, file
/// offset and address alike within a page (the loader maps whole pages of the file).
std::optional<std::string> loadProblem(const Segment& load, size_t index)
{
    if (load.p_filesz > load.p_memsz)
        return "is damaged: " + segmentName(index) + " takes more bytes from the file than it has memory";
    if (!endOf(load.p_vaddr, load.p_memsz))
        return "is damaged: " + segmentName(index) + " runs past the top of memory";
    if ((load.p_vaddr - load.p_offset) % pageSize() != 0)
        return "is damaged: " + segmentName(index) + " is placed at " + hex(load.p_vaddr) + " from file offset "
            + hex(load.p_offset) + ", which differ within a page";
    return std::nullopt;
}

/// The loader reserves the span from the first load segment to the end of the last and maps each one into
/// it by its pages: out of order or sharing a page, a segment would be mapped over memory of the host's.
std::optional<std::string> loadsProblem(const Image& image)
{
    bool anyLoad = false;
    uint64_t previousEnd = 0;
    const auto& segments = image.segments();
    for (size_t index = 0; index < segments.size(); ++index) {
        const Segment& load = segments[index];
        if (load.p_type != PT_LOAD)
            continue;
        if (auto problem = loadProblem(load, index))
            return problem;
        if (anyLoad && pageBelow(load.p_vaddr) < previousEnd)
            return "is damaged: " + segmentName(index) + " at " + hex(load.p_vaddr)
                + " is out of address order with the segments before it or shares their memory";
        previousEnd = *endOf(load.p_vaddr, load.p_memsz);
        anyLoad = true;
    }
    if (!anyLoad)
        return "is damaged: it has no segment to load";
    return std::nullopt;
}

uint64_t alignUp(uint64_t value, uint64_t align)
{
    return (value + align - 1) & ~(align - 1);
}

/// Notes of `align` as the loader walks them: the description starts at the aligned end of the header and
/// name, the next note at the aligned end of the description; each inside `notes`.
bool notesFit(Bytes notes, uint64_t align)
{
    uint64_t at = 0;
    while (notes.size() - at >= sizeof(Elf64_Nhdr)) {
        const auto note = recordAt<Elf64_Nhdr>(notes, at);
        const uint64_t description = alignUp(sizeof(Elf64_Nhdr) + uint64_t{note->n_namesz}, align);
        const uint64_t size = alignUp(description + note->n_descsz, align);
        if (description + note->n_descsz > notes.size() - at)
            return false;
        at += std::min<uint64_t>(size, notes.size() - at);
    }
    return true;
}

/// After relocating, the loader makes the whole pages of the RELRO range read-only: they must be pages of
/// one writable segment, or the loader would take writing away from memory of the host's.
bool relroInWritablePages(const Image& image, const Segment& relro)
{
    const auto end = endOf(relro.p_vaddr, relro.p_memsz);
    if (!end)
        return false;
    const uint64_t first = pageBelow(relro.p_vaddr);
    const uint64_t last = pageBelow(*end);
    if (first == last)
        return true; // not one whole page: the loader protects nothing
    for (const Segment& load : image.segments()) {
        if (load.p_type != PT_LOAD || !(load.p_flags & PF_W))
            continue;
        const uint64_t loadEnd = load.p_vaddr + load.p_memsz; // does not wrap: the loads were checked
        if (first >= pageBelow(load.p_vaddr) && last <= pageBelow(loadEnd + pageSize() - 1))
            return true;
    }
    return false;
}

constexpr CodeName kSpecialSegments[] = {
    {PT_DYNAMIC, "dynamic section"},
    {PT_PHDR, "program header segment"},
    {PT_GNU_RELRO, "read-only-after-relocation segment"},
    {PT_TLS, "thread-local data segment"},
    {PT_GNU_PROPERTY, "property notes"},
    {PT_NOTE, "notes"},
    {PT_GNU_EH_FRAME, "unwind table"},
};

/// Why a segment the loader reads in the mapped module is not where the load segments put it.
std::optional<std::string> placementProblem(const Image& image, const Segment& segment)
{
    const char* name = nameOf(kSpecialSegments, segment.p_type);
    if (!name)
        return std::nullopt;
    const std::string where = "is damaged: its " + std::string(name) + " at " + hex(segment.p_vaddr);
    switch (segment.p_type) {
    case PT_DYNAMIC:
        if (!image.loaded(segment.p_vaddr, segment.p_filesz))
            return where + " lies outside what its segments load from the file";
        // A writable dynamic section is written by the loader as it relocates.
        if ((segment.p_flags & PF_W) && !image.inLoad(segment.p_vaddr, segment.p_filesz, PF_W))
            return where + " is marked writable but lies in a read-only segment";
        return std::nullopt;
    case PT_PHDR: {
        const Header& header = image.header();
        const auto bytes = image.loaded(segment.p_vaddr, uint64_t{header.e_phnum} * sizeof(Segment));
        if (!bytes || bytes->data() != image.file().data() + header.e_phoff)
            return where + " does not load the program headers";
        return std::nullopt;
    }
    case PT_GNU_RELRO:
        if (!relroInWritablePages(image, segment))
            return where + " does not lie in the pages of one writable segment";
        return std::nullopt;
    case PT_TLS:
        if (segment.p_memsz == 0)
            return std::nullopt;
        if (segment.p_filesz > segment.p_memsz || !isPowerOfTwo(segment.p_align))
            return where + " has a size or alignment no loader can allocate";
        if (!image.loaded(segment.p_vaddr, segment.p_filesz))
            return where + " lies outside what its segments load from the file";
        return std::nullopt;
    case PT_GNU_PROPERTY: {
        if (segment.p_align != 8)
            return std::nullopt; // the loader skips property notes of any other alignment
        const auto notes = image.loaded(segment.p_vaddr, segment.p_memsz);
        if (!notes)
            return where + " lie outside what its segments load from the file";
        if (!notesFit(*notes, 8))
            return where + " hold a note larger than the segment";
        return std::nullopt;
    }
    case PT_NOTE:
        // The loader reads these from the file, which holds them (the file's extent was checked).
        if ((segment.p_align == 4 || segment.p_align == 8) && segment.p_filesz != 0
            && !notesFit(image.file().subspan(segment.p_offset, segment.p_filesz), segment.p_align))
            return where + " hold a note larger than the segment";
        return std::nullopt;
    case PT_GNU_EH_FRAME:
        if (!image.loaded(segment.p_vaddr, segment.p_memsz))
            return where + " lies outside what its segments load from the file";
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<std::string> segmentProblem(const Image& image)
{
    if (auto problem = loadsProblem(image))
        return problem;
    size_t dynamicSections = 0;
    for (const Segment& segment : image.segments()) {
        dynamicSections += segment.p_type == PT_DYNAMIC;
        if (auto problem = placementProblem(image, segment))
            return problem;
    }
    if (dynamicSections != 1)
        return dynamicSections == 0 ? "is not a module: it has no dynamic section, so it exports nothing"
                                    : "is damaged: it has " + std::to_string(dynamicSections) + " dynamic sections";
    return std::nullopt;
}

} // namespace host::loader::elf
