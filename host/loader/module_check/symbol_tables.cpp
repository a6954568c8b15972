// The string table, the hash tables and the symbols they reach.
#include "host/loader/module_check/symbol_tables.h"

#include <algorithm>
#include <vector>

namespace host::loader::elf {
namespace {

/// Entries of the dynamic section whose value is an offset into the string table.
constexpr int64_t kStringTags[] = {DT_SONAME, DT_RPATH, DT_RUNPATH, DT_AUXILIARY, DT_FILTER};

/// Entries that name a library the loader loads with the module.
constexpr int64_t kLibraryTags[] = {DT_AUXILIARY, DT_FILTER};

std::optional<std::string> dynamicStringsProblem(const Image& image, const DynamicEntries& entries, const SymbolTables& tables)
{
    // The loader takes an empty name for the program itself, which it must never load as a library.
    for (const uint64_t offset : entries.needed) {
        const auto name = tables.string(image, offset);
        if (!name)
            return "is damaged: the name of a library it needs (DT_NEEDED " + hex(offset)
                + ") does not end inside its string table";
        if (name->empty())
            return "is damaged: it needs a library with no name (DT_NEEDED " + hex(offset) + ")";
    }
    for (const int64_t tag : kStringTags) {
        if (entries.has(tag) && !tables.string(image, entries[tag]))
            return "is damaged: its " + tagName(tag) + " text does not end inside its string table";
    }
    for (const int64_t tag : kLibraryTags) {
        if (entries.has(tag) && tables.string(image, entries[tag])->empty())
            return "is damaged: its " + tagName(tag) + " names a library with no name";
    }
    return std::nullopt;
}

/// The classic hash table: every bucket and chain names a symbol of the table, and no chain loops (the
/// loader follows a chain until it meets symbol 0).
/// How many symbols a hash table reaches, and how many bytes the table takes.
struct HashReach {
    uint64_t count;
    uint64_t size;
};

std::variant<HashReach, std::string> countByHash(const Image& image, uint64_t address)
{
    const auto sizes = image.loadedArray(address, 2, sizeof(uint32_t));
    if (!sizes)
        return tableOutside("symbol hash table", DT_HASH, address);
    const uint32_t buckets = *recordAt<uint32_t>(*sizes, 0);
    const uint32_t chains = *recordAt<uint32_t>(*sizes, 4);
    const auto words = image.loadedArray(address, 2 + uint64_t{buckets} + chains, sizeof(uint32_t));
    if (!words)
        return tableOutside("symbol hash table", DT_HASH, address);
    if (buckets == 0)
        return "is damaged: its symbol hash table has no buckets";
    const auto word = [&](uint64_t index) { return *recordAt<uint32_t>(*words, 4 * index); };
    std::vector<bool> reached(chains, false);
    for (uint32_t bucket = 0; bucket < buckets; ++bucket) {
        for (uint32_t symbol = word(2 + bucket); symbol != 0; symbol = word(2 + uint64_t{buckets} + symbol)) {
            if (symbol >= chains)
                return "is damaged: its symbol hash table names symbol " + std::to_string(symbol) + " of "
                    + std::to_string(chains);
            if (reached[symbol])
                return "is damaged: a chain of its symbol hash table loops";
            reached[symbol] = true;
        }
    }
    return HashReach{chains, words->size()};
}

/// The GNU hash table: a power-of-two bloom filter, buckets that start chains at or past the first hashed
/// symbol, and chains that each end (low bit set) inside the table. The symbols reach to the end of the
/// chain that starts last, since every other chain ends at or before it.
std::variant<HashReach, std::string> countByGnuHash(const Image& image, uint64_t address)
{
    const auto header = image.loadedArray(address, 4, sizeof(uint32_t));
    if (!header)
        return tableOutside("GNU symbol hash table", DT_GNU_HASH, address);
    const uint32_t buckets = *recordAt<uint32_t>(*header, 0);
    const uint32_t firstHashed = *recordAt<uint32_t>(*header, 4);
    const uint32_t bloomWords = *recordAt<uint32_t>(*header, 8);
    if (buckets == 0)
        return "is damaged: its GNU symbol hash table has no buckets";
    if (bloomWords == 0 || (bloomWords & (bloomWords - 1)) != 0)
        return "is damaged: its GNU symbol hash table has a filter of " + std::to_string(bloomWords)
            + " words, not a power of two";
    // Each table follows the last; the header was found in a segment, so the first sum cannot wrap.
    const auto bucketsAt = endOf(address + 16, uint64_t{bloomWords} * sizeof(uint64_t));
    const auto chainsAt = bucketsAt ? endOf(*bucketsAt, uint64_t{buckets} * sizeof(uint32_t)) : std::nullopt;
    const auto bucketWords = bucketsAt ? image.loadedArray(*bucketsAt, buckets, sizeof(uint32_t)) : std::nullopt;
    if (!chainsAt || !bucketWords || !image.loadedArray(address + 16, bloomWords, sizeof(uint64_t)))
        return tableOutside("GNU symbol hash table", DT_GNU_HASH, address);
    uint32_t lastStart = 0;
    for (uint32_t bucket = 0; bucket < buckets; ++bucket) {
        const uint32_t start = *recordAt<uint32_t>(*bucketWords, 4 * uint64_t{bucket});
        if (start != 0 && start < firstHashed)
            return "is damaged: a bucket of its GNU symbol hash table starts below the hashed symbols";
        lastStart = std::max(lastStart, start);
    }
    if (lastStart == 0)
        return HashReach{firstHashed, *chainsAt - address};
    const auto lastChainAt = endOf(*chainsAt, 4 * uint64_t{lastStart - firstHashed});
    const Bytes lastChain = lastChainAt ? image.loadedFrom(*lastChainAt) : Bytes{};
    for (uint64_t at = 0; at + 4 <= lastChain.size(); at += 4) {
        if ((*recordAt<uint32_t>(lastChain, at) & 1) == 0)
            continue;
        const uint64_t count = uint64_t{lastStart} + at / 4 + 1;
        if (!image.loadedArray(*chainsAt, count - firstHashed, sizeof(uint32_t)))
            return tableOutside("GNU symbol hash table", DT_GNU_HASH, address);
        return HashReach{count, *chainsAt + 4 * (count - firstHashed) - address};
    }
    return "is damaged: a chain of its GNU symbol hash table has no end";
}

bool isDefined(const Elf64_Sym& symbol)
{
    return symbol.st_shndx != SHN_UNDEF && symbol.st_shndx < SHN_LORESERVE;
}

} // namespace

Elf64_Sym SymbolTables::symbol(const Image& image, uint64_t index) const
{
    return *image.loadedRecord<Elf64_Sym>(symbols + index * sizeof(Elf64_Sym));
}

std::optional<std::string_view> SymbolTables::string(const Image& image, uint64_t offset) const
{
    if (offset >= stringsSize)
        return std::nullopt;
    const Bytes rest = image.loaded(strings + offset, stringsSize - offset).value_or(Bytes{});
    const auto end = std::find(rest.begin(), rest.end(), uint8_t{0});
    if (end == rest.end())
        return std::nullopt;
    return std::string_view(reinterpret_cast<const char*>(rest.data()), static_cast<size_t>(end - rest.begin()));
}

std::variant<SymbolTables, std::string> readSymbolTables(const Image& image, const DynamicEntries& entries)
{
    SymbolTables tables;
    tables.strings = entries[DT_STRTAB];
    tables.stringsSize = entries[DT_STRSZ];
    tables.symbols = entries[DT_SYMTAB];
    if (entries.has(DT_VERSYM))
        tables.versions = entries[DT_VERSYM];
    if (!image.loaded(tables.strings, tables.stringsSize))
        return tableOutside("string table", DT_STRTAB, tables.strings);
    if (auto problem = dynamicStringsProblem(image, entries, tables))
        return *problem;
    // The loader looks symbols up through the GNU table when there is one, and then never reads the other.
    auto count = entries.has(DT_GNU_HASH) ? countByGnuHash(image, entries[DT_GNU_HASH]) : countByHash(image, entries[DT_HASH]);
    if (auto* problem = std::get_if<std::string>(&count))
        return *problem;
    // Symbol 0 stands for no symbol, and the loader reads it as it applies a relocation that names none.
    const HashReach reach = std::get<HashReach>(count);
    tables.count = std::max<uint64_t>(reach.count, 1);
    tables.hashTable = entries.has(DT_GNU_HASH) ? entries[DT_GNU_HASH] : entries[DT_HASH];
    tables.hashTableSize = reach.size;
    if (!image.loadedArray(tables.symbols, tables.count, sizeof(Elf64_Sym)))
        return "is damaged: its symbol table (DT_SYMTAB " + hex(tables.symbols) + ", " + std::to_string(tables.count)
            + " symbols) lies outside what its segments load from the file";
    return tables;
}

bool isResolver(const Elf64_Sym& symbol)
{
    return isDefined(symbol) && ELF64_ST_TYPE(symbol.st_info) == STT_GNU_IFUNC;
}

std::optional<std::string> symbolProblem(const Image& image, const SymbolTables& tables, uint64_t index)
{
    const std::string which = "its symbol " + std::to_string(index);
    const auto at = productOf(index, sizeof(Elf64_Sym));
    const auto address = at ? endOf(tables.symbols, *at) : std::nullopt;
    const auto symbol = address ? image.loadedRecord<Elf64_Sym>(*address) : std::nullopt;
    if (!symbol)
        return "is damaged: " + which + " lies outside what its segments load from the file";
    const auto name = tables.string(image, symbol->st_name);
    if (!name)
        return "is damaged: the name of " + which + " does not end inside its string table";
    if (tables.versions) {
        const auto versionAt = endOf(*tables.versions, 2 * index);
        const auto version = versionAt ? image.loadedRecord<uint16_t>(*versionAt) : std::nullopt;
        if (!version)
            return "is damaged: the version of " + which + " lies outside what its segments load from the file";
        if ((*version & 0x7fff) > tables.highestVersion)
            return "is damaged: " + which + " has version " + std::to_string(*version & 0x7fff) + " of "
                + std::to_string(tables.highestVersion);
    }
    if (!isDefined(*symbol))
        return std::nullopt;
    const auto type = ELF64_ST_TYPE(symbol->st_info);
    const uint64_t size = std::max<uint64_t>(symbol->st_size, 1);
    if ((type == STT_FUNC || type == STT_GNU_IFUNC) && !image.inLoad(symbol->st_value, size, PF_X))
        return "is damaged: its function \"" + std::string(*name) + "\" at " + hex(symbol->st_value) + " lies outside its code";
    if (type == STT_OBJECT && !image.inLoad(symbol->st_value, size, PF_R))
        return "is damaged: its data \"" + std::string(*name) + "\" at " + hex(symbol->st_value) + " lies outside its segments";
    return std::nullopt;
}

} // namespace host::loader::elf
