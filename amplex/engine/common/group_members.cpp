// What Amplex asks of a group's members: which ride in another member's text, how several become the
// selection, which are tables, and whether a group is the user's or stands for a selection.
#include "amplex/engine/common/group_members.h"

#include <algorithm>

#include "foundation/binding/calls/groups.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {

// Finds anchors in each text-box member's story from position 0 onward. It keeps each anchored
// item that is itself a member, once each, in the order found. Members that are not text boxes, or
// whose text info fails, are skipped.
std::vector<int32_t> anchoredInMemberText(const std::vector<int32_t>& members)
{
    std::vector<int32_t> anchored;
    const auto isMember = [&](int32_t item) { return std::find(members.begin(), members.end(), item) != members.end(); };
    for (const int32_t box : members) {
        int32_t story = 0;
        int32_t length = 0;
        if (xt::calls::IsTextBox(box) == 0 || xt::calls::GetBoxTextInfo(box, &story, nullptr, nullptr, &length) != 0)
            continue;
        int32_t position = 0;
        uint8_t found = 0;
        // `found` is cleared before every search, so a call that does not set it ends the loop
        // instead of repeating the last anchor.
        xt::calls::FindNextAnchor(story, &position, length, 1, 0, 1, 0, &found);
        while (found != 0 && position >= 0 && position < length) {
            const int32_t item = xt::calls::GetAnchoredItem(story, position, box);
            // `item > 0` drops both 0 and negative host results, and the count check lists an item
            // anchored twice only once.
            if (item > 0 && isMember(item) && !std::count(anchored.begin(), anchored.end(), item))
                anchored.push_back(item);
            // Steps past the anchor just found so the next search moves on.
            ++position;
            found = 0;
            xt::calls::FindNextAnchor(story, &position, length, 1, 0, 1, 0, &found);
        }
    }
    return anchored;
}

// The current item is cleared first, so an empty list leaves nothing selected. With several items,
// each GetGroupItem call gets the previous result, and the last call passes 1.
void selectTogether(const std::vector<int32_t>& items)
{
    xt::calls::SetCurrentBox(0);
    if (items.size() == 1) {
        xt::calls::SetCurrentBox(items.front());
        return;
    }
    int32_t gathered = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        gathered = xt::calls::GetGroupItem(gathered, items[i], i + 1 == items.size() ? 1 : 0);
        // A failure is noted and the loop still goes on to the remaining items.
        if (gathered < 0)
            foundation::noteHostFailure();
    }
}

bool isTableItem(int32_t item)
{
    uint8_t isTable = 0;
    // `isTable` starts at 0, so a call that leaves it unwritten reads as not a table.
    xt::calls::XptaOp40(item, &isTable);
    return isTable != 0;
}

bool isRealGroup(int32_t group)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(group);
    // No record gives false; with a record, the group is real when the selection-group bit is
    // clear.
    return record && (record->groupFlags & xt::kSelectionGroupBit) == 0;
}

} // namespace amplex
