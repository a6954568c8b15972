// The four guide workers.
#include "rulora/engine/guides/guide_workers.h"

#include <set>
#include <vector>

#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/spreads.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/measure_labels.h"
#include "rulora/settings/guide_settings.h"

namespace rulora {
namespace {

constexpr GuideLists kLists[] = {
    {true, false, false, false},  // "Horizontal page"
    {false, true, false, false},  // "Vertical page"
    {true, true, false, false},   // "Both page"
    {false, false, true, false},  // "Horizontal spread"
    {false, false, false, true},  // "Vertical spread"
    {false, false, true, true},   // "Both spread"
    {true, false, true, false},   // "All Horizontal"
    {false, true, false, true},   // "All Vertical"
    {true, true, true, true},     // "All Guides"
};

/// The four lists a worker may touch, and the "Guides:" choice that takes each.
struct ListChoice {
    bool GuideLists::*chosen;
    Axis axis;
    int16_t set;
};

constexpr ListChoice kListChoices[] = {
    {&GuideLists::pageHorizontal, Axis::Horizontal, xt::kGuidePageSet},
    {&GuideLists::pageVertical, Axis::Vertical, xt::kGuidePageSet},
    {&GuideLists::spreadHorizontal, Axis::Horizontal, xt::kGuideSpreadSet},
    {&GuideLists::spreadVertical, Axis::Vertical, xt::kGuideSpreadSet},
};

/// What every worker reads first: the page width and the offset of a master spread's pages.
struct WorkerRun {
    Fixed width = 0;
    int16_t shown = 0;
    int16_t offset = 0;
};

WorkerRun startRun()
{
    WorkerRun run;
    xt::calls::XdnOp519(documentRef(), &run.width);
    GetCurrentPage(&run.shown);
    refreshMasterFlag();
    if (runState().masterFlag && guideSettings().rangeKind != 0) {
        Location location{};
        GetPageLocation(run.shown, 0, &location);
        run.offset = static_cast<int16_t>(location.pageNumber - (location.placeInSpread == 0 ? 1 : 2));
    }
    return run;
}

/// A page's left edge in its spread: where its x positions start.
Fixed pageLeft(const Location& location)
{
    Fixed v = 0;
    Fixed h = 0;
    xt::calls::XsqOp1310(documentRef(), &location, &v, &h);
    return h;
}

bool isLeftHandPage(int16_t page)
{
    return !isRightHandPage(page);
}

std::vector<xt::GuideEntry> listGuides(const GuideList& list)
{
    std::vector<xt::GuideEntry> guides;
    const int16_t count = list.count();
    for (int16_t i = 0; i < count; ++i) {
        if (const std::optional<xt::GuideEntry> guide = list.read(i))
            guides.push_back(*guide);
    }
    return guides;
}

/// Moves every guide of a list by `shift`; with `onPageOnly`, one that leaves the page is deleted. The
/// list is walked from its last guide, so that a deletion leaves the indices still to come as they were.
void shiftList(int16_t number, Axis axis, int16_t set, Fixed shift, bool onPageOnly)
{
    const GuideList list(number, axis, set);
    for (int16_t index = static_cast<int16_t>(list.count() - 1); index >= 0; --index) {
        std::optional<xt::GuideEntry> guide = list.read(index);
        if (!guide)
            continue;
        guide->position += shift;
        if (onPageOnly && !IsOnPage(number, guide->position, axis))
            list.remove(index);
        else
            list.replace(index, *guide);
    }
}

void flipList(int16_t number, int16_t set, const WorkerRun& run, Fixed left)
{
    const GuideList list(number, Axis::Vertical, set);
    const int16_t count = list.count();
    for (int16_t index = 0; index < count; ++index) {
        std::optional<xt::GuideEntry> guide = list.read(index);
        if (!guide)
            continue;
        guide->position = left + run.width - (guide->position - left);
        list.replace(index, *guide);
    }
}

/// The spreads a worker has moved the guides of: a spread's list is moved once, however many of its pages
/// the range holds.
class SpreadsDone {
public:
    bool firstVisit(int16_t page)
    {
        Location location{};
        if (GetPageLocation(page, 0, &location) != 0)
            return false;
        return m_done.insert(location.spread).second;
    }

private:
    std::set<int16_t> m_done;
};

/// Runs `onPage` on each page of the range, as the host numbers it (a master spread's pages moved by the
/// run's offset), then has the page shown drawn again.
template <class OnPage>
void eachPageOfRange(const WorkerRun& run, OnPage onPage)
{
    const GuideSettings& s = guideSettings();
    for (int32_t p = s.firstPage; p <= s.lastPage; ++p)
        onPage(static_cast<int16_t>(p + run.offset));
    NotifyDocumentChanged(run.shown);
}

} // namespace

GuideLists guideListsOf(int32_t functionGuides)
{
    if (functionGuides < 0 || functionGuides >= static_cast<int32_t>(std::size(kLists)))
        return {false, false, false, false};
    return kLists[functionGuides];
}

void CopyGuidesToPage(int16_t source, bool notify)
{
    const GuideSettings& s = guideSettings();
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(s.functionGuides);
    int32_t facing = 0;
    xt::calls::DocumentOp490(documentRef(), &facing);
    const auto destination = static_cast<int16_t>(s.copyToPage + run.offset);
    Location to{};
    Location from{};
    GetPageLocation(destination, 0, &to);
    GetPageLocation(source, 0, &from);
    const bool mirror = s.autoMirror != 0 && facing != 0 && isLeftHandPage(source) != isLeftHandPage(destination);
    const Fixed fromLeft = pageLeft(from);
    const Fixed toLeft = pageLeft(to);
    // Both lists of a spread are named by any of its pages.
    for (const ListChoice& choice : kListChoices) {
        if (!(lists.*choice.chosen))
            continue;
        // A page's vertical guides keep their place on the page, mirrored to the other side when asked.
        const bool onPage = choice.axis == Axis::Vertical && choice.set == xt::kGuidePageSet;
        for (xt::GuideEntry guide : listGuides(GuideList(source, choice.axis, choice.set))) {
            if (onPage) {
                const Fixed x = guide.position - fromLeft;
                guide.position = (mirror ? run.width - x : x) + toLeft;
            }
            GuideList(destination, choice.axis, choice.set).insert(guide);
        }
    }
    if (notify)
        NotifyDocumentChanged(static_cast<int16_t>(s.copyToPage));
}

void ShiftGuides()
{
    const GuideSettings& s = guideSettings();
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(s.functionGuides);
    SpreadsDone spreads;
    eachPageOfRange(run, [&](int16_t n) {
        if (lists.pageHorizontal)
            shiftList(n, Axis::Horizontal, xt::kGuidePageSet, s.shiftY, true);
        if (lists.pageVertical)
            shiftList(n, Axis::Vertical, xt::kGuidePageSet, s.shiftX, true);
        if (!spreads.firstVisit(n))
            return;
        if (lists.spreadHorizontal)
            shiftList(n, Axis::Horizontal, xt::kGuideSpreadSet, s.shiftY, false);
        if (lists.spreadVertical)
            shiftList(n, Axis::Vertical, xt::kGuideSpreadSet, s.shiftX, false);
    });
}

void FlipGuides()
{
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(guideSettings().functionGuides);
    SpreadsDone spreads;
    eachPageOfRange(run, [&](int16_t n) {
        Location location{};
        GetPageLocation(n, 0, &location);
        const Fixed left = pageLeft(location);
        if (lists.pageVertical)
            flipList(n, xt::kGuidePageSet, run, left);
        if (lists.spreadVertical && spreads.firstVisit(n))
            flipList(n, xt::kGuideSpreadSet, run, left);
    });
}

bool deletesInWholeDocument()
{
    const GuideSettings& s = guideSettings();
    return s.firstPage == 1 && s.lastPage == GetPageCount();
}

void DeleteGuides()
{
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(guideSettings().functionGuides);
    eachPageOfRange(run, [&](int16_t n) {
        for (const ListChoice& choice : kListChoices) {
            if (lists.*choice.chosen)
                GuideList(n, choice.axis, choice.set).clear();
        }
        DeleteMeasureBoxes(n);
    });
}

} // namespace rulora
