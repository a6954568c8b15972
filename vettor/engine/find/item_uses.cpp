// The item search's tests on the host's item record and on the "XQBK" block.
#include "vettor/engine/find/item_uses.h"

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/memory.h"
#include "xtapi/types.h"

namespace vettor {
namespace {

/// Byte 4, bit 0: the background does not count.
constexpr size_t kUseFlags = 4;
constexpr uint8_t kBackgroundOff = 0x01;
/// Bits of byte 46 (the frame's style) that turn the frame's two colours off.
constexpr uint8_t kFrameColourOff = 0x01;
constexpr uint8_t kSecondFrameColourOff = 0x02;
/// The frame's second colour and its shade, bytes the host keeps as they are given.
constexpr size_t kSecondFrameShade = 74;
constexpr size_t kSecondFrameColour = 82;

/// The block another plug-in keeps with items (the bytes "XQBK" in memory): a colour at 0x1A, in use when
/// the 32-bit word at 0x12 is not 0.
constexpr xt::FourLetterCode kColourBlock = 0x4B425158;
constexpr size_t kBlockInUse = 0x12;
constexpr size_t kBlockColour = 0x1A;
constexpr size_t kBlockSizeNeeded = kBlockColour + sizeof(int16_t);

} // namespace

bool isSkippedKind(uint8_t kind, uint8_t shape)
{
    return kind == static_cast<uint8_t>(xt::BoxKind::Unscaled) || kind == static_cast<uint8_t>(xt::BoxKind::Group)
        || xt::shape::isLine(shape);
}

bool recordUsesColour(const xt::BoxRecord& record, int16_t colour)
{
    const uint8_t useFlags = xt::readAt<uint8_t>(&record, kUseFlags);
    const bool background = record.backgroundColour == colour && record.backgroundShade != 0 && (useFlags & kBackgroundOff) == 0;
    const bool framed = record.weight != 0;
    const bool frame = framed && record.frameColour == colour && record.frameShade != 0 && (record.style & kFrameColourOff) == 0;
    const bool secondFrame = framed && xt::readAt<int16_t>(&record, kSecondFrameColour) == colour
        && xt::readAt<int32_t>(&record, kSecondFrameShade) != 0 && (record.style & kSecondFrameColourOff) == 0;
    return background || frame || secondFrame;
}

bool blockUsesColour(int32_t item, int16_t colour)
{
    const int32_t holder = xt::calls::GetBoxXtDataRef(item);
    if (holder <= 0)
        return false;
    xt::Handle block = nullptr;
    if (xt::calls::GetXtDataBlock(holder, kColourBlock, &block) != 0 || !block)
        return false;
    const int32_t size = xt::calls::GetHandleSize(block);
    const bool uses = *block && size > 0 && blockBytesUseColour(*block, static_cast<size_t>(size), colour);
    xt::calls::DisposeHandle(block);
    return uses;
}

bool blockBytesUseColour(const void* bytes, size_t size, int16_t colour)
{
    if (!bytes || size < kBlockSizeNeeded)
        return false;
    return xt::readAt<int32_t>(bytes, kBlockInUse) != 0 && xt::readAt<int16_t>(bytes, kBlockColour) == colour;
}

bool itemUsesColour(const xt::BoxRecord& record, int32_t item, int16_t colour)
{
    return recordUsesColour(record, colour) || blockUsesColour(item, colour);
}

} // namespace vettor
