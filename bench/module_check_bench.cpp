// The host's check of the ten plug-in modules as it starts: the check of bytes already read, and the file
// read and checked, per module and for the ten together.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/loader/module_check/module_image_check.h"
#include "host/loader/module_file.h"
#include "testing/temporary_folder.h"

namespace {

// Gathers the .xnt files in the plug-in folder and ends the process with status 1 unless there are
// exactly ten, so every run times the same ten modules.
std::vector<std::filesystem::path> pluginFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(XT_PLUGIN_DIR)) {
        if (entry.path().extension() == ".xnt")
            files.push_back(entry.path());
    }
    if (files.size() != 10) {
        std::fprintf(stderr, "expected the ten plug-ins in %s\n", XT_PLUGIN_DIR);
        std::exit(1);
    }
    return files;
}

void checkTheTenInMemory(benchmark::State& state)
{
    std::vector<std::string> modules;
    int64_t bytes = 0;
    // The files are read once, before timing, so the loop times only the check; their summed sizes
    // give the bytes-per-second figure.
    for (const auto& file : pluginFiles()) {
        modules.push_back(xt_testing::readFile(file));
        bytes += static_cast<int64_t>(modules.back().size());
    }
    for (auto _ : state) {
        for (const std::string& module : modules) {
            const auto check = host::loader::checkModuleImage(
                {reinterpret_cast<const uint8_t*>(module.data()), module.size()});
            // Keeps each result in use so that the check is not optimised away.
            benchmark::DoNotOptimize(check);
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void readAndCheckTheTen(benchmark::State& state)
{
    const auto files = pluginFiles();
    // Each pass reads every file again, so file access is timed along with the check; no byte
    // count is reported here.
    for (auto _ : state) {
        for (const auto& file : files)
            benchmark::DoNotOptimize(host::loader::moduleFileProblem(file));
    }
}

} // namespace

BENCHMARK(checkTheTenInMemory)->Unit(benchmark::kMicrosecond);
BENCHMARK(readAndCheckTheTen)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
