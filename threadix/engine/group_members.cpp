// A group's members as Threadix reads them, with the tools the host needs for it, and the page it shows.
#include "threadix/engine/group_members.h"

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/document/group_members.h"
#include "threadix/engine/box_facts.h"
#include "xtapi/tools.h"

namespace threadix {

std::vector<int32_t> groupMembers(const WorkPlace& place, int32_t group)
{
    xt::calls::SetCurrentTool(xt::kItemTool);
    // A list the host cannot give whole is noted as a failure and leaves no members: a chain made of
    // part of a selection would be one the user never chose.
    std::vector<int32_t> members = foundation::groupMembers(group).value_or(std::vector<int32_t>{});
    xt::calls::XgsOp710(place.document);
    xt::calls::SetCurrentTool(xt::kContentTool);
    return members;
}

void showPageOf(const WorkPlace& place, int32_t box)
{
    const auto where = placeOf(box);
    if (!where || place.window == 0)
        return;
    xt::PlaceRecord page{};
    xt::calls::PageOp3594(place.window, where->pageNumber, 0, &page);
}

} // namespace threadix
