// Reading, writing and converting Trimora's blocks as bytes.
#include "trimora/settings/crop_blocks.h"

#include <algorithm>
#include <cstring>

namespace trimora {
namespace {

// The 16 bytes of version, reserved word and stamp that come before the CropSet.
constexpr size_t kHeaderSize = offsetof(CropSetBlock, cropSet);

/// A flag stored as a Fixed 0 or 1.0, rounded to its byte; a count the same way, held within a byte.
uint8_t roundedFlag(Fixed value)
{
    // Adding half of 1.0 before the shift rounds to nearest. 0x8000 (0.5) gives 1 and 0x7FFF gives
    // 0, negatives clamp to 0 and anything past 255.0 clamps to 255. The 64-bit sum cannot
    // overflow near the top of the range.
    const int64_t rounded = (static_cast<int64_t>(value) + 0x8000) >> 16;
    return static_cast<uint8_t>(std::clamp<int64_t>(rounded, 0, 255));
}

std::vector<uint8_t> blockBytes(const CropSetBlock& block)
{
    const std::span<const uint8_t> bytes = bytesOf(block);
    return {bytes.begin(), bytes.end()};
}

/// A block with version 4 and an empty stamp around `cropSet`.
CropSetBlock convertedBlock(const CropSet& cropSet)
{
    return makeCropSetBlock(cropSet, Stamp{});
}

} // namespace

std::vector<uint8_t> ConvertCropSet984(std::span<const uint8_t> block)
{
    CropSet c{};
    // A 984-byte block holds exactly 968 bytes after the header. A shorter span copies what it
    // has, and the inner min keeps the length from wrapping when the span is shorter than the
    // header. The uncopied tail of `c` stays zeroed.
    std::memcpy(&c, block.data() + kHeaderSize, std::min(kCropSet984Part, block.size() - std::min(block.size(), kHeaderSize)));
    CropSet defaults{};
    // The defaults are used only for the three scale fields below.
    SetDefaultCropSet(defaults);
    // Every colour name becomes the registration colour, whatever the old block held.
    setText(c.bleedColor, kRegistrationColour);
    setText(c.trimColor, kRegistrationColour);
    setText(c.safetyColor, kRegistrationColour);
    setText(c.foldColor, kRegistrationColour);
    setText(c.slugColor, kRegistrationColour);
    c.scaleOn = 0;
    c.scaleUnit = defaults.scaleUnit;
    c.scalePageLength = defaults.scalePageLength;
    c.scaleRealLength = defaults.scaleRealLength;
    c.fontOn = 0;
    setText(c.labelFont, kDefaultLabelFont);
    c.cmykLegend = 1;
    c.scaleLegend = 0;
    terminateTexts(c);
    return blockBytes(convertedBlock(c));
}

std::vector<uint8_t> ConvertOldCropSet(std::span<const uint8_t> block)
{
    Fixed v[kOldCropSetValues] = {};
    // A short span leaves the remaining values at zero.
    std::memcpy(v, block.data(), std::min(block.size(), kOldCropSetSize));
    CropSet c{};
    c.bleedCropMarks = roundedFlag(v[0]);
    c.bleedGuides = roundedFlag(v[1]);
    c.bleedArrows = roundedFlag(v[2]);
    c.bleedWidth = v[3];
    c.bleedHeight = v[4];
    c.trimCropMarks = roundedFlag(v[5]);
    c.trimGuides = roundedFlag(v[6]);
    c.trimArrows = roundedFlag(v[7]);
    c.trimWidth = v[8];
    c.trimHeight = v[9];
    c.safetyCropMarks = roundedFlag(v[10]);
    c.safetyGuides = roundedFlag(v[11]);
    c.safetyArrows = roundedFlag(v[12]);
    c.safetyWidth = v[13];
    c.safetyHeight = v[14];
    c.verticalCenter = roundedFlag(v[15]);
    c.verticalPosition = v[16];
    c.horizontalCenter = roundedFlag(v[17]);
    c.horizontalPosition = v[18];
    c.markSpacing = v[19];
    c.markThickness = v[20];
    c.markLength = v[21];
    // The old layout held one fold count and one gutter, which now serve both directions.
    c.horizontalFoldCount = c.verticalFoldCount = roundedFlag(v[22]);
    c.horizontalGutter = c.verticalGutter = v[23];
    c.lockGuides = roundedFlag(v[24]);
    // The ten bytes from registrationMarks on must be the slug flags in the order v[25] to v[34]
    // fill them.
    uint8_t* slugFlags = &c.registrationMarks;
    for (int i = 0; i < 10; ++i)
        slugFlags[i] = roundedFlag(v[25 + i]);
    c.addToCurrent = roundedFlag(v[35]);
    // A nonzero v[36] chooses even horizontal folds; otherwise even vertical folds are set.
    if (roundedFlag(v[36]) != 0)
        c.evenHorizontalFolds = 1;
    else
        c.evenVerticalFolds = 1;
    setText(c.bleedColor, kRegistrationColour);
    setText(c.trimColor, kRegistrationColour);
    setText(c.safetyColor, kRegistrationColour);
    // The scale starts at 72 units on the page to 1 real unit.
    c.scalePageLength = 72 * xt::kFixedOne;
    c.scaleRealLength = xt::kFixedOne;
    c.cmykLegend = 1;
    return blockBytes(convertedBlock(c));
}

bool isKnownBlockSize(size_t size)
{
    return size == kCropSetBlockSize || size == kCropSetBlock984Size || size == kOldCropSetSize;
}

std::optional<CropSetBlock> readCropSetBlock(std::span<const uint8_t> bytes)
{
    if (!isKnownBlockSize(bytes.size()))
        return std::nullopt;
    std::vector<uint8_t> converted;
    // Both converters return a full 1,576-byte block, so the memcpy below reads within bounds.
    // `converted` is declared outside the branch so that `bytes` still points at live storage.
    if (bytes.size() == kCropSetBlock984Size) {
        converted = ConvertCropSet984(bytes);
        bytes = converted;
    } else if (bytes.size() == kOldCropSetSize) {
        converted = ConvertOldCropSet(bytes);
        bytes = converted;
    }
    CropSetBlock block{};
    // Current-size blocks are copied as stored; their version field is not checked.
    std::memcpy(&block, bytes.data(), sizeof block);
    terminateTexts(block.cropSet);
    return block;
}

CropSetBlock makeCropSetBlock(const CropSet& cropSet, Stamp stamp)
{
    CropSetBlock block{};
    // The reserved word stays zero from the value-initialised block.
    block.version = kCropSetBlockVersion;
    block.stampTime = stamp.time;
    block.stampTicks = stamp.ticks;
    block.cropSet = cropSet;
    return block;
}

MarkTag makeMarkTag(int16_t kind, Stamp stamp, int32_t box)
{
    MarkTag tag{};
    tag.kind = kind;
    tag.box = box;
    tag.stampTime = stamp.time;
    tag.stampTicks = stamp.ticks;
    return tag;
}

std::optional<MarkTag> readMarkTag(std::span<const uint8_t> bytes)
{
    // Only the exact 28-byte size is accepted; any other size is treated as no tag.
    if (bytes.size() != kMarkTagSize)
        return std::nullopt;
    MarkTag tag{};
    std::memcpy(&tag, bytes.data(), sizeof tag);
    return tag;
}

} // namespace trimora
