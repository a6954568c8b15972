// The table roads run for the user: the progress box shown while a table box is built, and what a road
// found told once it is done.
#pragma once

#include <cstdint>

namespace cellora {

/// The selected delimited text of `box` made a table as the settings say.
void ConvertSelection(int32_t box);

/// The selection that runs over a chain of linked boxes, each box from `last` back to `first`.
void ConvertLinkedChain(int32_t last, int32_t first);

/// A new table beside `box`; the new box, or 0 when none was made.
int32_t MakeNewTable(int32_t box);

} // namespace cellora
