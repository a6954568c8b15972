// libFuzzer target: a "Dotwise Settings" file of any bytes, read through the host as the plug-in reads it
// before each list action (refused whole, or taken with every value within the dialog's bounds), then the
// same bytes as the settings a document carries; either way the settings read then number, shift and
// bullet three paragraphs, one of them at the farthest indent, and no tab stop wraps round.
#include <dlfcn.h>
#include <unistd.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "dotwise/engine/list_run.h"
#include "dotwise/resources/dotwise_id.h"
#include "dotwise/tests/probe/probe_api.h"
#include "host/host.h"
#include "host/model/data_blocks.h"
#include "testing/test_document.h"
#include "testing/test_text.h"
#include "xtapi/tools.h"

namespace {

namespace fs = std::filesystem;
namespace testdoc = host::model::testdoc;

struct Session {
    fs::path folder;
    std::unique_ptr<host::Host> host;
    const dotwise::probe::ProbeApi* probe = nullptr;
    host::model::Layout* layout = nullptr;
    int32_t box = 0;
};

Session& session()
{
    static Session* made = [] {
        auto* s = new Session;
        s->folder = fs::temp_directory_path() / ("fuzz-dotwise-settings-" + std::to_string(::getpid()));
        fs::create_directories(s->folder);
        host::HostOptions options;
        options.systemDirectory = s->folder;
        s->host = std::make_unique<host::Host>(options);
        const auto results = s->host->loadModules({XT_PROBE_FILE});
        assert(results.size() == 1 && results[0].loaded && "the Dotwise probe did not load");
        void* library = dlopen(XT_PROBE_FILE, RTLD_NOW | RTLD_NOLOAD);
        s->probe = static_cast<const dotwise::probe::ProbeApi*>(dlsym(library, dotwise::probe::kProbeSymbol));
        dlclose(library);
        assert(s->probe && "the Dotwise probe exports no API");
        s->host->startSession();
        s->layout = &s->host->newDocument({.pageCount = 1});
        s->box = testdoc::addTextBox(*s->layout, 0, testdoc::rect(36, 36, 500, 400)).ref();
        return s;
    }();
    return *made;
}

host::model::DataBlockHolder& documentBlocks(host::model::Layout& layout)
{
    auto& blocks = layout.dataBlocks();
    return *blocks.holder(blocks.holderRef(host::model::HolderKind::Document, layout.ref()));
}

/// Three paragraphs, the last at the farthest indent a paragraph can have, all selected.
host::model::Story& freshStory(Session& s)
{
    host::model::Story& story = testdoc::setText(*s.layout, s.box, "one\rtwo\rfar");
    const int32_t far = static_cast<int32_t>(story.text().rfind(u'\r')) + 1;
    story.setParagraphValue({far, far}, xt::kParaLeftIndent, 0x7FFF8000);
    testdoc::select(*s.layout, {s.box});
    s.layout->items().selection().setTool(xt::kContentTool);
    story.select(0, story.length());
    return story;
}

void checkStopsPastIndents(const host::model::Story& story)
{
    for (int32_t at = 0; at < story.length(); ++at) {
        if (at > 0 && story.text()[static_cast<size_t>(at - 1)] != u'\r')
            continue;
        const auto& attributes = story.paragraphAttributesAt(at);
        if (attributes.tabs.size() != 2)
            continue;
        // The stops follow the level's indent, which a style override that cannot be found leaves apart
        // from the paragraph's own; past the farthest indent they stop at its end rather than wrap round.
        assert(attributes.tabs[0].position >= 0 && "a marker stop wrapped round to the far left");
        assert(attributes.tabs[1].position >= attributes.tabs[0].position && "a text stop wrapped round before its marker");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Session& s = session();
    std::ofstream(s.folder / "Dotwise Settings", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    dotwise::ListSettings before{};
    std::memcpy(&before, s.probe->settings(), sizeof before);
    dotwise::ListSettings read = before;
    const int16_t status = s.probe->loadSettingsFile(&read);
    // A refused file leaves the record as it was; a file taken holds what the dialog could have written.
    if (status != 0)
        assert(std::memcmp(&read, &before, sizeof read) == 0 && "a refused settings file changed the record");
    if (status == 0)
        assert(dotwise::keepsDialogBounds(read) && "a record out of the dialog's bounds was taken");

    // The document carries the same bytes when their first bit says so; its block then comes first.
    host::model::DataBlockHolder& blocks = documentBlocks(*s.layout);
    blocks.remove(dotwise::kDotwiseId);
    if (size > 0 && (data[0] & 1) != 0)
        blocks.set(dotwise::kDotwiseId, std::vector<uint8_t>(data, data + size));
    host::model::Story& story = freshStory(s);
    for (const int16_t action : {dotwise::ActionNumbers, dotwise::ActionLevelIn, dotwise::ActionBullets, dotwise::ActionLevelOut}) {
        s.probe->runListAction(action);
        assert(dotwise::keepsDialogBounds(*s.probe->settings()) && "numbering ran with settings out of the dialog's bounds");
        checkStopsPastIndents(story);
    }
    return 0;
}
