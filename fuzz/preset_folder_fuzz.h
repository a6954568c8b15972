// The libFuzzer harness of the plug-ins that keep presets in a folder of the system directory: the
// plug-in starting on a preset folder of any names and contents (the folder made and scanned, then its
// default preset read when the menus are built). The input is a list of files: a name line, the file's
// size in one or two bytes (low first, as the plug-in's seeds give it), the bytes.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/host.h"

namespace xt_fuzz {

struct PresetFolderTarget {
    /// The plug-in's module file.
    const char* module = nullptr;
    /// The preset folder's name in the system directory, e.g. "VORNE Cellora Presets".
    const char* folderName = nullptr;
    /// What names the scratch system directory of this target, e.g. "cellora-presets".
    const char* scratchName = nullptr;
    /// How many bytes give each file's size: 1 or 2.
    int sizeBytes = 1;
};

namespace detail {

/// Names that stay inside the folder: no separators, no "." or "..", nothing empty.
inline bool isSafeName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\0') == std::string::npos && name.size() < 200;
}

inline void fillFolder(const std::filesystem::path& folder, const uint8_t* data, size_t size, int sizeBytes)
{
    size_t at = 0;
    for (int files = 0; at < size && files < 32; ++files) {
        std::string name;
        while (at < size && data[at] != '\n')
            name.push_back(static_cast<char>(data[at++]));
        ++at;
        size_t length = 0;
        for (int byte = 0; byte < sizeBytes; ++byte)
            length |= at < size ? static_cast<size_t>(data[at++]) << (8 * byte) : 0;
        const size_t taken = std::min(length, size > at ? size - at : 0);
        if (isSafeName(name)) {
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(taken));
        }
        at += taken;
    }
}

} // namespace detail

/// One run: a fresh system directory holding the preset folder the input describes, a host that loads
/// the plug-in and starts its session there, then quits.
inline int startOnPresetFolder(const PresetFolderTarget& target, const uint8_t* data, size_t size)
{
    // libFuzzer keeps counters inside the instrumented module, so it must never be unloaded; each host
    // still activates it afresh.
    static void* const pinned = dlopen(target.module, RTLD_NOW | RTLD_NODELETE);
    (void)pinned;
    const std::filesystem::path root = std::filesystem::temp_directory_path()
        / ("fuzz-" + std::string(target.scratchName) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    const std::filesystem::path presets = root / target.folderName;
    std::filesystem::create_directories(presets);
    detail::fillFolder(presets, data, size, target.sizeBytes);
    host::HostOptions options;
    options.systemDirectory = root;
    host::Host host(options);
    host.loadModules({target.module});
    host.startSession();
    host.quit();
    return 0;
}

} // namespace xt_fuzz
