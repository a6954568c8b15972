// Any bytes as a stored CropSetBlock or MarkTag: the readers take what fits their sizes, convert the older
// blocks and refuse the rest, never reading past the bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "trimora/settings/crop_blocks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::span<const uint8_t> bytes(data, size);
    if (const auto block = trimora::readCropSetBlock(bytes)) {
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
