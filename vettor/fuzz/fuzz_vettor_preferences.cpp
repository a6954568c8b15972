// libFuzzer target: "VORNE_Vettor.prf" of any bytes at start-up, the palette reopened if the record says it
// was shown, then the host quits, which writes the record back. Vettor must load whatever the file holds and
// leave a record it can read again.
#include <dlfcn.h>
#include <unistd.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "host/host.h"
#include "vettor/settings/palette_prefs.h"

namespace {

namespace fs = std::filesystem;

fs::path folder()
{
    static const fs::path made = [] {
        const fs::path path = fs::temp_directory_path() / ("fuzz-vettor-preferences-" + std::to_string(::getpid()));
        fs::create_directories(path);
        return path;
    }();
    return made;
}

std::string contentsOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Kept mapped, so that the coverage counters in the module stay valid after each host unloads it.
    static void* const kept = dlopen(XT_MODULE_FILE, RTLD_NOW | RTLD_NODELETE);
    assert(kept && "the Vettor module could not be mapped");
    (void)kept;
    const fs::path file = folder() / "Preferences" / "VORNE_Vettor.prf";
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    host::HostOptions options;
    options.systemDirectory = folder();
    auto host = std::make_unique<host::Host>(options);
    const auto results = host->loadModules({XT_MODULE_FILE});
    assert(results.size() == 1 && results[0].loaded && "Vettor refused a preference file it could open");
    host->startSession();
    host->quit();
    host.reset();
    const std::string written = contentsOf(file);
    assert(written.size() >= vettor::kPrefsSize && "the preference file was left without a whole record");
    assert(vettor::readPalettePrefs(written.data(), vettor::kPrefsSize) && "Vettor wrote a record it cannot read back");
    return 0;
}
