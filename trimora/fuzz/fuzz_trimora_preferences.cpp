// libFuzzer target: Trimora starting on a preferences file of any contents, then quitting after a change
// so that the file is written back: every whole, named preset of the file is then in the new file or in
// the one kept beside it. The input is either the file's bytes as they are (first byte even), or
// (first byte odd) a list of resources put into a sound file: a type byte (0 'VOCR', 1 'VOGC', 2 'VERS'),
// an id byte (added to 20000), two bytes of length and the bytes.
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "host/host.h"
#include "host/ui/user/dialog_script.h"
#include "host/resources/resource_file_codec.h"
#include "trimora/resources/resources.h"
#include "trimora/settings/crop_set.h"

namespace {

namespace fs = std::filesystem;

constexpr char kPreferences[] = "Trimora(tm) Preferences";
constexpr xt::FourLetterCode kCreator = 0x56505246;
constexpr xt::FourLetterCode kType = 0x43524F50;

std::string soundFile(const uint8_t* data, size_t size)
{
    host::resources::ResourceFileContents contents;
    contents.creator = kCreator;
    contents.type = kType;
    const xt::FourLetterCode types[] = {trimora::kPresetResource, trimora::kGuideColoursResource, xt::kResourceVersion};
    size_t at = 0;
    while (at + 4 <= size && contents.resources.size() < 64) {
        const xt::FourLetterCode type = types[data[at] % 3];
        const auto id = static_cast<int16_t>(20000 + data[at + 1]);
        const size_t length = data[at + 2] | static_cast<size_t>(data[at + 3]) << 8;
        at += 4;
        const size_t taken = std::min(length, size - at);
        bool taken_already = false;
        for (const auto& r : contents.resources)
            taken_already = taken_already || (r.type == type && r.id == id);
        if (!taken_already)
            contents.resources.push_back({type, id, "", std::vector<uint8_t>(data + at, data + at + taken)});
        at += taken;
    }
    const auto bytes = host::resources::encodeResourceFile(contents);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

/// The names of the whole presets a file holds, in lower case; none when it is no resource file.
std::set<std::string> presetNames(const std::string& bytes)
{
    std::set<std::string> names;
    const auto decoded = host::resources::decodeResourceFile(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    if (!decoded.contents)
        return names;
    for (const auto& resource : decoded.contents->resources) {
        if (resource.type != trimora::kPresetResource || resource.data.size() != trimora::kCropSetSize)
            continue;
        std::string name(reinterpret_cast<const char*>(resource.data.data()), strnlen(reinterpret_cast<const char*>(resource.data.data()), 31));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (!name.empty())
            names.insert(name);
    }
    return names;
}

std::string contentsOf(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // libFuzzer keeps counters inside the instrumented module, so it must never be unloaded; each host
    // still sets it up afresh.
    static void* const pinned = dlopen(XT_MODULE_FILE, RTLD_NOW | RTLD_NODELETE);
    (void)pinned;
    static const fs::path root = fs::temp_directory_path() / ("fuzz-trimora-preferences-" + std::to_string(::getpid()));
    if (size == 0)
        return 0;
    fs::remove_all(root);
    fs::create_directories(root);
    const std::string file = (data[0] & 1) != 0 ? soundFile(data + 1, size - 1)
                                                : std::string(reinterpret_cast<const char*>(data + 1), size - 1);
    std::ofstream(root / kPreferences, std::ios::binary | std::ios::trunc).write(file.data(), static_cast<std::streamsize>(file.size()));
    {
        host::HostOptions options;
        options.systemDirectory = root;
        host::Host host(options);
        host.loadModules({XT_MODULE_FILE});
        host.startSession();
        host.newDocument();
        // A preset saved on the Presets page, so that quitting writes the file back.
        auto& user = host.windows().dialogUser();
        user.queue(host::ui::DialogAction::tab(4));
        user.queue(host::ui::DialogAction::setText(3, "Fuzzed"));
        user.queue(host::ui::DialogAction::click(6));
        user.cancel();
        host.chooseMenuItem("VORNE > Trimora > Trimora Settings...");
        host.quit();
    }
    std::set<std::string> after;
    for (const auto& entry : fs::directory_iterator(root)) {
        if (entry.path().filename().string().starts_with(kPreferences) && entry.is_regular_file())
            after.merge(presetNames(contentsOf(entry.path())));
    }
    for (const std::string& name : presetNames(file))
        assert(after.count(name) && "a whole preset of the file was lost");
    assert(after.count("fuzzed") && "the preset saved in the session was not written");
    return 0;
}
