// The module file's identification and extent.
#include "host/loader/module_check/header_check.h"

#include <algorithm>
#include <limits>

namespace host::loader::elf {
namespace {

// Names for messages; a machine outside the table is shown by its number.
constexpr CodeName kMachineNames[] = {
    {EM_X86_64, "x86-64"},
    {EM_386, "32-bit x86"},
    {EM_AARCH64, "64-bit ARM"},
    {EM_ARM, "32-bit ARM"},
    {EM_RISCV, "RISC-V"},
    {EM_PPC64, "64-bit PowerPC"},
    {EM_S390, "IBM Z"},
    {EM_MIPS, "MIPS"},
    {EM_LOONGARCH, "LoongArch"},
};

#if defined(__x86_64__)
// On any other architecture the build stops, since kHostMachine has no value there.
constexpr uint16_t kHostMachine = EM_X86_64;
#else
#error "the module check knows the loader of x86-64 only"
#endif

std::string machineName(uint16_t machine)
{
    const char* name = nameOf(kMachineNames, machine);
    return name ? name : "machine " + std::to_string(machine);
}

// Only the known non-library types get an explanation; ET_DYN and unknown types give null, and
// identityProblem then reports unknown ones as damaged.
const char* typeName(uint16_t type)
{
    switch (type) {
    case ET_REL:
        return "an object file, not yet linked into a shared library";
    case ET_EXEC:
        return "a program, not a shared library";
    case ET_CORE:
        return "a core dump, not a shared library";
    default:
        return nullptr;
    }
}

// Stands for a reach that overflowed; extentProblem reports it as lying past any file's end.
constexpr uint64_t kMost = std::numeric_limits<uint64_t>::max();

/// How far into the file `count` records of `size` bytes from `offset` reach; the most there is when that overflows.
uint64_t reach(uint64_t offset, uint64_t count, uint64_t size)
{
    const auto total = productOf(count, size);
    const auto end = total ? endOf(offset, *total) : std::nullopt;
    return end.value_or(kMost);
}

template <class T>
std::vector<T> recordsAt(Bytes file, uint64_t offset, uint64_t count)
{
    // A table not wholly inside the file yields no records, so callers read nothing out of bounds.
    if (reach(offset, count, sizeof(T)) > file.size())
        return {};
    std::vector<T> records(static_cast<size_t>(count));
    // A count of 0 gives an empty vector and skips the copy.
    if (count != 0)
        std::memcpy(records.data(), file.data() + offset, static_cast<size_t>(count) * sizeof(T));
    return records;
}

/// How far into the file its headers place anything: the header tables, then what each entry places.
uint64_t describedSize(Bytes file, const Header& header)
{
    // Starts at no less than the ELF header's size. A program header table that runs past the file
    // already pushes described past the file size, even though its records are then skipped below.
    uint64_t described = std::max<uint64_t>(sizeof(Header), reach(header.e_phoff, header.e_phnum, sizeof(Segment)));
    for (const Segment& segment : recordsAt<Segment>(file, header.e_phoff, header.e_phnum)) {
        // Segments with no file bytes place nothing, so their offsets are not counted.
        if (segment.p_filesz != 0)
            described = std::max(described, reach(segment.p_offset, 1, segment.p_filesz));
    }
    // An e_shoff of 0 means there are no section headers, and sections are not counted.
    if (header.e_shoff == 0)
        return described;
    described = std::max(described, reach(header.e_shoff, header.e_shnum, sizeof(Elf64_Shdr)));
    for (const Elf64_Shdr& section : recordsAt<Elf64_Shdr>(file, header.e_shoff, header.e_shnum)) {
        // SHT_NOBITS sections take no file bytes, so their offsets and sizes are ignored.
        if (section.sh_type != SHT_NOBITS && section.sh_size != 0)
            described = std::max(described, reach(section.sh_offset, 1, section.sh_size));
    }
    return described;
}

} // namespace

std::optional<std::string> identityProblem(const Header& header)
{
    const unsigned char* ident = header.e_ident;
    if (std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return "is not a module: it is not an ELF file";
    // The checks run in a fixed order: magic, class, byte order, machine, type, entry sizes, then
    // the program header count. The first failure is the one named.
    if (ident[EI_CLASS] == ELFCLASS32)
        return "is not a module for this host: it is a 32-bit ELF file, and the host loads 64-bit modules";
    if (ident[EI_CLASS] != ELFCLASS64)
        return "is damaged: its ELF class is " + std::to_string(ident[EI_CLASS]);
    if (ident[EI_DATA] == ELFDATA2MSB)
        return "is not a module for this host: it is a big-endian ELF file, and the host loads little-endian modules";
    if (ident[EI_DATA] != ELFDATA2LSB)
        return "is damaged: its ELF byte order is " + std::to_string(ident[EI_DATA]);
    if (header.e_machine != kHostMachine)
        return "is not a module for this host: it is built for " + machineName(header.e_machine) + ", and the host runs on "
            + machineName(kHostMachine);
    if (const char* what = typeName(header.e_type))
        return std::string("is not a module: it is ") + what;
    if (header.e_type != ET_DYN)
        return "is damaged: its ELF file type is " + std::to_string(header.e_type);
    if (header.e_phentsize != sizeof(Segment))
        return "is damaged: its program headers are " + std::to_string(header.e_phentsize) + " bytes each, not "
            + std::to_string(sizeof(Segment));
    // The section entry size matters only when there are section headers to read.
    if (header.e_shoff != 0 && header.e_shnum != 0 && header.e_shentsize != sizeof(Elf64_Shdr))
        return "is damaged: its section headers are " + std::to_string(header.e_shentsize) + " bytes each, not "
            + std::to_string(sizeof(Elf64_Shdr));
    if (header.e_phnum == 0)
        return "is damaged: it has no program headers";
    return std::nullopt;
}

std::optional<std::string> extentProblem(Bytes file, const Header& header)
{
    const uint64_t described = describedSize(file, header);
    // For example, described 5000 against a 4096-byte file gives "is cut short: its headers
    // describe 5000 bytes and the file holds 4096".
    if (described <= file.size())
        return std::nullopt;
    if (described == kMost)
        return "is damaged: its headers place parts of it past any file's end";
    return "is cut short: its headers describe " + std::to_string(described) + " bytes and the file holds "
        + std::to_string(file.size());
}

std::vector<Segment> programHeaders(Bytes file, const Header& header)
{
    // This relies on extentProblem having passed; otherwise a table outside the file gives an
    // empty vector.
    return recordsAt<Segment>(file, header.e_phoff, header.e_phnum);
}

} // namespace host::loader::elf
