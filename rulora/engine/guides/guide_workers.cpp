// The four guide workers.
#include "rulora/engine/guides/guide_workers.h"

#include <set>
#include <vector>

#include "foundation/binding/calls/pages.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/measure_labels.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/message_boxes.h"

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

/// What every worker reads first: the page width and the offset of a master spread's pages.
struct WorkerRun {
    Fixed width = 0;
    int16_t shown = 0;
    int16_t offset = 0;
};

WorkerRun startRun()
{
    WorkerRun run;
    DocXdnOp519(&run.width);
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
    DocXsqOp1310(&location, &v, &h);
    return h;
}

bool isLeftHandPage(int16_t page)
{
    return DocXmbOp809(page) == 0;
}

std::vector<xt::GuideEntry> listGuides(int16_t number, int16_t kind, int16_t set)
{
    std::vector<xt::GuideEntry> guides;
    const int16_t count = CountGuides(number, kind, set);
    for (int16_t i = 0; i < count; ++i) {
        xt::GuideEntry record{};
        if (GetGuide(number, kind, i, &record, set) == 0)
            guides.push_back(record);
    }
    return guides;
}

void insertGuide(int16_t number, int16_t kind, xt::GuideEntry record, int16_t set)
{
    InsertGuide(number, kind, &record, set);
}

/// Deletes one guide; a locked one is unlocked first. False when the host keeps it all the same.
bool deleteGuideAt(int16_t number, int16_t kind, int16_t index, int16_t set)
{
    if (DeleteGuide(number, kind, index, set) == 0)
        return true;
    xt::GuideEntry record{};
    if (GetGuide(number, kind, index, &record, set) != 0)
        return false;
    record.flags = static_cast<uint16_t>(record.flags & ~xt::kGuideLocked);
    return SetGuide(number, kind, index, &record, set) == 0 && DeleteGuide(number, kind, index, set) == 0;
}

/// Moves every guide of a list by `shift`; with `onPageOnly`, one that leaves the page is deleted. The
/// list is walked from its last guide, so that a deletion leaves the indices still to come as they were.
void shiftList(int16_t number, Axis axis, int16_t set, Fixed shift, bool onPageOnly)
{
    const int16_t kind = guideKind(axis);
    const int16_t count = CountGuides(number, kind, set);
    for (int16_t index = static_cast<int16_t>(count - 1); index >= 0; --index) {
        xt::GuideEntry record{};
        if (GetGuide(number, kind, index, &record, set) != 0)
            continue;
        record.position += shift;
        if (onPageOnly && !IsOnPage(number, record.position, axis))
            deleteGuideAt(number, kind, index, set);
        else
            SetGuide(number, kind, index, &record, set);
    }
}

