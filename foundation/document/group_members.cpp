// Reading a group's member list out of the host's handle.
#include "foundation/document/group_members.h"

#include <cstring>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/host_failures.h"

namespace foundation {

// Returns nullopt when the host gives no usable list; a list that is present but too short is also
// nullopt, and is noted as a failed host call.
std::optional<std::vector<int32_t>> groupMembers(int32_t group)
{
    xt::Handle list = nullptr;
    int16_t count = 0;
    // The host answers both a handle and a count. A nonzero status or a null handle means there is
    // no list to read or free.
    if (xt::calls::GroupOp720(group, &list, &count) != 0 || !list)
        return std::nullopt;
    std::optional<std::vector<int32_t>> members;
    const int32_t size = xt::calls::GetHandleSize(list);
    // The handle must hold `count` 32-bit ids, so a count of 3 needs at least 12 bytes. A count of
    // 0 gives an empty list, not nullopt.
    if (count >= 0 && *list && size >= count * static_cast<int32_t>(sizeof(int32_t))) {
        members.emplace(static_cast<size_t>(count));
        if (count > 0)
            std::memcpy(members->data(), *list, members->size() * sizeof(int32_t));
    } else {
        noteHostFailure();
    }
    xt::calls::DisposeHandle(list);
    return members;
}

} // namespace foundation
