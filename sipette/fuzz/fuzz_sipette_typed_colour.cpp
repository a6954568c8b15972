// libFuzzer target: whatever a user types into the Create New Color dialog (the name, the RGB and CMYK
// values, the dark amount, the harmony count and range), with its radio buttons and check boxes set by the
// first byte, then a colour pick accepted with it. The pick must end, and every colour made must carry a
// name the host keeps (at most 255 characters), at most the base, its two variants and 38 harmony colours.
#include <dlfcn.h>
#include <unistd.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "host/app/script/script_parser.h"
#include "host/app/program/script_runner.h"
#include "host/host.h"
#include "host/model/colours/colour_table.h"
#include "testing/test_document.h"

namespace {

constexpr int32_t kTypedFields[] = {14, 5, 6, 7, 8, 9, 10, 11, 13, 29, 31};
constexpr size_t kMostNewColours = 3 + 38;

/// The pick's lines, read once.
const host::app::Script& pickScript()
{
    static const host::app::Script* pick = [] {
        auto parsed = host::app::parseScript("tool Sipette\nmouse up after 2 at 100 100\nmouse down after 3\nmouse up after 2\nclick 10 10\n");
        assert(parsed.script && "the pick's lines do not parse");
        return new host::app::Script(std::move(*parsed.script));
    }();
    return *pick;
}

/// A host with Sipette loaded and a one-page document holding a green box. Each input gets one of its own:
/// the host keeps a record of everything drawn into its windows, and of every dialog and picture a session
/// made, for a session to show and a test to read back, so one session over thousands of picks grows
/// without end, though Sipette gives back what each pick took.
struct Session {
    std::filesystem::path folder;
    std::unique_ptr<host::Host> host;
    host::model::Layout* layout = nullptr;

    Session()
    {
        // The module stays mapped when a session's host lets it go: the fuzzer counts coverage in it.
        static void* const kept = dlopen(XT_MODULE_FILE, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        assert(kept && "Sipette.xnt cannot be kept loaded");
        folder = std::filesystem::temp_directory_path() / ("fuzz-sipette-typed-colour-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        host::HostOptions options;
        options.systemDirectory = folder;
        host = std::make_unique<host::Host>(options);
        const auto results = host->loadModules({XT_MODULE_FILE});
        assert(results.size() == 1 && results[0].loaded && "Sipette.xnt did not load");
        host->startSession();
        layout = &host->newDocument({.pageCount = 1});
        namespace testdoc = host::model::testdoc;
        host::model::Item& box = testdoc::addBox(*layout, 0, testdoc::rect(50, 50, 150, 150));
        box.setBackground({layout->colours().findByName("Green")->id(), xt::kFixedOne / 3});
    }
};

std::vector<std::string> userColours(const host::model::Layout& layout)
{
    std::vector<std::string> names;
    for (const host::model::Colour& colour : layout.colours().colours()) {
        if (!colour.isFixed())
            names.push_back(colour.name());
    }
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Session s;
    const uint8_t choices = data[0];
    const std::string_view typed(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string fields[std::size(kTypedFields)];
    size_t field = 0;
    for (const char c : typed) {
        if (c == '\n' && field + 1 < std::size(kTypedFields))
            ++field;
        else
            fields[field].push_back(c);
    }
    const size_t before = userColours(*s.layout).size();
    auto& user = s.host->windows().dialogUser();
    user.check((choices & 1) != 0 ? 4 : 3, true);
    user.check(12, (choices & 2) != 0);
    user.check(27, (choices & 4) != 0);
    user.check(28, (choices & 8) != 0);
    user.check(33 + (choices >> 4) % 3, true);
    for (size_t i = 0; i < std::size(kTypedFields); ++i) {
        if (!fields[i].empty())
            user.setText(kTypedFields[i], fields[i]);
    }
    user.ok();
    std::ostringstream out, err;
    host::app::ScriptRunner runner(*s.host, out, err, s.folder);
    runner.run(pickScript(), "fuzz.txt");
    user.clear();
    const std::vector<std::string> names = userColours(*s.layout);
    assert(names.size() - before <= kMostNewColours && "more colours than the dialog asks for");
    for (const std::string& name : names)
        assert(!name.empty() && name.size() <= 255 && "a colour name the host cannot keep");
    return 0;
}
