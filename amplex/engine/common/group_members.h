// What Amplex asks of a group's members (the list itself is the foundation's groupMembers): which ride
// in another member's text, how several become the selection, which are tables, and whether a group is
// the user's or stands for a selection.
#pragma once

#include <cstdint>
#include <vector>

namespace amplex {

/// The members anchored in the story of another member, a text box: they belong to that text and
/// scale once, with it, and their nominal place is not where they stand on the page.
std::vector<int32_t> anchoredInMemberText(const std::vector<int32_t>& members);

/// Makes the items the selection: a single item becomes current, several are gathered into the
/// pseudo-group that stands for them.
void selectTogether(const std::vector<int32_t>& items);

/// Whether the table component reports the item as a table.
bool isTableItem(int32_t item);

/// Whether a kind-2 item is a real group rather than the pseudo-group that stands for a selection
/// of several items.
bool isRealGroup(int32_t group);

} // namespace amplex
