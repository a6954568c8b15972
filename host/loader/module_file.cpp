// Checking a module file against its own ELF headers before it is mapped.
#include "host/loader/module_file.h"

#include <elf.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

namespace host::loader {
namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);
using SectionHeader = ElfW(Shdr);

constexpr unsigned char kHostClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

/// The end of `count` records of `size` bytes from `offset`; the largest value when it overflows.
uint64_t endOf(uint64_t offset, uint64_t count, uint64_t size)
{
    constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();
    if (size != 0 && count > (kMost - offset) / size)
        return kMost;
    return offset + count * size;
}

/// Reads `count` records of type T from `offset`; empty when the file does not hold them all.
template <class T>
std::vector<T> readRecords(std::ifstream& in, uint64_t offset, uint64_t count, uint64_t fileSize)
{
    if (count == 0 || endOf(offset, count, sizeof(T)) > fileSize)
        return {};
    std::vector<T> records(static_cast<size_t>(count));
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(records.data()), static_cast<std::streamsize>(count * sizeof(T)));
    return in ? records : std::vector<T>{};
}

bool isHostModuleHeader(const Header& header)
{
    return std::memcmp(header.e_ident, ELFMAG, SELFMAG) == 0 && header.e_ident[EI_CLASS] == kHostClass
        && header.e_phentsize == sizeof(ProgramHeader)
        && (header.e_shoff == 0 || header.e_shentsize == sizeof(SectionHeader));
}

/// How far into the file its headers place anything: the header tables, then what each entry places.
uint64_t describedSize(std::ifstream& in, const Header& header, uint64_t fileSize)
{
    uint64_t described = sizeof(Header);
    described = std::max(described, endOf(header.e_phoff, header.e_phnum, sizeof(ProgramHeader)));
    for (const ProgramHeader& segment : readRecords<ProgramHeader>(in, header.e_phoff, header.e_phnum, fileSize)) {
        if (segment.p_filesz != 0)
            described = std::max(described, endOf(segment.p_offset, 1, segment.p_filesz));
    }
    if (header.e_shoff == 0)
        return described;
    described = std::max(described, endOf(header.e_shoff, header.e_shnum, sizeof(SectionHeader)));
    for (const SectionHeader& section : readRecords<SectionHeader>(in, header.e_shoff, header.e_shnum, fileSize)) {
        if (section.sh_type != SHT_NOBITS && section.sh_size != 0)
            described = std::max(described, endOf(section.sh_offset, 1, section.sh_size));
    }
    return described;
}

} // namespace

std::optional<std::string> moduleFileProblem(const std::filesystem::path& file)
{
    std::error_code error;
    const uintmax_t fileSize = std::filesystem::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in)
        return std::nullopt;
    if (fileSize < sizeof(Header))
        return "is too short to be a module: it holds " + std::to_string(fileSize) + " bytes, less than a module's "
            + std::to_string(sizeof(Header)) + "-byte header";
    Header header{};
    in.read(reinterpret_cast<char*>(&header), sizeof header);
    if (!in || !isHostModuleHeader(header))
        return std::nullopt;
    const uint64_t described = describedSize(in, header, fileSize);
    if (described <= fileSize)
        return std::nullopt;
    return "is cut short: its headers describe " + std::to_string(described) + " bytes and the file holds "
        + std::to_string(fileSize);
}

} // namespace host::loader
