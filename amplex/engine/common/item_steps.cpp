// Steps the scalers share.
#include "amplex/engine/common/item_steps.h"

#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/scale_factors.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {

// The place is kept only when GetBoxBounds returns 0; on failure, the place kept before stays.
void keepScaledItemPlace(int32_t item)
{
    xt::PlaceRecord place{};
    if (xt::calls::GetBoxBounds(item, 0, &place) == 0)
        engineState().setScaledItemPlace(place.spread, place.pageNumber);
}

void applyItemOrigin(const xt::FixedRect& itemRect)
{
    if (engineState().tableScaled())
        return;
    // Any other ScaleFrom choice leaves the origin as it is.
    const int16_t from = currentSettings().ScaleFrom;
    if (from == FromUpperLeftOfItems)
        engineState().setOrigin(topLeftOf(itemRect));
    else if (from == FromCenterOfItems)
        engineState().setOrigin(centreOf(itemRect));
}

// The tool is read at construction, and the destructor sets it back on every scope exit, early
// returns included.
ToolKeeper::ToolKeeper() : m_tool(xt::calls::GetCurrentTool())
{
}

ToolKeeper::~ToolKeeper()
{
    xt::calls::SetCurrentTool(m_tool);
}

// Likewise for the item. If none was current, 0 is made current again at the end.
CurrentItemKeeper::CurrentItemKeeper() : m_item(currentItem())
{
}

CurrentItemKeeper::~CurrentItemKeeper()
{
    xt::calls::SetCurrentBox(m_item);
}

int32_t currentItem()
{
    int32_t item = 0;
    xt::calls::GetCurrentBox(&item);
    return item;
}

void scaleOutsets(foundation::BoxRecordLease& record, const Factors& factors)
{
    // Index 0 to 3 runs top, left, bottom, right. With h 2.0 and v 0.5, a 4 pt top outset becomes
    // 2 pt and a 4 pt left outset becomes 8 pt.
    const Fixed byFactor[4] = {factors.v, factors.h, factors.v, factors.h};
    for (int side = 0; side < 4; ++side)
        record->outsets[side] = xt::calls::FixedMultiply(record->outsets[side], byFactor[side]);
}

} // namespace amplex
