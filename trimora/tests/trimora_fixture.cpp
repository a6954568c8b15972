// The Trimora fixture's steps.
#include "trimora/tests/trimora_fixture.h"

#include <algorithm>
#include <cstring>

#include "host/model/data_blocks.h"
#include "host/model/spread_layout.h"
#include "host/model/text/text_boxes.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/trimora_state.h"

namespace trimora::testing {
namespace {

// Divides in double so fractions survive: a value of 2.5 * kFixedOne gives 2.5.
double points(xt::Fixed value)
{
    return static_cast<double>(value) / xt::kFixedOne;
}

// Gives nullopt both when the object has no holder and when its holder has no block with that id;
// callers cannot tell the two apart.
std::optional<std::vector<uint8_t>> blockOf(const host::model::Layout& layout, host::model::HolderKind kind,
    int32_t object, xt::FourLetterCode id)
{
    const host::model::DataBlockHolder* holder = layout.dataBlocks().holder(kind, object);
    const host::model::DataBlock* block = holder ? holder->find(id) : nullptr;
    if (!block)
        return std::nullopt;
    return *block;
}

} // namespace

// The base SetUp runs first; the restart then replaces its session with a two-page document.
void TrimoraTest::SetUp()
{
    ProbeHostTest::SetUp();
    restartWithDocument(2);
}

void TrimoraTest::restartWithDocument(int32_t pages)
{
    // The pointer is cleared before the restart, so a pointer into the module of the host being
    // replaced is not kept; resolveTable then fills it from the new one.
    m_probe = nullptr;
    startSessionWithDocument(pages);
    resolveTable(probe::kProbeSymbol, m_probe);
}

// Starts from SetDefaultCropSet and overrides trim and safety only. On the fixture's 612 x 792 pt
// pages, the default 432 x 648 pt trim leaves 180 pt of width and 144 pt of height outside the
// trim.
CropSet TrimoraTest::settings(double trimWidth, double trimHeight)
{
    CropSet s;
    SetDefaultCropSet(s);
    s.trimWidth = pt(trimWidth);
    s.trimHeight = pt(trimHeight);
    s.safetyWidth = pt(18);
    s.safetyHeight = pt(18);
    return s;
}

// Every field of the request is set from the arguments, and the probe's return value is passed
// through as is.
bool TrimoraTest::apply(const CropSet& s, int16_t mode, int32_t box, Stamp replaced)
{
    MarkRequest request;
    request.settings = s;
    request.mode = mode;
    request.box = box;
    request.replaced = replaced;
    return m_probe->applyMarks(&request);
}

bool TrimoraTest::applyAroundBox(const CropSet& s, int32_t box)
{
    return apply(s, ModeBox, box);
}

// Items on every document page are pooled and then sorted by number. Only items with a kMarkTagId
// box block that readMarkTag accepts count. Text boxes also get their text.
std::vector<Mark> TrimoraTest::marks()
{
    std::vector<Mark> found;
    std::vector<int32_t> refs;
    for (size_t page = 0; page < layout().pageCount(); ++page) {
        // Page indices here count from 0, unlike pageBlock's argument.
        const int32_t pageRef = host::model::refOf(layout(), {host::model::PageList::Document, page});
        const auto& onPage = items().onPage(pageRef);
        refs.insert(refs.end(), onPage.begin(), onPage.end());
    }
    // Sorting makes the result independent of page order and of the order onPage lists items.
    std::sort(refs.begin(), refs.end());
    for (const int32_t ref : refs) {
        const auto block = blockOf(layout(), host::model::HolderKind::Box, ref, kMarkTagId);
        const auto tag = block ? readMarkTag(*block) : std::nullopt;
        // Items without a tag, or whose tag cannot be read, are not the plug-in's marks and are
        // skipped.
        if (!tag)
            continue;
        const host::model::Item& it = item(ref);
        Mark mark{ref, it.kind(), it.shape(), it.rect(), points(it.angle()), it.lineStyle(), it.arrowheads(),
            it.frame().colour, it.background().colour, tag->kind, Stamp{tag->stampTime, tag->stampTicks}, {}};
        if (it.kind() == xt::BoxKind::Text)
            mark.text = textOf(ref);
        found.push_back(mark);
    }
    return found;
}

std::vector<Mark> TrimoraTest::marksOfKind(int16_t tagKind)
{
    std::vector<Mark> all = marks();
    // Filters the full list, so each call rescans every page.
    std::erase_if(all, [tagKind](const Mark& m) { return m.tagKind != tagKind; });
    return all;
}

std::vector<std::vector<double>> TrimoraTest::lineEnds(int16_t tagKind)
{
    std::vector<std::vector<double>> lines;
    for (const Mark& m : marksOfKind(tagKind)) {
        // Only line shapes are kept, and a line's rect is read as its two ends, (left, top) to
        // (right, bottom).
        if (xt::shape::isLine(m.shape))
            lines.push_back({points(m.rect.left), points(m.rect.top), points(m.rect.right), points(m.rect.bottom)});
    }
    return lines;
}

std::vector<ShownGuide> TrimoraTest::guides(int32_t page)
{
    std::vector<ShownGuide> shown;
    // Set 0 is the page's own guide list and set 1 its spread's, so onSpread is true for set 1; a
    // set with no list is skipped.
    for (const int32_t set : {0, 1}) {
        const auto key = host::model::guideListOf(layout(), page, set);
        if (!key)
            continue;
        for (const auto kind : {host::model::GuideKind::Vertical, host::model::GuideKind::Horizontal}) {
            for (const host::model::Guide& g : layout().guides().guides(*key, kind))
                shown.push_back({static_cast<int32_t>(kind), points(g.position()), g.colour(), g.isLocked(), set == 1});
        }
    }
    return shown;
}

std::vector<double> TrimoraTest::positionsOf(const std::vector<ShownGuide>& all, xt::FourLetterCode kind, int32_t guideKind)
{
    std::vector<double> found;
    for (const ShownGuide& g : all) {
        // The guide's colour field holds the guide kind's four-letter code, so it is compared with
        // kind.
        if (g.colour == kind && g.kind == guideKind)
            found.push_back(g.position);
    }
    // Sorted ascending, so page and spread guides come back mixed by position.
    std::sort(found.begin(), found.end());
    return found;
}

size_t TrimoraTest::guidesOfKind(xt::FourLetterCode kind, int32_t page)
{
    const auto all = guides(page);
    // Counts both orientations, from the page and from its spread.
    return static_cast<size_t>(std::count_if(all.begin(), all.end(), [kind](const ShownGuide& g) { return g.colour == kind; }));
}

bool TrimoraTest::runSettings(const std::vector<host::ui::DialogAction>& actions)
{
    // The whole script, actions and then OK, is queued before the menu item that opens the dialog
    // is chosen.
    for (const auto& action : actions)
        user().queue(action);
    user().ok();
    return m_host->chooseMenuItem("VORNE > Trimora > Trimora Settings...");
}

std::optional<CropSetBlock> TrimoraTest::pageBlock(int32_t page)
{
    // page counts from 1 and is turned into a 0-based index, so page 1 is the document's first
    // page.
    const int32_t pageRef = host::model::refOf(layout(), {host::model::PageList::Document, static_cast<size_t>(page - 1)});
    const auto block = blockOf(layout(), host::model::HolderKind::Page, pageRef, kPageBlockId);
    // Gives nullopt when the page has no block or readCropSetBlock refuses its bytes.
    return block ? readCropSetBlock(*block) : std::nullopt;
}

std::optional<CropSetBlock> TrimoraTest::boxBlock(int32_t box)
{
    const auto block = blockOf(layout(), host::model::HolderKind::Box, box, kBoxBlockId);
    return block ? readCropSetBlock(*block) : std::nullopt;
}

std::string TrimoraTest::textOf(int32_t box)
{
    // Each story character is narrowed to char, so only characters that fit in 8 bits come through
    // unchanged; storyText keeps them whole.
    const host::model::Story* story = host::model::storyOfTextBox(layout(), box);
    // A box with no story gives the same empty string as an empty story.
    if (!story)
        return {};
    std::string text;
    for (int32_t i = 0; i < story->length(); ++i)
        text += static_cast<char>(story->charAt(i));
    return text;
}

std::u16string TrimoraTest::storyText(int32_t box)
{
    const host::model::Story* story = host::model::storyOfTextBox(layout(), box);
    return story ? story->text() : std::u16string();
}

} // namespace trimora::testing
