// Box facts through the host's record, bounds, chain and text calls.
#include "threadix/engine/box_facts.h"

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace threadix {

std::optional<xt::Fixed> widthOf(int32_t box)
{
    if (box == 0)
        return std::nullopt;
    const auto record = foundation::BoxRecordLease::of(box);
    if (!record)
        return std::nullopt;
    return record->geometry.rect.right - record->geometry.rect.left;
}

std::optional<xt::PlaceRecord> placeOf(int32_t box)
{
    xt::PlaceRecord place{};
    if (box == 0 || xt::calls::GetBoxBounds(box, 0, &place) != 0)
        return std::nullopt;
    return place;
}

bool itemExists(int32_t item)
{
    if (item == 0)
        return false;
    const foundation::UnwatchedCalls unwatched;
    int16_t type = 0;
    // A failed call answers as an unknown item does, so a refusal is asked once more before the item is
    // taken for gone.
    return xt::calls::GetBoxType(item, &type) == 0 || xt::calls::GetBoxType(item, &type) == 0;
}

int32_t currentBox()
{
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    return box;
}

void makeCurrent(int32_t box)
{
    xt::calls::SetCurrentBox(box);
}

int32_t boxBefore(int32_t box)
{
    return xt::calls::GetPreviousLinkedBox(box);
}

int32_t boxAfter(int32_t box)
{
    return xt::calls::GetNextLinkedBox(box);
}

ChainNeighbours neighboursOf(int32_t box)
{
    const ChainNeighbours found{boxBefore(box), boxAfter(box)};
    if (found.after == 0) {
        // The record says whether the box's text runs on into another box.
        const auto record = foundation::BoxRecordLease::of(box);
        if (record && (record->content.text.flags & xt::kTextRunsOn) != 0)
            foundation::noteHostFailure();
    }
    // Only a chain's first box shows its text from the start of a story that holds any.
    const auto text = found.before == 0 ? boxText(box) : std::nullopt;
    if (text && text->length > 0 && firstOffsetOf(box).value_or(0) > 0)
        foundation::noteHostFailure();
    return found;
}

} // namespace threadix
