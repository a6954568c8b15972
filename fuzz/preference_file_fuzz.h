// The libFuzzer harness of the plug-ins that keep a small preference record in a file of the system
// directory: the file holding the input's bytes as a fresh host loads the plug-in and starts its session,
// then quits, which writes the record back.
#pragma once

#include <dlfcn.h>
#include <unistd.h>

#include <cassert>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "host/host.h"

namespace xt_fuzz {

struct PreferenceFileTarget {
    /// The plug-in's module file.
    const char* module = nullptr;
    /// The file's place in the system directory, e.g. "Preferences/VORNE_Vettor.prf".
    const char* file = nullptr;
    /// What names the scratch system directory of this target, e.g. "vettor-preferences".
    const char* scratchName = nullptr;
};

/// One run over the input as the file; the plug-in must load whatever the file holds. The file's bytes
/// after the host quit.
inline std::string startAndQuitOver(const PreferenceFileTarget& target, const uint8_t* data, size_t size)
{
    // libFuzzer keeps counters inside the instrumented module, so it must never be unloaded; each host
    // still activates it afresh.
    static void* const pinned = dlopen(target.module, RTLD_NOW | RTLD_NODELETE);
    assert(pinned && "the module could not be mapped");
    (void)pinned;
    const std::filesystem::path root = std::filesystem::temp_directory_path()
        / ("fuzz-" + std::string(target.scratchName) + "-" + std::to_string(::getpid()));
    const std::filesystem::path file = root / target.file;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        host::HostOptions options;
        options.systemDirectory = root;
        host::Host host(options);
        const auto results = host.loadModules({target.module});
        if (!(results.size() == 1 && results[0].loaded))
            std::fprintf(stderr, "%s\n", results.empty() ? "no result" : results[0].message.c_str());
        assert(results.size() == 1 && results[0].loaded && "the plug-in refused a preference file it could open");
        host.startSession();
        host.quit();
    }
    std::ifstream written(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()};
}

} // namespace xt_fuzz
