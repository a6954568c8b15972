// Walking the relocation tables as the loader applies them, and following what fills each entry of the
// tables of functions it calls.
#include "host/loader/module_check/relocation_check.h"

#include <map>
#include <vector>

namespace host::loader::elf {
namespace {

/// The tables of functions the loader calls, each entry an address the relocations fill in.
struct FunctionTable {
    int64_t tag;
    int64_t sizeTag;
    const char* name;
};

constexpr FunctionTable kFunctionTables[] = {
    {DT_PREINIT_ARRAY, DT_PREINIT_ARRAYSZ, "pre-initialiser table"},
    {DT_INIT_ARRAY, DT_INIT_ARRAYSZ, "initialiser table"},
    {DT_FINI_ARRAY, DT_FINI_ARRAYSZ, "finaliser table"},
};

struct RelocationTable {
    int64_t tag;
    int64_t sizeTag;
    const char* name;
    uint64_t entrySize;
};

constexpr RelocationTable kRelocationTables[] = {
    {DT_RELR, DT_RELRSZ, "packed relocation table", sizeof(Elf64_Relr)},
    {DT_RELA, DT_RELASZ, "relocation table", sizeof(Elf64_Rela)},
    {DT_JMPREL, DT_PLTRELSZ, "PLT relocation table", sizeof(Elf64_Rela)},
};

/// The bytes a relocation of `type` writes, where they differ from a word.
uint64_t widthOf(uint32_t type)
{
    switch (type) {
    case R_X86_64_PC32:
    case R_X86_64_32:
    case R_X86_64_32S:
    case R_X86_64_SIZE32:
        return 4;
    case R_X86_64_TLSDESC:
        return 16;
    default:
        return 8;
    }
}

bool isSymbolic(uint32_t type)
{
    return type == R_X86_64_64 || type == R_X86_64_GLOB_DAT || type == R_X86_64_JUMP_SLOT;
}

/// What the loader writes into an entry of a function table.
struct Fill {
    enum Kind { Relative, Packed, Symbolic, Resolved, Other } kind;
    uint64_t value;       // the address for Relative and Packed, the symbol for Symbolic
    int64_t addend = 0;   // for Symbolic
};

class RelocationWalk {
public:
    RelocationWalk(const Image& image, const DynamicEntries& entries, const SymbolTables& tables)
        : m_image(image), m_entries(entries), m_tables(tables),
          m_writable((entries.has(DT_TEXTREL) || (entries[DT_FLAGS] & DF_TEXTREL)) ? 0 : PF_W)
    {
        for (const FunctionTable& table : kFunctionTables) {
            if (entries.has(table.tag))
                m_watched.push_back({entries[table.tag], entries[table.sizeTag]});
        }
        for (const Segment& segment : image.segments()) {
            if (segment.p_type == PT_DYNAMIC)
                m_loaderTables.push_back({segment.p_vaddr, segment.p_filesz, "dynamic section"});
        }
        // Each was found in the segments, so none of the ends wraps.
        m_loaderTables.push_back({tables.strings, tables.stringsSize, "string table"});
        m_loaderTables.push_back({tables.symbols, tables.count * sizeof(Elf64_Sym), "symbol table"});
        m_loaderTables.push_back({tables.hashTable, tables.hashTableSize, "symbol hash table"});
        if (tables.versions)
            m_loaderTables.push_back({*tables.versions, tables.count * sizeof(uint16_t), "symbol versions"});
        for (const RelocationTable& table : kRelocationTables) {
            if (entries.has(table.tag))
                m_loaderTables.push_back({entries[table.tag], entries[table.sizeTag], table.name});
        }
    }

    std::optional<std::string> tablesOutside() const;
    std::optional<std::string> packedTable();
    std::optional<std::string> explicitTables();
    std::optional<std::string> functionProblem();
    bool runsResolvers() const { return m_resolvers; }

private:
    std::optional<std::string> applyAt(uint64_t target, uint64_t width, const char* table, uint64_t index);
    std::optional<std::string> explicitTable(int64_t tag, int64_t sizeTag, const char* table, uint64_t relative);
    std::optional<std::string> explicitEntry(
        const Elf64_Rela& relocation, bool relative, const char* table, uint64_t index);
    void note(uint64_t target, Fill fill);
    std::optional<std::string> slotProblem(const FunctionTable& table, uint64_t slot, uint64_t index);

    struct Range {
        uint64_t start;
        uint64_t size;
    };
    /// What the loader reads as it relocates and after: a relocation must not change it.
    struct LoaderTable {
        uint64_t start;
        uint64_t size;
        const char* name;
    };

