// Trimora's blocks on the document's pages, boxes and items, through the host's data block calls.
#pragma once

#include <cstdint>
#include <optional>

#include "trimora/settings/crop_blocks.h"

namespace trimora {

/// Tags a mark the engine made: `kind` (plus kBoxModeKind around a box), the box it was made around (0 for
/// a page's mark) and the run's stamp.
void WriteMarkTag(int32_t item, int16_t kind, int32_t box, Stamp stamp);
/// The page's (number from 1) or box's CropSetBlock holding `cropSet` and `stamp`.
void WritePageCropSetBlock(int32_t page, const CropSet& cropSet, Stamp stamp);
void WriteBoxCropSetBlock(int32_t box, const CropSet& cropSet, Stamp stamp);

/// What a page or box keeps: no block, a block in a layout Trimora knows (older ones converted), or bytes
/// of a size no layout of Trimora's has, which are never read as settings.
struct StoredBlock {
    std::optional<CropSetBlock> block;
    /// The size of the bytes kept in no layout Trimora knows; nullopt when there are none such.
    std::optional<size_t> unknownSize;
};

/// The page's (number from 1) or box's stored block.
StoredBlock readPageCropSetBlock(int32_t page);
StoredBlock readBoxCropSetBlock(int32_t box);

/// The 'CRBB' block of an item as bytes (a MarkTag, or a block of another size); nullopt without one.
std::optional<std::vector<uint8_t>> readItemBlock(int32_t item);

/// The stamp of now: seconds since 1970 by the host's clock and sixtieths of a second since start.
Stamp newStamp();

} // namespace trimora
