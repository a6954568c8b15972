// The host's own tools, by the numbers GetCurrentTool and SetCurrentTool use; a plug-in's tool gets
// its number when it is registered.
#pragma once

#include <cstdint>

namespace xt {

/// Moves, sizes and selects items.
inline constexpr int32_t kItemTool = 0;
/// Works inside a box: selects and edits its text.
inline constexpr int32_t kContentTool = 1;

} // namespace xt
