// Rulora's grid generator over every page of a long document: 12 columns and 20 rows fitted between the
// margins, with the baseline grid, on each of 200 and 2,000 pages, through its probe. Pages per second
// stay flat when a run is linear in the pages (the 2,000-page run at most 11 times the 200-page one).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/bench_host.h"
#include "host/host.h"
#include "host/model/spread_layout.h"
#include "rulora/tests/probe/probe_api.h"

namespace {

constexpr xt::Fixed kPt = 0x10000;

/// A host with the Rulora probe and a document of `pages` pages.
class LongDocument {
public:
    explicit LongDocument(int pages)
    {
        m_probe = m_host.table<rulora::probe::ProbeApi>(rulora::probe::kProbeSymbol);
        m_host->startSession();
        m_layout = &m_host->newDocument({.pageCount = pages});
        // The working settings hold their factory values after the menu set-up: 72 pt margins on a
        // 612 x 792 pt page leave 468 pt for 12 columns and 648 pt for 20 rows, with 12 pt gutters.
        rulora::GridSettings& s = *m_probe->settings();
        s.VRepeat = 12;
        s.VGutter = 12 * kPt;
        s.VSpacing = 28 * kPt;
        s.HRepeat = 20;
        s.HGutter = 12 * kPt;
        s.HSpacing = 21 * kPt;
        s.BaselineGridOn = 1;
        s.Leading = 12 * kPt;
        s.FromPage = 1;
        s.ToPage = pages;
        m_probe->readRunContext();
    }

    void run() { benchmark::DoNotOptimize(m_probe->runGrid()); }

    /// The guides the last page holds, to show that the run reached it.
    size_t guidesOnLastPage() const
    {
        const auto key = host::model::guideListOf(*m_layout, static_cast<int32_t>(m_layout->pageCount()), 0);
        if (!key)
            return 0;
        return m_layout->guides().count(*key, host::model::GuideKind::Horizontal)
            + m_layout->guides().count(*key, host::model::GuideKind::Vertical);
    }

private:
    bench::BenchHost m_host{"rulora-bench", XT_PROBE_FILE};
    const rulora::probe::ProbeApi* m_probe = nullptr;
    host::model::Layout* m_layout = nullptr;
};

void gridOnEveryPage(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    size_t guides = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<LongDocument>(pages);
        state.ResumeTiming();
        document->run();
        state.PauseTiming();
        guides = document->guidesOnLastPage();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * pages);
    state.counters["guides_on_last_page"] = static_cast<double>(guides);
    state.counters["pages_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()) * pages,
        benchmark::Counter::kIsRate);
}

BENCHMARK(gridOnEveryPage)->ArgName("pages")->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
