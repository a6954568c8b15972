// Reading a module file whole and checking it before it is mapped.
#include "host/loader/module_file.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "host/loader/module_check/module_image_check.h"

namespace host::loader {

std::optional<std::string> moduleFileProblem(const std::filesystem::path& file)
{
    namespace fs = std::filesystem;
    std::error_code error;
    // Only a regular file is opened: reading a named pipe would wait for a writer that never comes.
    const fs::file_type type = fs::status(file, error).type();
    if (type == fs::file_type::directory)
        return "is a folder, not a module";
    if (type != fs::file_type::regular && type != fs::file_type::not_found)
        return "is not a regular file, so it is not a module";
    const uintmax_t size = fs::file_size(file, error);
    std::ifstream in(file, std::ios::binary);
    if (error || !in)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!in)
        return std::nullopt;
    return checkModuleImage(bytes).problem;
}

} // namespace host::loader
