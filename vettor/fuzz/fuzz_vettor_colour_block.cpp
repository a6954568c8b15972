// The "XQBK" block test on any bytes a document may hold for an item: the first two bytes are the colour
// looked for, the rest the block. It reads only within the block, and names the colour only when the block
// is long enough to hold both fields and they say so.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "vettor/engine/find/item_uses.h"

namespace {

constexpr size_t kInUseAt = 0x12;
constexpr size_t kColourAt = 0x1A;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < sizeof(int16_t))
        return 0;
    int16_t colour = 0;
    std::memcpy(&colour, data, sizeof colour);
    const uint8_t* block = data + sizeof colour;
    const size_t blockSize = size - sizeof colour;
    if (!vettor::blockBytesUseColour(block, blockSize, colour))
        return 0;
    if (blockSize < kColourAt + sizeof(int16_t))
        std::abort();
    int32_t inUse = 0;
    int16_t named = 0;
    std::memcpy(&inUse, block + kInUseAt, sizeof inUse);
    std::memcpy(&named, block + kColourAt, sizeof named);
    if (inUse == 0 || named != colour)
        std::abort();
    return 0;
}
