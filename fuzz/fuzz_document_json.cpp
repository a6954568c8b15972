// libFuzzer target: document files (layouts, pages, stories and their runs) as the host opens them.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/model/document_file/document_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    host::model::DocumentModel model;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A memory bound small enough for inputs of a few kilobytes to pass it, so that refusal is fuzzed too.
    const host::model::DocumentReadLimits limits{.memory = 256 << 10};
    const host::model::OpenResult opened = host::model::documentFromText(text, model, limits);
    if (!opened) {
        // A refused file adds nothing to the model.
        assert(model.projectCount() == 0 && "a refused document left a project behind");
        return 0;
    }
    // What was read must write and read back to the same JSON, read beside the first as a session that
    // saves and opens again does: items keep their references whatever the host holds already.
    const auto written = host::model::documentToJson(*opened.project);
    const host::model::OpenResult reopened = host::model::documentFromJson(written, model);
    assert(reopened && "a document the host read could not be read back after writing");
    assert(host::model::documentToJson(*reopened.project) == written && "a document changed on its round trip");
    return 0;
}
