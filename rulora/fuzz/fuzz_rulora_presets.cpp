// libFuzzer target: Rulora starting on a preset folder of any names and contents (the menu build reads
// "Default.prf"), then the Grids window built on it (the folder scanned into the "Grid presets:" popup,
// copied aside for Revert All) with one of the presets chosen and applied to a page. The input is a list
// of files: a name line (".prf" is added), then a size byte and the bytes; its first byte picks the preset.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "host/host.h"
#include "host/ui/user/dialog_script.h"

namespace {

namespace fs = std::filesystem;

/// The Grids tab's preset popup: the built-in rows, the separator, then the presets in name order.
constexpr int32_t kPresetPopup = 25;
constexpr int32_t kFirstPresetRow = 12;

/// Names that stay inside the folder: no separators, no "." or "..", nothing empty.
bool isSafeName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos && name.size() < 100;
}

/// Writes the input's files; answers how many distinct presets the folder holds.
size_t fillFolder(const fs::path& folder, const uint8_t* data, size_t size)
{
    std::set<std::string> written;
    size_t at = 0;
    for (int files = 0; at < size && files < 16; ++files) {
        std::string name;
        while (at < size && data[at] != '\n')
            name.push_back(static_cast<char>(data[at++]));
        ++at;
        const size_t length = at < size ? data[at++] : 0;
        const size_t taken = std::min(length, size > at ? size - at : 0);
        if (isSafeName(name)) {
            name += ".prf";
            std::ofstream(folder / name, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(data + at), static_cast<std::streamsize>(taken));
            written.insert(name);
        }
        at += taken;
    }
    return written.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // libFuzzer keeps counters inside the instrumented module, so it must never be unloaded; each host
    // still activates it afresh.
    static void* const pinned = dlopen(XT_MODULE_FILE, RTLD_NOW | RTLD_NODELETE);
    (void)pinned;
    static const fs::path root = fs::temp_directory_path() / ("fuzz-rulora-presets-" + std::to_string(::getpid()));
    fs::remove_all(root);
    const fs::path presets = root / "VORNE Meshel Presets";
    fs::create_directories(presets);
    const size_t count = fillFolder(presets, data + 1, size - 1);
    {
        host::HostOptions options;
        options.systemDirectory = root;
        host::Host host(options);
        host.loadModules({XT_MODULE_FILE});
        host.startSession();
        host.newDocument({.pageCount = 2});
        auto& user = host.windows().dialogUser();
        user.tab(0);
        if (count > 0)
            user.choose(kPresetPopup, kFirstPresetRow + static_cast<int32_t>(data[0] % count));
        else
            user.choose(kPresetPopup, 1 + data[0] % 10);
        user.ok();
        host.chooseMenuItem("VORNE > Grids and Guides > Grids...");
        user.clear();
        host.quit();
    }
    return 0;
}
