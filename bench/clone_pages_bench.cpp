// Twinnel's clone of every page of a layout into a new layout, through its menu item and dialog: pages
// of 20 boxes each, for 200 and 1,999 pages, and the ratio of 1,999 to 200 pages, ten times as many
// (linear in pages is a ratio of at most 11). A layout of this host holds at most 2,000 pages, and a
// new layout holds its blank first page while the copies come in, so 1,999 is the most it can take.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_host.h"
#include "host/host.h"
#include "testing/test_document.h"

namespace {

namespace testdoc = host::model::testdoc;

constexpr int kItemsPerPage = 20;
constexpr int32_t kPageTextField = 9;
constexpr int32_t kDestinationPopup = 7;
constexpr int32_t kNewLayoutRow = 3;

/// A host with Twinnel loaded and one layout of `pages` pages, each with a row of small boxes.
class PagesOfBoxes {
public:
    explicit PagesOfBoxes(int pages)
    {
        m_host->startSession();
        m_layout = &m_host->newDocument({.pageCount = pages});
        for (size_t page = 0; page < static_cast<size_t>(pages); ++page) {
            for (int i = 0; i < kItemsPerPage; ++i) {
                const double top = 20 + 30 * i;
                testdoc::addBox(*m_layout, page, testdoc::rect(top, 20, top + 20, 120));
            }
        }
    }

    /// "All" into a new layout; the new layout's page count.
    size_t cloneIntoNewLayout()
    {
        auto& user = m_host->windows().dialogUser();
        user.setText(kPageTextField, "All");
        user.choose(kDestinationPopup, kNewLayoutRow);
        user.ok();
        m_host->chooseMenuItem("VORNE > Twinnel...");
        const auto& project = m_host->documents().project(0);
        return project.layoutCount() > 1 ? project.layout(project.layoutCount() - 1).pageCount() : 0;
    }

private:
    bench::BenchHost m_host{"twinnel-bench", XT_MODULE_FILE};
    host::model::Layout* m_layout = nullptr;
};

/// The blocks freed by the documents before this one are sorted into the allocator's lists now rather
/// than by the first allocations of the timed clone, whose size would otherwise decide nothing.
void settleHeap()
{
    malloc_trim(0);
}

/// Seconds one clone of every page takes, the document built beforehand.
double secondsToClone(int pages, benchmark::State& state)
{
    PagesOfBoxes document(pages);
    settleHeap();
    const auto start = std::chrono::steady_clock::now();
    const size_t cloned = document.cloneIntoNewLayout();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (cloned != static_cast<size_t>(pages))
        state.SkipWithError("the new layout does not hold every page");
    return took.count();
}

void BM_CloneAllPagesIntoNewLayout(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<PagesOfBoxes>(pages);
        settleHeap();
        state.ResumeTiming();
        if (document->cloneIntoNewLayout() != static_cast<size_t>(pages))
            state.SkipWithError("the new layout does not hold every page");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages);
    state.SetLabel("pages of 20 boxes");
}
BENCHMARK(BM_CloneAllPagesIntoNewLayout)->Arg(200)->Arg(1999)->Unit(benchmark::kMillisecond)->Iterations(3);

/// 1,999 pages against 200 in one run: linear in pages is a ratio near 10; the target is 11 at most.
/// Both sizes are cloned once untimed first: otherwise the small clone finds memory the process has
/// already taken from the system while the large one pays the system's first touch of its pages, which
/// says more about the allocator than about the clone.
void BM_CloneLinearity(benchmark::State& state)
{
    double small = 0;
    double large = 0;
    secondsToClone(1999, state);
    secondsToClone(200, state);
    for (auto _ : state) {
        small += secondsToClone(200, state);
        large += secondsToClone(1999, state);
    }
    state.counters["ms_200"] = 1000 * small / static_cast<double>(state.iterations());
    state.counters["ms_1999"] = 1000 * large / static_cast<double>(state.iterations());
    state.counters["ratio"] = small > 0 ? large / small : 0;
    if (small > 0 && large / small > 11)
        state.SetLabel("above the target of 11");
}
BENCHMARK(BM_CloneLinearity)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
