// libFuzzer target: whatever a user types into the fields of the "VORNE Grids" window (the rows' and
// columns' start, spacing, gutter and repeat, the first line size and leading, the four margins, the
// page range), with the grids, "Measurement", "Lock to baseline grid", the baseline grid, "Apply margins"
// and the auto fit and range popups set by the first two bytes, then OK. The command must end and no
// page may hold more guides than the host keeps.
#include <unistd.h>

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "host/host.h"
#include "host/model/document_model.h"
#include "host/model/guides.h"
#include "host/model/spread_layout.h"
#include "host/ui/user/dialog_script.h"

namespace {

using host::ui::ItemScope;

/// A typed field: its tab (-1 for the main window) and its item.
struct TypedField {
    int32_t tab;
    int32_t item;
};

constexpr TypedField kTypedFields[] = {
    {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 12}, {0, 13}, {0, 14}, {0, 15}, // rows, then columns
    {1, 1}, {1, 2},                                                     // first line size, leading
    {2, 1}, {2, 2}, {2, 3}, {2, 4},                                     // margins
    {-1, 11}, {-1, 12},                                                 // first and last page
};

constexpr int32_t kMostGuidesOfAPage = 32767;

struct Session {
    std::filesystem::path folder;
    std::unique_ptr<host::Host> host;
    host::model::Layout* layout = nullptr;
};

Session& session()
{
    static Session* made = [] {
        auto* s = new Session;
        s->folder = std::filesystem::temp_directory_path() / ("fuzz-rulora-typed-fields-" + std::to_string(::getpid()));
        std::filesystem::create_directories(s->folder);
        host::HostOptions options;
        options.systemDirectory = s->folder;
        s->host = std::make_unique<host::Host>(options);
        const auto results = s->host->loadModules({XT_MODULE_FILE});
        assert(results.size() == 1 && results[0].loaded && "Rulora9.xnt did not load");
        (void)results;
        s->host->startSession();
        s->layout = &s->host->newDocument({.pageCount = 3});
        return s;
    }();
    return *made;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    Session& s = session();
    const uint8_t checks = data[0];
    const uint8_t popups = data[1];
    const std::string_view typed(reinterpret_cast<const char*>(data + 2), size - 2);
    std::string fields[std::size(kTypedFields)];
    size_t field = 0;
    for (const char c : typed) {
        if (c == '\n' && field + 1 < std::size(kTypedFields))
            ++field;
        else
            fields[field].push_back(c);
    }
    auto& user = s.host->windows().dialogUser();
    user.choose(10, popups % 3, ItemScope::Dialog);
    int32_t tab = -2;
    for (size_t i = 0; i < std::size(kTypedFields); ++i) {
        const TypedField& at = kTypedFields[i];
        if (at.tab >= 0 && at.tab != tab) {
            user.tab(at.tab);
            tab = at.tab;
            if (tab == 0) {
                static constexpr int32_t kAutoFitRows[] = {0, 1, 3};
                user.choose(2, kAutoFitRows[(popups / 3) % 3]);
                user.check(3, (checks & 1) != 0);
                user.check(11, (checks & 2) != 0);
                user.check(10, (checks & 4) != 0);
                user.check(18, (checks & 8) != 0);
                user.check(32, (checks & 16) != 0);
            } else if (tab == 1) {
                user.check(3, (checks & 32) != 0);
                user.check(4, (checks & 64) != 0);
            } else {
                user.check(9, (checks & 128) != 0);
            }
        }
        if (!fields[i].empty())
            user.setText(at.item, fields[i], at.tab < 0 ? ItemScope::Dialog : ItemScope::Front);
    }
    user.ok();
    s.host->chooseMenuItem("VORNE > Grids and Guides > Grids...");
    user.clear();
    for (int32_t page = 1; page <= 3; ++page) {
        const auto key = host::model::guideListOf(*s.layout, page, xt::kGuidePageSet);
        assert(key && "a page of the document has no guide list");
        for (const auto kind : {host::model::GuideKind::Vertical, host::model::GuideKind::Horizontal}) {
            assert(s.layout->guides().count(*key, kind) <= kMostGuidesOfAPage && "more guides than a page keeps");
            (void)kind;
        }
        (void)key;
    }
    return 0;
}
