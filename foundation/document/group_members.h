// The members of a group, a table or a selection of several items, as the host lists them.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace foundation {

/// The items of `group` (a group's in the order it was made, a selection's in the order they were
/// chosen); nothing when the host cannot list them whole, a list shorter than its count being noted as a
/// failed host call.
std::optional<std::vector<int32_t>> groupMembers(int32_t group);

} // namespace foundation
