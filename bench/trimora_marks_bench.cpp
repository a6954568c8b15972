// Trimora's page marks on every page of a document, through its probe: bleed, trim and safety marks,
// guides, dimension arrows with labels and even folds on each page, for 200 and 2,000 pages, and the
// ratio of 2,000 to 200 pages, ten times as many (linear in pages is a ratio of at most 11); and the
// deletion of all those marks again, which ought to cost what is deleted as well.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/process_seconds.h"
#include "bench/bench_host.h"
#include "host/host.h"
#include "host/model/spread_layout.h"
#include "testing/test_document.h"
#include "trimora/tests/probe/probe_api.h"

namespace {

namespace testdoc = host::model::testdoc;

using bench::processSeconds;

/// A host with Trimora's probe loaded and a layout of `pages` pages.
class MarkedDocument {
public:
    explicit MarkedDocument(int pages)
    {
        m_probe = m_host.table<trimora::probe::ProbeApi>(trimora::probe::kProbeSymbol);
        m_host->startSession();
        m_layout = &m_host->newDocument({.pageCount = pages});
    }

    /// Marks pages [first, last); the processor seconds it took.
    double markPages(size_t first, size_t last)
    {
        const trimora::MarkRequest request = markRequest();
        const double start = processSeconds();
        for (size_t page = first; page < last && page < m_layout->pageCount(); ++page) {
            host::model::makeCurrent(*m_layout, {host::model::PageList::Document, page});
            m_probe->applyMarks(&request);
        }
        return processSeconds() - start;
    }

    /// Marks every page; the marks made.
    size_t markEveryPage()
    {
        const trimora::MarkRequest request = markRequest();
        for (size_t page = 0; page < m_layout->pageCount(); ++page) {
            host::model::makeCurrent(*m_layout, {host::model::PageList::Document, page});
            m_probe->applyMarks(&request);
        }
        return m_layout->items().size();
    }

    /// Deletes every page's marks, page by page as a re-run does; the marks deleted.
    size_t deleteEveryPagesMarks()
    {
        const trimora::Stamp any{};
        size_t deleted = 0;
        for (size_t page = 0; page < m_layout->pageCount(); ++page)
            deleted += static_cast<size_t>(m_probe->deleteMarks(static_cast<int32_t>(page + 1), false, &any));
        return deleted;
    }

private:
    trimora::MarkRequest markRequest() const
    {
        trimora::MarkRequest request;
        request.settings = *m_probe->working();
        request.settings.trimWidth = testdoc::pt(432);
        request.settings.trimHeight = testdoc::pt(648);
        request.settings.bleedCropMarks = 1;
        request.settings.trimArrows = 1;
        request.settings.evenVerticalFolds = 1;
        return request;
    }

    bench::BenchHost m_host{"trimora-bench", XT_PROBE_FILE};
    const trimora::probe::ProbeApi* m_probe = nullptr;
    host::model::Layout* m_layout = nullptr;
};

/// What a run on a document of every page times: marking the pages, or deleting the marks made.
enum class Timed { Marking, Deleting };

double secondsTo(Timed timed, int pages, benchmark::State& state)
{
    MarkedDocument document(pages);
    if (timed == Timed::Deleting)
        document.markEveryPage();
    const double start = processSeconds();
    const size_t count = timed == Timed::Marking ? document.markEveryPage() : document.deleteEveryPagesMarks();
    const double took = processSeconds() - start;
    if (count < static_cast<size_t>(pages) * 20)
        state.SkipWithError(timed == Timed::Marking ? "a page lacks its marks" : "a page kept its marks");
    return took;
}

/// 2,000 pages against 200 in one run, in processor time: linear in pages is a ratio near 10; the target
/// is 11 at most.
/// Both sizes are run once untimed first: otherwise the small run finds memory the process has already
/// taken from the system while the large one pays the system's first touch of its pages.
void measureLinearity(Timed timed, benchmark::State& state)
{
    // Memory a document gave back stays with the process, so that the large run does not pay the
    // system's first touch of pages the small one found already touched.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    double small = 0;
    double large = 0;
    secondsTo(timed, 2000, state);
    secondsTo(timed, 200, state);
    for (auto _ : state) {
        small += secondsTo(timed, 200, state);
        large += secondsTo(timed, 2000, state);
    }
    state.counters["ms_200"] = 1000 * small / static_cast<double>(state.iterations());
    state.counters["ms_2000"] = 1000 * large / static_cast<double>(state.iterations());
    state.counters["ratio"] = small > 0 ? large / small : 0;
    if (small > 0 && large / small > 11)
        state.SetLabel("above the target of 11");
}

void BM_PageMarksOnEveryPage(benchmark::State& state)
{
    const int pages = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<MarkedDocument>(pages);
        malloc_trim(0);
        state.ResumeTiming();
        if (document->markEveryPage() < static_cast<size_t>(pages) * 20)
            state.SkipWithError("a page lacks its marks");
        state.PauseTiming();
        document.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * pages);
    state.SetLabel("pages marked");
}
BENCHMARK(BM_PageMarksOnEveryPage)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_PageMarksLinearity(benchmark::State& state)
{
    measureLinearity(Timed::Marking, state);
}
BENCHMARK(BM_PageMarksLinearity)->Iterations(2)->Unit(benchmark::kSecond);

/// Within one document of 2,000 pages, the last 200 pages against the first 200: a page costs the same
/// however many pages the document holds when the ratio is near 1.
void BM_PageMarksLastAgainstFirstPages(benchmark::State& state)
{
    double first = 0;
    double last = 0;
    for (auto _ : state) {
        MarkedDocument document(2000);
        first += document.markPages(0, 200);
        document.markPages(200, 1800);
        last += document.markPages(1800, 2000);
    }
    state.counters["ms_first_200"] = 1000 * first / static_cast<double>(state.iterations());
    state.counters["ms_last_200"] = 1000 * last / static_cast<double>(state.iterations());
    state.counters["ratio"] = first > 0 ? last / first : 0;
}
BENCHMARK(BM_PageMarksLastAgainstFirstPages)->Iterations(2)->Unit(benchmark::kSecond);

/// Deleting every page's marks, 2,000 pages against 200: a deletion costs the same however many marks
/// the document holds when the ratio is near 10.
void BM_DeleteMarksLinearity(benchmark::State& state)
{
    measureLinearity(Timed::Deleting, state);
}
BENCHMARK(BM_DeleteMarksLinearity)->Iterations(2)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
