// Trimora's start-up with a preferences file of many presets: the host loads the plug-in, which reads
// every preset of "Trimora(tm) Preferences" into its sorted list, for 6,000 and 12,000 presets, and the
// ratio of the two (linear in presets is a ratio near 2; the target is 2.5 at most).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/process_seconds.h"
#include "host/host.h"
#include "host/resources/resource_file_codec.h"
#include "trimora/resources/resources.h"
#include "trimora/settings/crop_set.h"

namespace {

using trimora::kGuideColoursResource;
using trimora::kPresetResource;
constexpr int16_t kFirstId = trimora::kPreferencesResourceId;

using bench::processSeconds;

/// A system folder holding a preferences file of `presets` presets, written in name order as Trimora
/// writes them.
class PresetFolder {
public:
    explicit PresetFolder(int presets)
    {
        m_folder = std::filesystem::temp_directory_path()
            / ("trimora-presets-bench-" + std::to_string(::getpid()) + "-" + std::to_string(presets));
        std::filesystem::create_directories(m_folder);
        host::resources::ResourceFileContents contents;
        contents.creator = 0x56505246;  // 'VPRF'
        contents.type = 0x43524F50;     // 'CROP'
        for (int i = 0; i < presets; ++i) {
            trimora::CropSet preset{};
            std::snprintf(preset.name, sizeof preset.name, "Preset %06d", i);
            preset.trimWidth = (100 + i % 500) * xt::kFixedOne;
            const auto* bytes = reinterpret_cast<const uint8_t*>(&preset);
            contents.resources.push_back({kPresetResource, static_cast<int16_t>(kFirstId + i), "",
                std::vector<uint8_t>(bytes, bytes + sizeof preset)});
        }
        contents.resources.push_back({kGuideColoursResource, kFirstId, "", std::vector<uint8_t>(18, 0)});
        const auto encoded = host::resources::encodeResourceFile(contents);
        if (!encoded) {
            std::fprintf(stderr, "cannot encode the preferences file\n");
            std::abort();
        }
        std::ofstream(m_folder / "Trimora(tm) Preferences", std::ios::binary)
            .write(reinterpret_cast<const char*>(encoded->data()), static_cast<std::streamsize>(encoded->size()));
    }

    ~PresetFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    const std::filesystem::path& path() const { return m_folder; }

private:
    std::filesystem::path m_folder;
};

/// The processor seconds a host takes to load Trimora and start a session on the folder.
double secondsToStart(const PresetFolder& folder)
{
    host::HostOptions options;
    options.systemDirectory = folder.path();
    const double start = processSeconds();
    auto host = std::make_unique<host::Host>(options);
    const auto results = host->loadModules({XT_MODULE_FILE});
    if (results.empty() || !results[0].loaded) {
        std::fprintf(stderr, "cannot load Trimora8.xnt\n");
        std::abort();
    }
    host->startSession();
    const double took = processSeconds() - start;
    if (!host->messageBoxes().empty())
        std::fprintf(stderr, "start-up showed a message: %s\n", host->messageBoxes().back().text.c_str());
    return took;
}

void BM_StartUpWithPresets(benchmark::State& state)
{
    const PresetFolder folder(static_cast<int>(state.range(0)));
    for (auto _ : state)
        secondsToStart(folder);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("presets read at start-up");
}
BENCHMARK(BM_StartUpWithPresets)->Arg(6000)->Arg(12000)->Unit(benchmark::kMillisecond)->Iterations(3);

/// 12,000 presets against 6,000 in one run, in processor time: linear in presets is a ratio near 2.
void BM_StartUpLinearity(benchmark::State& state)
{
    const PresetFolder small(6000);
    const PresetFolder large(12000);
    secondsToStart(small);
    secondsToStart(large);
    double smallSeconds = 0;
    double largeSeconds = 0;
    for (auto _ : state) {
        smallSeconds += secondsToStart(small);
        largeSeconds += secondsToStart(large);
    }
    state.counters["ms_6000"] = 1000 * smallSeconds / static_cast<double>(state.iterations());
    state.counters["ms_12000"] = 1000 * largeSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = smallSeconds > 0 ? largeSeconds / smallSeconds : 0;
    if (smallSeconds > 0 && largeSeconds / smallSeconds > 2.5)
        state.SetLabel("above the target of 2.5");
}
BENCHMARK(BM_StartUpLinearity)->Iterations(3)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
