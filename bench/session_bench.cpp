// A session on a document of 100,000 items: opening it alone against opening it and running 20 commands
// (echo, going to pages, selecting all on them, idle rounds) with every plug-in loaded, as layout-host runs a
// script. What a command costs should follow what it does, not the size of the open documents.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/many_items_document.h"
#include "host/app/program/host_program.h"

namespace {

namespace fs = std::filesystem;
constexpr int kItems = 100000;

fs::path benchFolder()
{
    return fs::temp_directory_path() / ("session-bench-" + std::to_string(::getpid()));
}

const fs::path& documentFile()
{
    static const fs::path file = [] {
        fs::create_directories(benchFolder());
        fs::path made = benchFolder() / "many-items.json";
        if (!bench::writeManyItemsDocument(kItems, made)) {
            std::fprintf(stderr, "could not write %s\n", made.c_str());
            std::exit(1);
        }
        return made;
    }();
    return file;
}

/// "open" the document, then `commands` commands of four kinds in turn.
fs::path scriptFile(int commands)
{
    // The document first: making it makes the folder the script goes into.
    const fs::path& document = documentFile();
    const fs::path file = benchFolder() / ("session-" + std::to_string(commands) + ".txt");
    std::ofstream out(file);
    out << "open " << document.string() << "\n";
    for (int i = 0; i < commands; ++i) {
        const int page = 1 + i * 97 % (kItems / 50);
        switch (i % 4) {
        case 0: out << "echo command " << i << "\n"; break;
        case 1: out << "go to page " << page << "\n"; break;
        case 2: out << "select all page " << page << "\n"; break;
        default: out << "idle\n"; break;
        }
    }
    return file;
}

void runSession(benchmark::State& state, int commands)
{
    host::app::ProgramOptions options;
    options.pluginDirectory = XT_PLUGIN_DIR;
    options.workDirectory = benchFolder() / "work";
    options.systemDirectory = benchFolder() / "system";
    options.script = scriptFile(commands);
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (host::app::runHostProgram(options, out, err) != host::app::ExitStatus::Ok)
            state.SkipWithError(err.str().c_str());
    }
}

void BM_OpenAlone(benchmark::State& state)
{
    runSession(state, 0);
}

void BM_OpenAndRun20Commands(benchmark::State& state)
{
    runSession(state, 20);
}

BENCHMARK(BM_OpenAlone)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OpenAndRun20Commands)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
    return 0;
}
