// The Presets page over a folder of many presets, as a user meets it in Cellora's dialog: the page opens
// (the folder scanned, a backup copy of each preset made, the list filled), a new preset is saved (the
// list sorted and filled again) and the dialog is cancelled (the backup copies deleted). The page is the
// foundation's, the same in Amplex, Cellora and Rulora. Presets per second stay flat when the page is
// linear in the number of presets.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "host/host.h"
#include "host/ui/user/dialog_script.h"
#include "testing/test_document.h"
#include "xtapi/tools.h"

namespace {

namespace fs = std::filesystem;
namespace testdoc = host::model::testdoc;

constexpr size_t kSettingsSize = 1528;
constexpr int32_t kPresetsTab = 2;
constexpr int32_t kNameField = 3;
constexpr int32_t kSaveButton = 6;

/// `count` presets in the folder, their names in no order, as a folder of presets made over the years would
/// list them.
void writePresets(const fs::path& presets, int count)
{
    fs::create_directories(presets);
    // Any record will do for the page: it reads only the names.
    const std::vector<char> record(kSettingsSize, 0);
    for (int i = 0; i < count; ++i) {
        const int key = (i * 7919) % count;
        std::ofstream(presets / ("Preset " + std::to_string(key) + ".prf"), std::ios::binary)
            .write(record.data(), static_cast<std::streamsize>(record.size()));
    }
}

/// A host with Cellora loaded on a system folder whose preset folder holds `count` presets, and a
/// document with a current text box, so that "Cellora..." is enabled.
class ManyPresets {
public:
    explicit ManyPresets(int count) : m_host("presets-bench", XT_MODULE_FILE, [count](const fs::path& folder) {
        writePresets(folder / "VORNE Cellora Presets", count);
    })
    {
        m_host->startSession();
        host::model::Layout& layout = m_host->newDocument({.pageCount = 1});
        const int32_t box = testdoc::addTextBox(layout, 0, testdoc::rect(36, 36, 300, 436)).ref();
        testdoc::select(layout, {box});
        layout.items().selection().setTool(xt::kContentTool);
    }

    /// Opens the Presets page, saves a new preset and cancels the dialog.
    void visitPresetsPage()
    {
        host::ui::DialogUser& user = m_host->windows().dialogUser();
        user.tab(kPresetsTab);
        user.setText(kNameField, "A new one");
        user.click(kSaveButton);
        user.cancel();
        if (!m_host->chooseMenuItem("VORNE > Cellora...")) {
            std::fprintf(stderr, "\"Cellora...\" did not run\n");
            std::abort();
        }
    }

private:
    bench::BenchHost m_host;
};

void presetsPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto folder = std::make_unique<ManyPresets>(count);
        state.ResumeTiming();
        folder->visitPresetsPage();
        state.PauseTiming();
        folder.reset();
        state.ResumeTiming();
    }
    state.counters["presets_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
        benchmark::Counter::kIsRate);
}

BENCHMARK(presetsPage)->ArgName("presets")->Arg(1000)->Arg(2000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
