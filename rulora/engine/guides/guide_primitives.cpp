// Adding and clearing guides, and the run state they share.
#include "rulora/engine/guides/guide_primitives.h"

#include "foundation/binding/calls/items.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/measure_labels.h"

namespace rulora {

RunState& runState()
{
    static RunState state;
    return state;
}

void refreshMasterFlag()
{
    runState().masterFlag = showsMasterPages();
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
    GuideList(target, axis, set).insert(record);
}

void ClearPageGuides(int16_t page)
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        GuideList(page, axis, xt::kGuidePageSet).clear();
    DeleteMeasureBoxes(page);
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        GuideList(page, axis, xt::kGuideSpreadSet).clear();
    NotifyDocumentChanged(page);
}

} // namespace rulora
