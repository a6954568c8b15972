// Vettor's palette on large documents: Find Any over 2,500 to 10,000 items on 125 to 500 pages where only the
// last item uses the colour (each press walks the document to its last page), and the palette listing 250 to 1,000
// colours (filled again after a colour is edited outside it). Both should grow in a straight line with the
// items and the colours.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_host.h"
#include "host/host.h"
#include "host/ui/dialogs/dialog_runner.h"
#include "host/ui/user/dialog_script.h"
#include "testing/test_document.h"
#include "xtapi/messages.h"

namespace {

namespace testdoc = host::model::testdoc;

constexpr int32_t kColourList = 1;
constexpr int32_t kFindAnyButton = 7;
constexpr int kItemsPerPage = 20;

/// A host with Vettor loaded, a new document of `pages` pages and the palette shown.
class VettorHost {
public:
    explicit VettorHost(int pages)
    {
        m_host->startSession();
        m_layout = &m_host->newDocument({.pageCount = pages});
    }

    host::model::Layout& layout() { return *m_layout; }

    void showPalette()
    {
        if (!m_host->chooseMenuItem("View > Show Vettor") || !palette()) {
            std::fprintf(stderr, "the palette did not open\n");
            std::abort();
        }
    }

    host::ui::Window* palette()
    {
        const auto palettes = m_host->windows().windowsOfKind(host::ui::WindowKind::Palette);
        return palettes.empty() ? nullptr : palettes.back();
    }

    void act(const host::ui::DialogAction& action)
    {
        if (const auto problem = host::ui::actOnPalette(palette()->ref(), action)) {
            std::fprintf(stderr, "%s\n", problem->c_str());
            std::abort();
        }
    }

    /// The list's row that shows the colour of that name.
    int32_t rowOf(const std::string& name)
    {
        const host::ui::WindowItem* list = palette()->item(kColourList);
        for (int32_t row = 0; row < list->rowCount(); ++row) {
            const host::ui::Picture* cell = list->cell(row, 0);
            for (const host::ui::PictureMark& mark : cell ? cell->marks : std::vector<host::ui::PictureMark>{}) {
                if (mark.bitmap == 0 && mark.text == name)
                    return row;
            }
        }
        std::fprintf(stderr, "no row shows %s\n", name.c_str());
        std::abort();
    }

    /// A colour edited outside the palette, which the palette hears of and then fills its list again.
    void editColourOutside(int16_t colour, bool even)
    {
        const uint16_t cyan = even ? 0x4000 : 0x8000;
        m_layout->colours().setValue(colour, host::model::ColourValue::cmyk({cyan, 0x8000, 0, 0}));
        m_host->noticeColourChanges();
        host::ui::notifySelectionChanged();
    }

    host::Host& host() { return *m_host; }

private:
    bench::BenchHost m_host{"vettor-bench", XT_MODULE_FILE};
    host::model::Layout* m_layout = nullptr;
};

/// Find Any with the item tool from the first page's back item; only the last page's back item uses the
/// colour, so each press walks every item of the following pages.
void BM_FindAnyOnce(benchmark::State& state)
{
    const auto items = static_cast<int>(state.range(0));
    const int pages = items / kItemsPerPage;
    VettorHost vettor(pages);
    host::model::Layout& layout = vettor.layout();
    const auto signal = layout.colours().add("Signal", host::model::ColourValue::rgb({0xFFFF, 0x4000, 0}), host::model::Ink::Spot);
    int32_t first = 0;
    int32_t lastRef = 0;
    for (int page = 0; page < pages; ++page) {
        for (int i = 0; i < kItemsPerPage; ++i) {
            const double top = 20 + 36 * i;
            host::model::Item& box = testdoc::addBox(layout, static_cast<size_t>(page), testdoc::rect(top, 72, top + 30, 300));
            box.setWeight(xt::kFixedOne);
            box.setFrame({xt::kBlackColour, xt::kFixedOne});
            box.setBackground({xt::kNoColour, 0});
            if (first == 0)
                first = box.ref();
            // The first box made on a page is its back one: the last page's is the last item the walk meets.
            if (page == pages - 1 && i == 0)
                lastRef = box.ref();
        }
    }
    host::model::Item& last = *layout.items().find(lastRef);
    last.setBackground({signal.id, xt::kFixedOne});
    vettor.showPalette();
    vettor.act(host::ui::DialogAction::choose(kColourList, vettor.rowOf("Signal")));
    for (auto _ : state) {
        // Each press begins at the first item again: a search goes to the last page, not round.
        testdoc::select(layout, {first});
        vettor.act(host::ui::DialogAction::click(kFindAnyButton));
        if (layout.items().current() != last.ref()) {
            state.SkipWithError("Find Any did not find the last item");
            break;
        }
    }
    state.SetComplexityN(items);
    state.counters["items"] = items;
}
BENCHMARK(BM_FindAnyOnce)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// The palette's list filled again with `colours` colours of the document's own besides the host's.
void BM_ListColours(benchmark::State& state)
{
    const auto colours = static_cast<int>(state.range(0));
    VettorHost vettor(1);
    int16_t edited = 0;
    for (int i = 0; i < colours; ++i) {
        const auto part = static_cast<uint16_t>((i * 257) & 0xFFFF);
        const auto added = vettor.layout().colours().add("Colour " + std::to_string(i),
            host::model::ColourValue::cmyk({part, 0x8000, 0, 0}), i % 2 == 0 ? host::model::Ink::Spot : host::model::Ink::Process);
        edited = added.id;
    }
    vettor.showPalette();
    // The chosen row is lost only when the list is filled again: each round must fill it.
    vettor.act(host::ui::DialogAction::choose(kColourList, 0));
    bool even = false;
    for (auto _ : state) {
        vettor.editColourOutside(edited, even = !even);
        if (vettor.palette()->item(kColourList)->selection() != -1) {
            state.SkipWithError("the list was not filled again");
            break;
        }
        state.PauseTiming();
        vettor.act(host::ui::DialogAction::choose(kColourList, 0));
        state.ResumeTiming();
    }
    if (vettor.palette()->item(kColourList)->rowCount() < colours)
        state.SkipWithError("the list does not show every colour");
    state.SetComplexityN(colours);
    state.counters["colours"] = colours;
}
BENCHMARK(BM_ListColours)->Arg(250)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