void flipList(int16_t number, int16_t set, const WorkerRun& run, Fixed left)
{
    const int16_t kind = guideKind(Axis::Vertical);
    const int16_t count = CountGuides(number, kind, set);
    for (int16_t index = 0; index < count; ++index) {
        xt::GuideEntry record{};
        if (GetGuide(number, kind, index, &record, set) != 0)
            continue;
        record.position = left + run.width - (record.position - left);
        SetGuide(number, kind, index, &record, set);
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

} // namespace

GuideLists guideListsOf(int32_t functionGuides)
{
    if (functionGuides < 0 || functionGuides >= static_cast<int32_t>(std::size(kLists)))
        return {false, false, false, false};
    return kLists[functionGuides];
}

int16_t& windowPage()
{
    static int16_t page = 1;
    return page;
}

void CopyGuidesToPage(bool notify)
{
    const GuideSettings& s = guideSettings();
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(s.functionGuides);
    int32_t facing = 0;
    xt::calls::DocumentOp490(documentRef(), &facing);
    const auto destination = static_cast<int16_t>(s.copyToPage + run.offset);
    const auto source = static_cast<int16_t>(windowPage());
    Location to{};
    Location from{};
    GetPageLocation(destination, 0, &to);
    GetPageLocation(source, 0, &from);
    const bool mirror = s.autoMirror != 0 && facing != 0 && isLeftHandPage(source) != isLeftHandPage(destination);
    const int16_t horizontal = guideKind(Axis::Horizontal);
    const int16_t vertical = guideKind(Axis::Vertical);
    if (lists.pageHorizontal) {
        for (const xt::GuideEntry& guide : listGuides(source, horizontal, xt::kGuidePageSet))
            insertGuide(destination, horizontal, guide, xt::kGuidePageSet);
    }
    if (lists.pageVertical) {
        const Fixed fromLeft = pageLeft(from);
        const Fixed toLeft = pageLeft(to);
        for (xt::GuideEntry guide : listGuides(source, vertical, xt::kGuidePageSet)) {
            Fixed x = guide.position - fromLeft;
            if (mirror)
                x = run.width - x;
            guide.position = x + toLeft;
            insertGuide(destination, vertical, guide, xt::kGuidePageSet);
        }
    }
    // Both lists of a spread are named by any of its pages.
    if (lists.spreadHorizontal) {
        for (const xt::GuideEntry& guide : listGuides(source, horizontal, xt::kGuideSpreadSet))
            insertGuide(destination, horizontal, guide, xt::kGuideSpreadSet);
    }
    if (lists.spreadVertical) {
        for (const xt::GuideEntry& guide : listGuides(source, vertical, xt::kGuideSpreadSet))
            insertGuide(destination, vertical, guide, xt::kGuideSpreadSet);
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
    for (int32_t p = s.firstPage; p <= s.lastPage; ++p) {
        const auto n = static_cast<int16_t>(p + run.offset);
        if (lists.pageHorizontal)
            shiftList(n, Axis::Horizontal, xt::kGuidePageSet, s.shiftY, true);
        if (lists.pageVertical)
            shiftList(n, Axis::Vertical, xt::kGuidePageSet, s.shiftX, true);
        if (!spreads.firstVisit(n))
            continue;
        if (lists.spreadHorizontal)
            shiftList(n, Axis::Horizontal, xt::kGuideSpreadSet, s.shiftY, false);
        if (lists.spreadVertical)
            shiftList(n, Axis::Vertical, xt::kGuideSpreadSet, s.shiftX, false);
    }
    NotifyDocumentChanged(run.shown);
}

void FlipGuides()
{
    const GuideSettings& s = guideSettings();
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(s.functionGuides);
    SpreadsDone spreads;
    for (int32_t p = s.firstPage; p <= s.lastPage; ++p) {
        const auto n = static_cast<int16_t>(p + run.offset);
        Location location{};
        GetPageLocation(n, 0, &location);
        const Fixed left = pageLeft(location);
        if (lists.pageVertical)
            flipList(n, xt::kGuidePageSet, run, left);
        if (lists.spreadVertical && spreads.firstVisit(n))
            flipList(n, xt::kGuideSpreadSet, run, left);
    }
    NotifyDocumentChanged(run.shown);
}

void DeleteGuides()
{
    const GuideSettings& s = guideSettings();
    const WorkerRun run = startRun();
    const GuideLists lists = guideListsOf(s.functionGuides);
    if (s.firstPage == 1 && s.lastPage == GetPageCount() && !ConfirmBox(loadRuloraString(StringDeleteInDocument)))
        return;
    const int16_t horizontal = guideKind(Axis::Horizontal);
    const int16_t vertical = guideKind(Axis::Vertical);
    for (int32_t p = s.firstPage; p <= s.lastPage; ++p) {
        const auto n = static_cast<int16_t>(p + run.offset);
        if (lists.pageHorizontal)
            DeleteGuidesOfList(n, horizontal, xt::kGuidePageSet);
        if (lists.pageVertical)
            DeleteGuidesOfList(n, vertical, xt::kGuidePageSet);
        if (lists.spreadHorizontal)
            DeleteGuidesOfList(n, horizontal, xt::kGuideSpreadSet);
        if (lists.spreadVertical)
            DeleteGuidesOfList(n, vertical, xt::kGuideSpreadSet);
        DeleteMeasureBoxes(n);
    }
    NotifyDocumentChanged(run.shown);
}

} // namespace rulora
