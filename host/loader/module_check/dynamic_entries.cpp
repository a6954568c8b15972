// Reading the dynamic section and checking that its entries come with what the loader reads beside them.
#include "host/loader/module_check/dynamic_entries.h"

namespace host::loader::elf {
namespace {

// Names used in messages; a tag missing here is shown in hex by tagName.
constexpr CodeName kTagNames[] = {
    {DT_NEEDED, "DT_NEEDED"}, {DT_PLTRELSZ, "DT_PLTRELSZ"}, {DT_HASH, "DT_HASH"}, {DT_STRTAB, "DT_STRTAB"},
    {DT_SYMTAB, "DT_SYMTAB"}, {DT_RELA, "DT_RELA"}, {DT_RELASZ, "DT_RELASZ"}, {DT_RELAENT, "DT_RELAENT"},
    {DT_STRSZ, "DT_STRSZ"}, {DT_SYMENT, "DT_SYMENT"}, {DT_INIT, "DT_INIT"}, {DT_FINI, "DT_FINI"},
    {DT_SONAME, "DT_SONAME"}, {DT_RPATH, "DT_RPATH"}, {DT_PLTREL, "DT_PLTREL"}, {DT_JMPREL, "DT_JMPREL"},
    {DT_INIT_ARRAY, "DT_INIT_ARRAY"}, {DT_FINI_ARRAY, "DT_FINI_ARRAY"}, {DT_INIT_ARRAYSZ, "DT_INIT_ARRAYSZ"},
    {DT_FINI_ARRAYSZ, "DT_FINI_ARRAYSZ"}, {DT_RUNPATH, "DT_RUNPATH"}, {DT_PREINIT_ARRAY, "DT_PREINIT_ARRAY"},
    {DT_PREINIT_ARRAYSZ, "DT_PREINIT_ARRAYSZ"}, {DT_RELRSZ, "DT_RELRSZ"}, {DT_RELR, "DT_RELR"},
    {DT_RELRENT, "DT_RELRENT"}, {DT_GNU_HASH, "DT_GNU_HASH"}, {DT_VERSYM, "DT_VERSYM"}, {DT_VERDEF, "DT_VERDEF"},
    {DT_VERNEED, "DT_VERNEED"}, {DT_AUXILIARY, "DT_AUXILIARY"}, {DT_FILTER, "DT_FILTER"},
};

/// The loader reads the second entry wherever it finds the first (and an entry size it asserts on).
struct Companion {
    int64_t tag;
    int64_t needs;
};

// A tag may need several companions: DT_RELA needs both DT_RELASZ and DT_RELAENT. DT_PLTREL and
// DT_JMPREL each need the other.
constexpr Companion kCompanions[] = {
    {DT_RELA, DT_RELASZ}, {DT_RELA, DT_RELAENT},
    {DT_PLTREL, DT_JMPREL}, {DT_PLTREL, DT_PLTRELSZ}, {DT_JMPREL, DT_PLTREL},
    {DT_RELR, DT_RELRSZ}, {DT_RELR, DT_RELRENT},
    {DT_INIT_ARRAY, DT_INIT_ARRAYSZ}, {DT_FINI_ARRAY, DT_FINI_ARRAYSZ}, {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ},
};

/// Entries whose value, when present, is fixed on this machine.
struct FixedValue {
    int64_t tag;
    uint64_t value;
};

// DT_PLTREL must equal DT_RELA, so only PLT relocations in the Rela form pass.
constexpr FixedValue kFixedValues[] = {
    {DT_RELAENT, sizeof(Elf64_Rela)},
    {DT_RELRENT, sizeof(Elf64_Relr)},
    {DT_SYMENT, sizeof(Elf64_Sym)},
    {DT_PLTREL, DT_RELA},
};

// The string table, its size and the symbol table, each of which must be present.
constexpr int64_t kRequired[] = {DT_STRTAB, DT_STRSZ, DT_SYMTAB};

std::optional<std::string> entriesProblem(const DynamicEntries& entries)
{
    for (const int64_t tag : kRequired) {
        if (!entries.has(tag))
            return "is damaged: its dynamic section has no " + tagName(tag);
    }
    // Either hash table is enough; having both is allowed.
    if (!entries.has(DT_HASH) && !entries.has(DT_GNU_HASH))
        return "is damaged: its dynamic section has no symbol hash table (DT_HASH or DT_GNU_HASH)";
    for (const Companion& pair : kCompanions) {
        if (entries.has(pair.tag) && !entries.has(pair.needs))
            return "is damaged: its dynamic section gives " + tagName(pair.tag) + " without " + tagName(pair.needs);
    }
    for (const FixedValue& fixed : kFixedValues) {
        // The has() test comes first because entries[] would read 0 for a missing tag and report a
        // false mismatch.
        if (entries.has(fixed.tag) && entries[fixed.tag] != fixed.value)
            return "is damaged: its dynamic section gives " + tagName(fixed.tag) + " " + std::to_string(entries[fixed.tag])
                + " where this machine has " + std::to_string(fixed.value);
    }
    return std::nullopt;
}

} // namespace

uint64_t DynamicEntries::operator[](int64_t tag) const
{
    // A missing tag reads as 0, the same as a tag present with value 0; has() tells them apart.
    const auto found = values.find(tag);
    return found == values.end() ? 0 : found->second;
}

std::string tagName(int64_t tag)
{
    const char* name = nameOf(kTagNames, tag);
    // A tag outside the table reads as, for example, "tag 0x70000000".
    return name ? name : "tag " + hex(static_cast<uint64_t>(tag));
}

std::string tableOutside(const std::string& table, int64_t tag, uint64_t address)
{
    return "is damaged: its " + table + " (" + tagName(tag) + " " + hex(address)
        + ") lies outside what its segments load from the file";
}

std::variant<DynamicEntries, std::string> readDynamicEntries(const Image& image)
{
    Bytes section;
    // When several PT_DYNAMIC segments exist, the last one is read. With none, section stays empty
    // and the first read below reports a missing end marker.
    for (const Segment& segment : image.segments()) {
        if (segment.p_type == PT_DYNAMIC)
            section = *image.loaded(segment.p_vaddr, segment.p_filesz); // placed, as the segment check found
    }
    DynamicEntries entries;
    // The walk stops only at DT_NULL or when the next whole entry no longer fits in the section.
    for (uint64_t at = 0;; at += sizeof(Elf64_Dyn)) {
        const auto entry = recordAt<Elf64_Dyn>(section, at);
        if (!entry)
            return "is damaged: its dynamic section has no end marker";
        if (entry->d_tag == DT_NULL)
            break;
        // The loader files some tags by their low 32 bits only: a tag past them would stand in for another.
        if (entry->d_tag < 0 || entry->d_tag > INT32_MAX)
            return "is damaged: its dynamic section holds an entry of tag " + hex(static_cast<uint64_t>(entry->d_tag))
                + ", which no linker writes";
        entries.values[entry->d_tag] = entry->d_un.d_val;
        // Every DT_NEEDED entry is kept in the list, while values keeps only the last.
        if (entry->d_tag == DT_NEEDED)
            entries.needed.push_back(entry->d_un.d_val);
    }
    // The table checks run only once the end marker has been reached.
    if (auto problem = entriesProblem(entries))
        return *problem;
    return entries;
}

} // namespace host::loader::elf
