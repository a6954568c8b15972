// The module check, from the header to the load-time functions.
#include "host/loader/module_check/module_image_check.h"

#include <variant>

#include "host/loader/module_check/dynamic_entries.h"
#include "host/loader/module_check/header_check.h"
#include "host/loader/module_check/relocation_check.h"
#include "host/loader/module_check/segment_check.h"
#include "host/loader/module_check/symbol_tables.h"
#include "host/loader/module_check/version_tables.h"

namespace host::loader {

ModuleImageCheck checkModuleImage(std::span<const uint8_t> file)
{
    using namespace elf;
    // A file shorter than the 64-byte header fails here, before anything else is read.
    const auto header = recordAt<Header>(file, 0);
    if (!header)
        return {"is too short to be a module: it holds " + std::to_string(file.size()) + " bytes, less than a module's "
            + std::to_string(sizeof(Header)) + "-byte header"};
    if (auto problem = identityProblem(*header))
        return {problem};
    if (auto problem = extentProblem(file, *header))
        return {problem};
    // The Image is made only after extentProblem, because Image::loaded takes segment file ranges
    // as lying in the file.
    const Image image(file, *header, programHeaders(file, *header));
    if (auto problem = segmentProblem(image))
        return {problem};
    auto entries = readDynamicEntries(image);
    if (auto* problem = std::get_if<std::string>(&entries))
        return {*problem};
    // The string case returned above, so this get cannot throw.
    const DynamicEntries& dynamic = std::get<DynamicEntries>(entries);
    auto tables = readSymbolTables(image, dynamic);
    if (auto* problem = std::get_if<std::string>(&tables))
        return {*problem};
    SymbolTables& symbols = std::get<SymbolTables>(tables);
    const auto highest = highestVersion(image, dynamic, symbols);
    if (auto* problem = std::get_if<std::string>(&highest))
        return {*problem};
    // The highest version is stored in the tables before any single symbol is checked.
    symbols.highestVersion = std::get<uint16_t>(highest);
    // Each symbol index from 0 up to count is checked, and the first problem ends the check.
    for (uint64_t index = 0; index < symbols.count; ++index) {
        if (auto problem = symbolProblem(image, symbols, index))
            return {problem};
    }
    const LoadTimeCode code = checkLoadTimeCode(image, dynamic, symbols);
    // A missing DT_FLAGS_1 reads as 0, so staysLoaded is false unless DF_1_NODELETE is set.
    return {code.problem, code.runs, (dynamic[DT_FLAGS_1] & DF_1_NODELETE) != 0};
}

} // namespace host::loader
