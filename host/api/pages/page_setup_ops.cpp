// Page set-up: page and spread sizes, margins (top, bottom, left, right), columns, gutter, the
// baseline grid, and the set-up records that resize the pages without moving any item.
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/model/spread_layout.h"
#include "xtapi/ops/page_setup.h"
#include "xtapi/ops/projects.h"
#include "xtapi/page_records.h"

namespace host::api {
namespace {

/// The set-up records XpkOp5070 gave out and XpkOp3183 has not freed yet.
std::map<const void*, std::unique_ptr<xt::PageSetupRecord>>& liveSetups()
{
    // The map owns each record it holds, keyed by the very pointer given to the caller, so a
    // pointer coming back from a caller finds its owner. Erasing the entry frees the record.
    static std::map<const void*, std::unique_ptr<xt::PageSetupRecord>> setups;
    return setups;
}

const model::PageSetup* setupOf(xt::DocumentRef document)
{
    const model::Layout* layout = layoutOfDocument(document);
    return layout ? &layout->setup() : nullptr;
}

/// Reads one value of the layout into `out`.
template <class T, class Read>
int32_t readValue(xt::DocumentRef document, T* out, Read read)
{
    // Layouts without pages are refused because several of the readers below look at page 0.
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout || !out || layout->pageCount() == 0)
        return -1;
    *out = read(*layout);
    return 0;
}

xt::Fixed pageWidth(const model::Layout& layout)
{
    // The size of page 0 stands for the page size of the whole layout.
    return layout.page(0).size().width;
}

xt::Fixed pageHeight(const model::Layout& layout)
{
    return layout.page(0).size().height;
}

xt::Fixed saturated(int64_t value)
{
    // Clamps a 64-bit sum into the 32-bit Fixed range, so a value too large for it reads as
    // INT32_MAX and not as a wrapped number.
    return static_cast<xt::Fixed>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

xt::Fixed widestSpread(const model::Layout& layout)
{
    // Each spread's page widths are summed in 64 bits and the largest total is kept: spreads of
    // widths 600 and 600+600 give 1200. A layout with no spreads gives 0.
    int64_t widest = 0;
    for (size_t spread = 0; spread < model::spreadCount(layout); ++spread) {
        int64_t width = 0;
        for (size_t page : model::pagesOfSpread(layout, spread))
            width += layout.page(page).size().width;
        widest = std::max(widest, width);
    }
    return saturated(widest);
}

xt::Fixed tallestPage(const model::Layout& layout)
{
    // Starts from 0, so if no page has a positive height the result is 0.
    xt::Fixed tallest = 0;
    for (const model::Page& page : layout.pages())
        tallest = std::max(tallest, page.size().height);
    return tallest;
}

int32_t XdnOp519(xt::DocumentRef d, xt::Fixed* out) { return readValue(d, out, pageWidth); }
int32_t XdnOp520(xt::DocumentRef d, xt::Fixed* out) { return readValue(d, out, pageHeight); }
int32_t XdnOp521(xt::DocumentRef d, xt::Fixed* out) { return readValue(d, out, widestSpread); }
int32_t XdnOp523(xt::DocumentRef d, xt::Fixed* out) { return readValue(d, out, tallestPage); }

/// The pasteboard reaches one page width beyond each side of the widest spread.
int32_t XdnOp517(xt::DocumentRef d, xt::Fixed* out)
{
    // Example: a widest spread of 1200 and a page width of 600 give 1200 + 2 × 600 = 2400.
    return readValue(d, out, [](const model::Layout& l) { return saturated(int64_t{widestSpread(l)} + 2 * int64_t{pageWidth(l)}); });
}

/// ... and one page height above and below the tallest page.
int32_t XdnOp518(xt::DocumentRef d, xt::Fixed* out)
{
    // Example: a tallest page of 800 gives 3 × 800 = 2400.
    return readValue(d, out, [](const model::Layout& l) { return saturated(3 * int64_t{tallestPage(l)}); });
}

int32_t XdgOp512(xt::DocumentRef document, xt::Fixed* top, xt::Fixed* bottom, xt::Fixed* left, xt::Fixed* right)
{
    const model::PageSetup* setup = setupOf(document);
    // Every one of the four outputs must be given; otherwise nothing is written.
    if (!setup || !top || !bottom || !left || !right)
        return -1;
    const model::PageMargins& margins = setup->margins();
    *top = margins.top;
    *bottom = margins.bottom;
    *left = margins.left;
    *right = margins.right;
    return 0;
}

int32_t XdgOp510(xt::DocumentRef document, int32_t* columns)
{
    return readValue(document, columns, [](const model::Layout& l) { return l.setup().columns().count; });
}

int32_t XdgOp509(xt::DocumentRef document, xt::Fixed* gutter)
{
    return readValue(document, gutter, [](const model::Layout& l) { return l.setup().columns().gutter; });
}

int32_t XpgOp2573(xt::DocumentRef document, xt::Fixed top, xt::Fixed bottom, xt::Fixed left, xt::Fixed right)
{
    model::Layout* layout = layoutOfDocument(document);
    // The arguments come in the order top, bottom, left, right, the same order PageMargins takes.
    const model::PageMargins margins{top, bottom, left, right};
    if (!layout || layout->pageCount() == 0)
        return -1;
    // The margins are tested against the current columns and the size of page 0, and they are not
    // stored if they do not fit.
    if (!model::fitsPage(margins, layout->setup().columns(), layout->page(0).size()))
        return -1;
    layout->setup().setMargins(margins);
    return 0;
}

/// The baseline grid: 982 reads its increment and 983 sets it; 978 reads its start and 979 sets it.
int32_t XpgOp982(xt::DocumentRef d, xt::Fixed* out)
{
    return readValue(d, out, [](const model::Layout& l) { return l.setup().baselineGrid().increment; });
}

int32_t XpgOp978(xt::DocumentRef d, xt::Fixed* out)
{
    return readValue(d, out, [](const model::Layout& l) { return l.setup().baselineGrid().start; });
}

int32_t XpgOp983(xt::DocumentRef document, xt::Fixed increment)
{
    model::Layout* layout = layoutOfDocument(document);
    // The increment must be positive and the start (below) must not be negative. Each setter
    // copies the grid and changes one field, so the other field keeps its value.
    if (!layout || increment <= 0)
        return -1;
    model::BaselineGrid grid = layout->setup().baselineGrid();
    grid.increment = increment;
    layout->setup().setBaselineGrid(grid);
    return 0;
}

int32_t XpgOp979(xt::DocumentRef document, xt::Fixed start)
{
    model::Layout* layout = layoutOfDocument(document);
    if (!layout || start < 0)
        return -1;
    model::BaselineGrid grid = layout->setup().baselineGrid();
    grid.start = start;
    layout->setup().setBaselineGrid(grid);
    return 0;
}

int32_t XpkOp3141(xt::DocumentRef document, xt::TextObject* text, xt::TextObject* projectName)
{
    model::Layout* layout = layoutOfDocument(document);
    // The document must belong to a project. The layout's name is made first; projectName is
    // optional and, when given, receives the project's name.
    const model::Project* project = layout ? context().documents().projectOf(*layout) : nullptr;
    if (!project || !text)
        return -1;
    *text = context().texts().make(layout->name());
    if (!*text)
        return -1;
    if (!projectName)
        return 0;
    *projectName = context().texts().make(project->name());
    return *projectName ? 0 : -1;
}

/// The current project's name: the global object names the project of the layout being worked on.
int32_t XpkOp3082(int32_t object, xt::TextObject* text)
{
    const model::Layout* layout = currentLayout();
    const model::Project* project = layout ? context().documents().projectOf(*layout) : nullptr;
    // Only kGlobalObject is accepted as the object.
    if (object != kGlobalObject || !project || !text)
        return -1;
    *text = context().texts().make(project->name());
    return *text ? 0 : -1;
}

int32_t XpkOp5070(xt::Fixed height, xt::Fixed width, const xt::Fixed* margins, int32_t facing, int32_t columns,
    xt::Fixed gutter, int32_t, int32_t pageCount, int32_t, void** setup)
{
    if (!setup)
        return -1;
    *setup = nullptr;
    if (!margins)
        return -1;
    // The margins array is read in the order top, bottom, left, right.
    const model::PageMargins asked{margins[0], margins[1], margins[2], margins[3]};
    // The same fit test as XpgOp2573 is used, here against the asked width and height, so a record
    // that cannot fit is never made.
    if (!model::fitsPage(asked, {columns, gutter}, {width, height}))
        return -1;
    auto record = std::make_unique<xt::PageSetupRecord>();
    *record = {height, width, {asked.top, asked.bottom, asked.left, asked.right}, facing != 0, columns, gutter, pageCount};
    *setup = record.get();
    // The record stays alive until XpkOp3183 erases it.
    liveSetups().emplace(record.get(), std::move(record));
    return 0;
}

/// A failing build hands back no record, so a caller that did not preset its variable finds none.
int32_t failXpkOp5070(xt::Fixed, xt::Fixed, const xt::Fixed*, int32_t, int32_t, xt::Fixed, int32_t, int32_t, int32_t,
    void** setup)
{
    // Clears the caller's variable, as the normal build does on failure.
    if (setup)
        *setup = nullptr;
    return -1;
}

void applySetup(model::Layout& layout, const xt::PageSetupRecord& setup)
{
    // Items stay where they are: only the pages and their guides for margins and columns change.
    for (size_t i = 0; i < layout.pageCount(); ++i)
        layout.page(i).resize({setup.width, setup.height});
    // The margins come from the record in the order top, bottom, left, right.
    layout.setup().setMargins({setup.margins[0], setup.margins[1], setup.margins[2], setup.margins[3]});
    layout.setup().setColumns({setup.columns, setup.gutter});
    // Facing pages are switched only when they differ from the record.
    if ((setup.facing != 0) != layout.setup().facing())
        model::setFacingPages(layout, setup.facing != 0);
}

int32_t XpkOp3146(xt::DocumentRef document, xt::TextObject, xt::FourLetterCode type, const void* setup, int32_t* out)
{
    model::Layout* layout = layoutOfDocument(document);
    auto found = liveSetups().find(setup);
    // Only a document-type set-up that is still live is applied. The record is not freed here, so
    // the caller still releases it with XpkOp3183.
    if (!layout || type != xt::kPageSetupDocument || found == liveSetups().end())
        return -1;
    applySetup(*layout, *found->second);
    if (out)
        *out = 0;
    return 0;
}

/// A layout of the set-up's pages (at least one) added to the project and made current.
int32_t addLayoutFromSetup(model::Project& project, const std::string& name, const xt::PageSetupRecord& setup, int16_t* id)
{
    // The pages are appended at the record's size, and applySetup then sets margins, columns and
    // facing on the new layout.
    model::Layout& layout = project.addLayout(name);
    // A page count below 1 still gives one page: 0 gives 1 page and 3 gives 3.
    for (int32_t i = 0; i < std::max(setup.pageCount, 1); ++i)
        layout.appendPage({setup.width, setup.height});
    applySetup(layout, setup);
    // The new layout becomes current before its id is reported.
    context().documents().setCurrent(&layout);
    *id = layout.id();
    return 0;
}

/// The text of a name the caller passed, or the fallback when it passed none; nothing for a text object the host never made.
std::optional<std::string> nameOrDefault(xt::TextObject name, const std::string& fallback)
{
    // A null name or an empty text gets the fallback. A text object the host does not know yields
    // nullopt, which the callers turn into -1.
    if (!name)
        return fallback;
    const std::string* text = context().texts().find(name);
    if (!text)
        return std::nullopt;
    return text->empty() ? fallback : *text;
}

int32_t XpkOp3090(xt::TextObject name, xt::FourLetterCode type, const void* setup, int16_t* id)
{
    // The new project is named from the given name, or "Project" by default. Its first layout is
    // always named "Layout 1", and the colour list of layout 0 becomes the starting colours.
    const auto found = liveSetups().find(setup);
    const auto text = nameOrDefault(name, "Project");
    if (!id || !text || type != xt::kPageSetupDocument || found == liveSetups().end())
        return -1;
    model::Project& project = context().documents().addProject(*text);
    const int32_t status = addLayoutFromSetup(project, "Layout 1", *found->second, id);
    context().documents().colours().startNewDocument(project.layout(0).colours());
    context().windows().noteLayout(*id, ui::LayoutArrival::NewProject);
    return status;
}

int32_t NewLayoutInProject(xt::DocumentRef document, xt::TextObject name, const void* setup, int16_t* id)
{
    model::Layout* layout = layoutOfDocument(document);
    model::Project* project = layout ? context().documents().projectOf(*layout) : nullptr;
    const auto found = liveSetups().find(setup);
    // The default name counts on from the project's layouts: a project that has 2 layouts gives
    // "Layout 3". Unlike XpkOp3090, the set-up's type is not checked here.
    const auto text = project ? nameOrDefault(name, "Layout " + std::to_string(project->layoutCount() + 1)) : std::nullopt;
    if (!id || !text || found == liveSetups().end())
        return -1;
    const int32_t status = addLayoutFromSetup(*project, *text, *found->second, id);
    context().windows().noteLayout(*id, ui::LayoutArrival::NewLayout);
    return status;
}

void XpkOp3183(void* setup)
{
    // Erasing a pointer the map does not hold changes nothing.
    liveSetups().erase(setup);
}

} // namespace

// The failure stub given for XpkOp5070 clears the caller's output, just as the real build does
// when it refuses.
void registerPageSetupOps(OperationRegistry& registry)
{
    registry.add<xt::op::XdnOp519, &XdnOp519>();
    registry.add<xt::op::XdnOp520, &XdnOp520>();
    registry.add<xt::op::XdnOp521, &XdnOp521>();
    registry.add<xt::op::XdnOp523, &XdnOp523>();
    registry.add<xt::op::XdnOp517, &XdnOp517>();
    registry.add<xt::op::XdnOp518, &XdnOp518>();
    registry.add<xt::op::XdgOp512, &XdgOp512>();
    registry.add<xt::op::XdgOp510, &XdgOp510>();
    registry.add<xt::op::XdgOp509, &XdgOp509>();
    registry.add<xt::op::XpgOp2573, &XpgOp2573>();
    registry.add<xt::op::XpgOp982, &XpgOp982>();
    registry.add<xt::op::XpgOp978, &XpgOp978>();
    registry.add<xt::op::XpgOp983, &XpgOp983>();
    registry.add<xt::op::XpgOp979, &XpgOp979>();
    registry.add<xt::op::XpkOp3141, &XpkOp3141>();
    registry.add<xt::op::XpkOp3082, &XpkOp3082>();
    registry.add<xt::op::XpkOp5070, &XpkOp5070, &failXpkOp5070>();
    registry.add<xt::op::XpkOp3146, &XpkOp3146>();
    registry.add<xt::op::XpkOp3183, &XpkOp3183>();
    registry.add<xt::op::XpkOp3090, &XpkOp3090>();
    registry.add<xt::op::NewLayoutInProject, &NewLayoutInProject>();
}

} // namespace host::api
