// Any bytes as a stored CropSetBlock or MarkTag: the readers take the layouts Trimora knows, convert the
// older blocks and refuse every other size, never reading past the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "trimora/settings/crop_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (const auto block = trimora::readCropSetBlock(bytes)) {
        // A block of a size no layout has is never read as settings.
        if (!trimora::isKnownBlockSize(size))
            __builtin_trap();
        // Every text field of a block read ends within its field.
        if (trimora::textOf(block->cropSet.labelFont).size() >= trimora::kColourNameSize)
            __builtin_trap();
        if (block->version != trimora::kCropSetBlockVersion && size != trimora::kCropSetBlockSize)
            __builtin_trap();
    }
    if (const auto tag = trimora::readMarkTag(bytes)) {
        if (size != trimora::kMarkTagSize)
            __builtin_trap();
    }
    return 0;
}