    const Image& m_image;
    const DynamicEntries& m_entries;
    const SymbolTables& m_tables;
    uint32_t m_writable;
    std::vector<Range> m_watched;
    std::vector<LoaderTable> m_loaderTables;
    std::map<uint64_t, Fill> m_fills;
    bool m_resolvers = false;
};

std::optional<std::string> RelocationWalk::applyAt(uint64_t target, uint64_t width, const char* table, uint64_t index)
{
    const auto writes = [&] {
        return "is damaged: entry " + std::to_string(index) + " of its " + table + " writes at " + hex(target);
    };
    if (!m_image.inLoad(target, width, m_writable))
        return writes() + ", outside its writable memory";
    for (const LoaderTable& read : m_loaderTables) {
        if (target < read.start + read.size && read.start < target + width)
            return writes() + ", into its " + read.name + ", which the loader reads";
    }
    return std::nullopt;
}

void RelocationWalk::note(uint64_t target, Fill fill)
{
    for (const Range& range : m_watched) {
        if (target >= range.start && target - range.start < range.size) {
            m_fills[target] = fill;
            return;
        }
    }
}

/// The loader reads a relocation table entry by entry while an entry starts before its end, so a size
/// that is not a whole number of entries makes it read a last entry from the bytes that follow.
std::optional<std::string> RelocationWalk::tablesOutside() const
{
    for (const RelocationTable& table : kRelocationTables) {
        if (!m_entries.has(table.tag))
            continue;
        if (!m_image.loaded(m_entries[table.tag], m_entries[table.sizeTag]))
            return tableOutside(table.name, table.tag, m_entries[table.tag]);
        if (m_entries[table.sizeTag] % table.entrySize != 0)
            return "is damaged: its " + std::string(table.name) + " is " + std::to_string(m_entries[table.sizeTag])
                + " bytes, not a whole number of " + std::to_string(table.entrySize) + "-byte entries";
    }
    return std::nullopt;
}

/// Packed relative relocations: an even word is an address to relocate, an odd word a bitmap of the 63
/// words that follow the last one relocated. The value at each address is its own addend.
std::optional<std::string> RelocationWalk::packedTable()
{
    if (!m_entries.has(DT_RELR))
        return std::nullopt;
    const char* table = "packed relocation table";
    const auto words = m_image.loaded(m_entries[DT_RELR], m_entries[DT_RELRSZ]);
    std::optional<uint64_t> next;
    for (uint64_t index = 0; index + sizeof(uint64_t) <= words->size(); index += sizeof(uint64_t)) {
        uint64_t word = *recordAt<uint64_t>(*words, index);
        const uint64_t entry = index / sizeof(uint64_t);
        std::vector<uint64_t> targets;
        if ((word & 1) == 0) {
            targets.push_back(word);
            next = endOf(word, sizeof(uint64_t));
        } else {
            if (!next)
                return "is damaged: its " + std::string(table) + " begins with a bitmap, before any address";
            for (uint64_t bit = 0; (word >>= 1) != 0; ++bit) {
                if (word & 1)
                    targets.push_back(*next + bit * sizeof(uint64_t));
            }
            next = endOf(*next, 63 * sizeof(uint64_t));
        }
        for (const uint64_t target : targets) {
            if (auto problem = applyAt(target, sizeof(uint64_t), table, entry))
                return problem;
            note(target, {Fill::Packed, m_image.loadedRecord<uint64_t>(target).value_or(0)});
        }
    }
    return std::nullopt;
}

std::optional<std::string> RelocationWalk::explicitEntry(
    const Elf64_Rela& relocation, bool relative, const char* table, uint64_t index)
{
    const uint32_t type = ELF64_R_TYPE(relocation.r_info);
    const uint64_t symbol = ELF64_R_SYM(relocation.r_info);
    // The loader asserts that each of the relocations DT_RELACOUNT counts is relative, ending the process.
    if (relative && type != R_X86_64_RELATIVE && type != R_X86_64_RELATIVE64)
        return "is damaged: entry " + std::to_string(index) + " of its " + table
            + " is counted as relative (DT_RELACOUNT) but is of type " + std::to_string(type);
    // The loader reads the version of the symbol every other relocation names, whatever its type.
    if (!relative && symbol >= m_tables.count) {
        if (auto problem = symbolProblem(m_image, m_tables, symbol))
            return problem;
        m_resolvers |= isResolver(m_tables.symbol(m_image, symbol));
    }
    if (type == R_X86_64_NONE)
        return std::nullopt;
    // A copy relocation copies as many bytes as the symbol's size.
    const uint64_t width = type == R_X86_64_COPY ? m_tables.symbol(m_image, symbol).st_size : widthOf(type);
    if (auto problem = applyAt(relocation.r_offset, width, table, index))
        return problem;
    const auto addend = static_cast<uint64_t>(relocation.r_addend);
    if (type == R_X86_64_IRELATIVE) {
        m_resolvers = true;
        if (!m_image.inLoad(addend, 1, PF_X))
            return "is damaged: entry " + std::to_string(index) + " of its " + table + " calls a resolver at "
                + hex(addend) + ", outside its code";
    }
    if (type == R_X86_64_RELATIVE || type == R_X86_64_RELATIVE64)
        note(relocation.r_offset, {Fill::Relative, addend});
    else if (isSymbolic(type))
        note(relocation.r_offset, {Fill::Symbolic, symbol, relocation.r_addend});
    else
        note(relocation.r_offset, {type == R_X86_64_IRELATIVE ? Fill::Resolved : Fill::Other, 0});
    return std::nullopt;
}

std::optional<std::string> RelocationWalk::explicitTable(int64_t tag, int64_t sizeTag, const char* table, uint64_t relative)
{
    const auto bytes = m_image.loaded(m_entries[tag], m_entries[sizeTag]);
    for (uint64_t at = 0; at + sizeof(Elf64_Rela) <= bytes->size(); at += sizeof(Elf64_Rela)) {
        const uint64_t index = at / sizeof(Elf64_Rela);
        if (auto problem = explicitEntry(*recordAt<Elf64_Rela>(*bytes, at), index < relative, table, index))
            return problem;
    }
    return std::nullopt;
}

/// The loader applies the first DT_RELACOUNT entries of the relocation table as relative ones, reading
/// that many from its start whatever its size says.
std::optional<std::string> RelocationWalk::explicitTables()
{
    const uint64_t relative = m_entries[DT_RELACOUNT];
    const uint64_t entries = m_entries[DT_RELASZ] / sizeof(Elf64_Rela);
    if (m_entries.has(DT_RELA) && relative > entries)
        return "is damaged: its relocation table counts " + std::to_string(relative)
            + " relative relocations (DT_RELACOUNT) but holds " + std::to_string(entries);
    if (m_entries.has(DT_RELA)) {
        if (auto problem = explicitTable(DT_RELA, DT_RELASZ, "relocation table", relative))
            return problem;
    }
    if (m_entries.has(DT_JMPREL))
        return explicitTable(DT_JMPREL, DT_PLTRELSZ, "PLT relocation table", 0);
    return std::nullopt;
}

std::optional<std::string> RelocationWalk::slotProblem(const FunctionTable& table, uint64_t slot, uint64_t index)
{
    const std::string entry = "is damaged: entry " + std::to_string(index) + " of its " + table.name;
    const auto fill = m_fills.find(slot);
    if (fill == m_fills.end())
        return entry + " is never filled in";
    uint64_t function = fill->second.value;
    switch (fill->second.kind) {
    case Fill::Relative:
    case Fill::Packed:
        break;
    case Fill::Resolved:
        return std::nullopt; // the resolver's answer, and the resolver lies in the code
    case Fill::Symbolic: {
        const Elf64_Sym symbol = m_tables.symbol(m_image, function);
        if (symbol.st_shndx == SHN_UNDEF) {
            // Another library's function; a weak one that none defines would be called at address 0.
            if (ELF64_ST_BIND(symbol.st_info) == STB_WEAK)
                return entry + " is a function that may be missing";
            return std::nullopt;
        }
        function = symbol.st_value + static_cast<uint64_t>(fill->second.addend);
        break;
    }
    case Fill::Other:
        return entry + " is filled in with something other than a function's address";
    }
    if (!m_image.inLoad(function, 1, PF_X))
        return entry + " calls " + hex(function) + ", outside its code";
    return std::nullopt;
}

std::optional<std::string> RelocationWalk::functionProblem()
{
    for (const int64_t tag : {DT_INIT, DT_FINI}) {
        if (m_entries.has(tag) && !m_image.inLoad(m_entries[tag], 1, PF_X))
            return "is damaged: the function its " + tagName(tag) + " names lies outside its code";
    }
    for (const FunctionTable& table : kFunctionTables) {
        if (!m_entries.has(table.tag))
            continue;
        const uint64_t start = m_entries[table.tag];
        const uint64_t count = m_entries[table.sizeTag] / sizeof(uint64_t);
        if (!m_image.inLoad(start, count * sizeof(uint64_t), PF_R))
            return "is damaged: its " + std::string(table.name) + " (" + tagName(table.tag) + " " + hex(start)
                + ") lies outside its readable segments";
        for (uint64_t index = 0; index < count; ++index) {
            if (auto problem = slotProblem(table, start + index * sizeof(uint64_t), index))
                return problem;
        }
    }
    return std::nullopt;
}

} // namespace

LoadTimeCode checkLoadTimeCode(const Image& image, const DynamicEntries& entries, const SymbolTables& tables)
{
    RelocationWalk walk(image, entries, tables);
    LoadTimeCode code;
    // In the loader's order: packed relocations, then the others, then the PLT's; a later one wins.
    code.problem = walk.tablesOutside();
    if (!code.problem)
        code.problem = walk.packedTable();
    if (!code.problem)
        code.problem = walk.explicitTables();
    if (!code.problem)
        code.problem = walk.functionProblem();
    code.runs = walk.runsResolvers() || entries.has(DT_INIT) || entries.has(DT_FINI);
    for (uint64_t index = 0; index < tables.count; ++index)
        code.runs |= isResolver(tables.symbol(image, index));
    for (const FunctionTable& table : kFunctionTables)
        code.runs |= entries[table.sizeTag] >= sizeof(uint64_t) && entries.has(table.tag);
    return code;
}

} // namespace host::loader::elf
