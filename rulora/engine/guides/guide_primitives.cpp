// Adding and clearing guides, and the run state they share.
#include "rulora/engine/guides/guide_primitives.h"

#include "foundation/binding/calls/items.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/measure_labels.h"

namespace rulora {

RunState& runState()
{
    static RunState state;
    return state;
}

void refreshMasterFlag()
{
    uint8_t flag = 0;
    GetCurrentMasterFlag(&flag);
    runState().masterFlag = flag != 0;
}

AnchoredRun::AnchoredRun(int32_t anchor)
{
    runState().anchorItem = anchor;
}

AnchoredRun::~AnchoredRun()
{
    runState().anchorItem = 0;
}

uint16_t guideFlags(bool locked)
{
    uint16_t flags = locked ? xt::kGuideLocked : 0;
    if (runState().masterFlag)
        flags |= xt::kGuideOnMaster;
    return flags;
}

void AddGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, Axis axis, uint8_t set)
{
    int16_t target = page;
    if (runState().anchorItem != 0) {
        Location location{};
        if (xt::calls::GetBoxBounds(runState().anchorItem, 0, &location) == 0)
            target = location.pageNumber;
    }
    // Both lists are named by a page number: the page's own list, or the list of the page's spread.
    xt::GuideEntry record{};
    record.position = position;
    record.colour = colour;
    record.flags = guideFlags(locked);
    InsertGuide(target, guideKind(axis), &record, set);
}

void DeleteGuidesOfList(int16_t number, int16_t kind, int16_t set)
{
    const int16_t count = CountGuides(number, kind, set);
    for (int16_t index = static_cast<int16_t>(count - 1); index >= 0; --index) {
        if (DeleteGuide(number, kind, index, set) == 0)
            continue;
        // A locked guide stays until it is unlocked.
        xt::GuideEntry record{};
        if (GetGuide(number, kind, index, &record, set) != 0)
            continue;
        record.flags = static_cast<uint16_t>(record.flags & ~xt::kGuideLocked);
        if (SetGuide(number, kind, index, &record, set) == 0)
            DeleteGuide(number, kind, index, set);
    }
}

void ClearPageGuides(int16_t page)
{
    for (const int16_t kind : {guideKind(Axis::Horizontal), guideKind(Axis::Vertical)})
        DeleteGuidesOfList(page, kind, xt::kGuidePageSet);
    DeleteMeasureBoxes(page);
    for (const int16_t kind : {guideKind(Axis::Horizontal), guideKind(Axis::Vertical)})
        DeleteGuidesOfList(page, kind, xt::kGuideSpreadSet);
    NotifyDocumentChanged(page);
}

} // namespace rulora
