// Measurement labels: text boxes Rulora makes beside a grid, known by the data block it leaves on them.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

/// The data block's id, the bytes "DRGG" in memory; its body is 20 bytes holding "measure".
inline constexpr xt::FourLetterCode kMeasureBlockId = 0x47475244;
inline constexpr int32_t kMeasureBlockSize = 20;

/// Leaves the label's data block on the item.
void TagMeasureBox(int32_t item);

/// Deletes the item when it carries the label's block (whatever the block says). Always 0.
int32_t DeleteIfMeasureBox(int32_t item);

/// Deletes every measurement label of a page.
void DeleteMeasureBoxes(int16_t page);

} // namespace rulora
