// Amplex's step and repeat of 300 copies of a text box beside a layout of 5,000 and 20,000 other
// text boxes, each with a story: the cost of each copy must not grow with the boxes beside it.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "amplex/tests/probe/docscale_probe_api.h"
#include "bench/bench_host.h"
#include "host/host.h"
#include "host/model/document_model.h"
#include "host/model/items/item_walk.h"
#include "testing/test_document.h"
#include "testing/test_text.h"

namespace {

namespace testdoc = host::model::testdoc;

constexpr int kCopies = 300;

/// A host with the Amplex probe loaded and one layout of `boxes` text boxes with a few words each,
/// plus the text box that is stepped and repeated, selected.
class Layout {
public:
    explicit Layout(int boxes)
    {
        m_engine = m_host.table<amplex::probe::DocScaleProbeApi>(amplex::probe::kDocScaleProbeSymbol);
        m_layout = &m_host->newDocument();
        for (int i = 0; i < boxes; ++i) {
            const double top = 20 + (i / 40) % 600;
            const double left = 20 + 12 * (i % 40);
            const int32_t box = testdoc::addTextBox(*m_layout, 0, testdoc::rect(top, left, top + 10, left + 10)).ref();
            testdoc::setText(*m_layout, box, "words");
        }
        m_original = testdoc::addTextBox(*m_layout, 0, testdoc::rect(100, 100, 130, 200)).ref();
        testdoc::setText(*m_layout, m_original, "The copied box");
        amplex::ScaleSettings& settings = *m_engine->currentSettings();
        settings.ScaleWhat = amplex::ScaleWhatSelection;
        settings.Constrain = 0;
        settings.StepFactor = 0;
        settings.HorizontalFactor = testdoc::pt(1);
        settings.VerticalFactor = testdoc::pt(1);
        m_host->documents().stepRepeatOffsets().horizontal = testdoc::pt(0.5);
        m_host->documents().stepRepeatOffsets().vertical = testdoc::pt(0.5);
        m_engine->setRepeatCount(testdoc::pt(kCopies));
    }

    void stepAndRepeat()
    {
        testdoc::select(*m_layout, {m_original});
        m_engine->measureSelection();
        m_engine->stepAndRepeat();
    }

    /// Deletes the copies the last run made, so that each run starts beside the same boxes.
    void deleteCopies()
    {
        const std::vector<int32_t>& order = m_layout->items().stackingOrder();
        std::vector<int32_t> copies(std::upper_bound(order.begin(), order.end(), m_original), order.end());
        for (int32_t copy : copies)
            host::model::deleteItem(*m_layout, copy);
    }

private:
    bench::BenchHost m_host{"step-repeat-bench", XT_PROBE_FILE};
    const amplex::probe::DocScaleProbeApi* m_engine = nullptr;
    host::model::Layout* m_layout = nullptr;
    int32_t m_original = 0;
};

void stepAndRepeatBesideTextBoxes(benchmark::State& state)
{
    Layout layout(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        layout.stepAndRepeat();
        state.PauseTiming();
        layout.deleteCopies();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kCopies);
}

} // namespace

BENCHMARK(stepAndRepeatBesideTextBoxes)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
