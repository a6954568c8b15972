// Walking the version definitions and needs as the loader does, and checking each symbol's version index.
#include "host/loader/module_check/version_tables.h"

#include <algorithm>
#include <variant>

namespace host::loader::elf {
namespace {

constexpr char kNeeds[] = "table of versions it needs";
constexpr char kDefines[] = "table of versions it defines";

std::string nameDoesNotEnd(const char* what)
{
    return "is damaged: the name of " + std::string(what) + " does not end inside its string table";
}

/// How many version records a walk may visit in all: records that do not overlap cannot outnumber the
/// file's bytes over the smallest record's size. Lists that overlap could otherwise make the walk as slow
/// as the square of the file.
struct WalkBudget {
    uint64_t left;
};

/// Follows `next` offsets from `address` until one is 0, as the loader does, calling `visit` with each
/// record's address; the highest version index `visit` reports, or why the list cannot be followed.
template <class Record, class Visit>
std::variant<uint16_t, std::string> walkVersionList(const Image& image, WalkBudget& budget, uint64_t address,
    uint32_t Record::*next, const char* what, int64_t tag, Visit visit)
{
    uint16_t highest = 0;
    for (;;) {
        const auto record = image.loadedRecord<Record>(address);
        if (!record)
            return tableOutside(what, tag, address);
        if (budget.left == 0)
            return "is damaged: its " + std::string(what) + " (" + tagName(tag) + ") overlaps itself or loops";
        --budget.left;
        auto index = visit(*record, address);
        if (auto* problem = std::get_if<std::string>(&index))
            return *problem;
        highest = std::max(highest, std::get<uint16_t>(index));
        const auto following = endOf(address, (*record).*next);
        if ((*record).*next == 0)
            return highest;
        if (!following)
            return tableOutside(what, tag, address);
        address = *following;
    }
}

bool isNeeded(const Image& image, const DynamicEntries& entries, const SymbolTables& tables, std::string_view file)
{
    return std::any_of(entries.needed.begin(), entries.needed.end(),
        [&](uint64_t offset) { return tables.string(image, offset) == file; });
}

/// The versions the module needs: each names a library it needs (the loader asserts it finds it loaded)
/// and versions by name.
std::variant<uint16_t, std::string> highestNeededVersion(const Image& image, WalkBudget& budget,
    const DynamicEntries& entries, const SymbolTables& tables)
{
    return walkVersionList(image, budget, entries[DT_VERNEED], &Elf64_Verneed::vn_next, kNeeds, DT_VERNEED,
        [&](const Elf64_Verneed& need, uint64_t at) -> std::variant<uint16_t, std::string> {
            const auto file = tables.string(image, need.vn_file);
            if (!file)
                return nameDoesNotEnd("a library it needs versions of");
            if (!isNeeded(image, entries, tables, *file))
                return "is damaged: it needs versions of \"" + std::string(*file) + "\", a library it does not need";
            const auto first = endOf(at, need.vn_aux);
            if (!first)
                return tableOutside(kNeeds, DT_VERNEED, at);
            return walkVersionList(image, budget, *first, &Elf64_Vernaux::vna_next, kNeeds, DT_VERNEED,
                [&](const Elf64_Vernaux& version, uint64_t) -> std::variant<uint16_t, std::string> {
                    if (!tables.string(image, version.vna_name))
                        return nameDoesNotEnd("a version it needs");
                    return static_cast<uint16_t>(version.vna_other & 0x7fff);
                });
        });
}

/// The versions the module defines; the loader reads the first name of each.
std::variant<uint16_t, std::string> highestDefinedVersion(const Image& image, WalkBudget& budget,
    const DynamicEntries& entries, const SymbolTables& tables)
{
    return walkVersionList(image, budget, entries[DT_VERDEF], &Elf64_Verdef::vd_next, kDefines, DT_VERDEF,
        [&](const Elf64_Verdef& definition, uint64_t at) -> std::variant<uint16_t, std::string> {
            const auto first = endOf(at, definition.vd_aux);
            const auto name = first ? image.loadedRecord<Elf64_Verdaux>(*first) : std::nullopt;
            if (!name)
                return tableOutside(kDefines, DT_VERDEF, at);
            if (!tables.string(image, name->vda_name))
                return nameDoesNotEnd("a version it defines");
            return static_cast<uint16_t>(definition.vd_ndx & 0x7fff);
        });
}

} // namespace

std::variant<uint16_t, std::string> highestVersion(const Image& image, const DynamicEntries& entries, const SymbolTables& tables)
{
    uint16_t highest = 0;
    WalkBudget budget{image.file().size() / sizeof(Elf64_Verdaux)};
    for (const bool needs : {true, false}) {
        if (!entries.has(needs ? DT_VERNEED : DT_VERDEF))
            continue;
        auto found = needs ? highestNeededVersion(image, budget, entries, tables)
                           : highestDefinedVersion(image, budget, entries, tables);
        if (auto* problem = std::get_if<std::string>(&found))
            return *problem;
        highest = std::max(highest, std::get<uint16_t>(found));
    }
    // Without a version above 0 the loader keeps no table of versions, and reads through a null one; with
    // one, it reads the symbols' versions without asking whether there are any.
    if (entries.has(DT_VERSYM) && highest == 0)
        return "is damaged: it gives its symbols versions (DT_VERSYM) but defines and needs none";
    if (!entries.has(DT_VERSYM) && highest != 0)
        return "is damaged: it defines or needs versions but gives its symbols none (no DT_VERSYM)";
    return highest;
}

} // namespace host::loader::elf
