// Trimora's blocks on the document's pages, boxes and items, through the host's data block calls.
#pragma once

#include <cstdint>
#include <optional>

#include "trimora/settings/crop_blocks.h"

namespace trimora {

/// Tags a mark the engine made: `kind` (plus kBoxModeKind around a box) and the run's stamp.
void WriteMarkTag(int32_t item, int16_t kind, bool boxMode, Stamp stamp);
/// The page's (number from 1) or box's CropSetBlock holding `cropSet` and `stamp`.
void WritePageCropSetBlock(int32_t page, const CropSet& cropSet, Stamp stamp);
void WriteBoxCropSetBlock(int32_t box, const CropSet& cropSet, Stamp stamp);

/// The page's or box's stored block, older sizes converted; nullopt when it has none it can read.
std::optional<CropSetBlock> readPageCropSetBlock(int32_t page);
std::optional<CropSetBlock> readBoxCropSetBlock(int32_t box);

/// The 'CRBB' block of an item as bytes (a MarkTag, or a block of another size); nullopt without one.
std::optional<std::vector<uint8_t>> readItemBlock(int32_t item);

/// The stamp of now: seconds since 1970 by the host's clock and sixtieths of a second since start.
Stamp newStamp();

} // namespace trimora
