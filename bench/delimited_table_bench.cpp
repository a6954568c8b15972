// Cellora on one long comma-separated story of about 100 characters a row: the whole selection made a
// tabbed table, or a table box of the host (a cell per value), in one conversion, through its probe. Rows
// per second stay flat when the conversion is linear in the rows. The host places nothing past 32,767 pt,
// so the table box's rows are set in 0.5-pt type (3.1 pt a row with the rule and the cells' insets) to
// hold 10,000 of them; in 12-pt type the same rows are refused before anything changes, which is timed too.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "cellora/tests/probe/probe_api.h"
#include "bench/bench_host.h"
#include "host/host.h"
#include "host/model/composer/font_metrics.h"
#include "host/model/text/text_boxes.h"
#include "testing/test_document.h"
#include "testing/test_text.h"
#include "xtapi/tools.h"

namespace {

namespace testdoc = host::model::testdoc;

/// A host with the Cellora probe and one text box of `rows` comma-separated rows, all selected.
class LongTable {
public:
    LongTable(int rows, cellora::TableType type, xt::Fixed size = 12 * xt::kFixedOne)
    {
        m_probe = m_host.table<cellora::probe::ProbeApi>(cellora::probe::kProbeSymbol);
        m_host->startSession();
        m_probe->settings()->delimiter = cellora::DelimiterComma;
        m_probe->settings()->tableType = type;
        m_layout = &m_host->newDocument({.pageCount = 1});
        m_box = testdoc::addTextBox(*m_layout, 0, testdoc::rect(36, 36, 700, 560)).ref();
        std::string text;
        for (int i = 0; i < rows; ++i)
            text += "Row " + std::to_string(100000 + i) + ",Granny Smith apples,France,1.20,340,in stock,Quai 4,next delivery Monday\r";
        testdoc::setText(*m_layout, m_box, text);
        testdoc::setType(*m_layout, m_box, host::model::kSerifFont, size);
        testdoc::select(*m_layout, {m_box});
        m_layout->items().selection().setTool(xt::kContentTool);
        story().select(0, story().length());
    }

    host::model::Story& story() { return *host::model::storyOfTextBox(*m_layout, m_box); }

    void convert() { m_probe->formatTextAsTable(m_box); }

    /// Whether the conversion made a table box.
    bool madeATable() const
    {
        for (const int32_t ref : m_layout->items().stackingOrder()) {
            if (m_layout->items().table(ref))
                return true;
        }
        return false;
    }

private:
    bench::BenchHost m_host{"cellora-bench", XT_PROBE_FILE};
    const cellora::probe::ProbeApi* m_probe = nullptr;
    host::model::Layout* m_layout = nullptr;
    int32_t m_box = 0;
};

void convertRows(benchmark::State& state, cellora::TableType type, xt::Fixed size, bool tableExpected)
{
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto table = std::make_unique<LongTable>(rows, type, size);
        state.ResumeTiming();
        table->convert();
        state.PauseTiming();
        if (type == cellora::TableTypeTableBox && table->madeATable() != tableExpected) {
            std::fprintf(stderr, "the table box of %d rows was %s\n", rows, tableExpected ? "refused" : "made");
            std::abort();
        }
        table.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * rows);
    state.counters["rows_per_second"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
        benchmark::Counter::kIsRate);
}

constexpr xt::Fixed kTextSize = 12 * xt::kFixedOne;
constexpr xt::Fixed kTinySize = xt::kFixedOne / 2;

void tabbedTable(benchmark::State& state)
{
    convertRows(state, cellora::TableTypeTextBox, kTextSize, true);
}

void tableBox(benchmark::State& state)
{
    convertRows(state, cellora::TableTypeTableBox, kTinySize, true);
}

void tableBoxRefused(benchmark::State& state)
{
    convertRows(state, cellora::TableTypeTableBox, kTextSize, false);
}

BENCHMARK(tabbedTable)->ArgName("rows")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(tableBox)->ArgName("rows")->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(tableBoxRefused)->ArgName("rows")->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
