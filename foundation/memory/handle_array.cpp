// HandleArray creation, resizing, insertion and deletion over host memory handles.
#include "foundation/memory/handle_array.h"

#include <cstring>
#include <limits>
#include <vector>

#include "foundation/binding/calls/memory.h"
#include "foundation/memory/handle_array_block.h"

namespace foundation {

namespace detail {

// Copies the header out byte by byte, so the block's start needs no particular alignment. The
// caller has already checked the block with usable.
HandleArrayHeader readHeader(xt::Handle array)
{
    HandleArrayHeader header{};
    std::memcpy(&header, *array, sizeof header);
    return header;
}

void writeHeader(xt::Handle array, const HandleArrayHeader& header)
{
    std::memcpy(*array, &header, sizeof header);
}

// Element slots start after the fixed header and the extra header bytes set when the array was
// made.
char* elements(xt::Handle array, const HandleArrayHeader& header)
{
    return *array + kHandleArrayHeaderSize + header.extraHeader;
}

// A handle whose master pointer is null has no block to read, and every entry point checks this
// first.
bool usable(xt::Handle array)
{
    return array && *array;
}

} // namespace detail

namespace {

using detail::elements;
using detail::readHeader;
using detail::usable;
using detail::writeHeader;

// Rounds count up to whole growth steps: count 5 with step 4 gives 8, count 4 gives 4, and count 0
// gives no slots at all.
uint32_t capacityFor(uint32_t count, uint32_t step)
{
    return count == 0 ? 0 : step * ((count - 1) / step + 1);
}

/// Resizes with the block unlocked, then puts its lock state back; false on a memory error.
bool resizeBlock(xt::Handle array, const HandleArrayHeader& header, uint32_t capacity)
{
    // Sized in 64 bits. For example, 65,535 slots of 40,000 bytes pass the 32-bit size the host
    // takes, and such a size is refused.
    const int64_t bytes = int64_t{kHandleArrayHeaderSize} + header.extraHeader + int64_t{capacity} * header.elementSize;
    if (bytes > std::numeric_limits<int32_t>::max())
        return false;
    const uint8_t state = xt::calls::GetHandleState(array);
    // Unlocked so the host may move the block to grow it. The memory error is read first, then the
    // earlier lock state is restored whatever the outcome.
    xt::calls::UnlockHandle(array);
    xt::calls::SetHandleSize(array, static_cast<int32_t>(bytes));
    const int16_t error = xt::calls::GetMemoryError();
    xt::calls::SetHandleState(array, state);
    return error == 0;
}

} // namespace

xt::Handle HandleArrayNew(uint16_t elementSize, int16_t initialSize, uint16_t growthStep)
{
    // The block must at least hold the header. Bytes beyond it become the extra header, and the
    // array starts with no slots.
    if (elementSize == 0 || initialSize < kHandleArrayHeaderSize)
        return nullptr;
    xt::Handle array = xt::calls::NewHandle(initialSize);
    if (!usable(array))
        return nullptr;
    HandleArrayHeader header = readHeader(array); // the reserved word stays as allocated
    header.count = 0;
    header.spare = 0;
    header.elementSize = elementSize;
    header.extraHeader = static_cast<uint16_t>(initialSize - kHandleArrayHeaderSize);
    header.growthStep = growthStep == 0 ? 1 : growthStep;
    // Small elements grow by at least 32 bytes at a time.
    if (32 / elementSize > header.growthStep)
        header.growthStep = static_cast<uint16_t>(32 / elementSize);
    writeHeader(array, header);
    return array;
}

xt::Handle HandleArrayCopy(xt::Handle array)
{
    if (!usable(array))
        return nullptr;
    xt::Handle copy = array;
    // CopyHandle replaces the handle it is given with the copy, so an unchanged handle is taken as
    // no copy.
    if (xt::calls::CopyHandle(&copy) != 0 || copy == array || !usable(copy))
        return nullptr;
    return copy;
}

int32_t HandleArraySetCount(xt::Handle array, uint16_t count)
{
    if (!usable(array))
        return 0;
    HandleArrayHeader header = readHeader(array);
    if (header.growthStep == 0)
        header.growthStep = 1;
    const uint32_t capacity = capacityFor(count, header.growthStep);
    // The block is resized only when the slot total changes. With step 4, going from 5 to 6 keeps
    // 8 slots and just moves one from spare to count.
    if (capacity != uint32_t{header.count} + header.spare && !resizeBlock(array, header, capacity))
        return 0;
    header.count = count;
    header.spare = static_cast<uint16_t>(capacity - count);
    writeHeader(array, header);
    return 1;
}

int32_t HandleArrayInsert(xt::Handle array, const void* element, uint16_t index)
{
    if (!usable(array))
        return 0;
    const HandleArrayHeader before = readHeader(array);
    if (before.count == kHandleArrayMaxCount || index > before.count)
        return 0;
    // The element may lie inside the block, which the resize can move.
    std::vector<char> copy;
    if (element)
        copy.assign(static_cast<const char*>(element), static_cast<const char*>(element) + before.elementSize);
    if (!HandleArraySetCount(array, static_cast<uint16_t>(before.count + 1)))
        return 0;
    const HandleArrayHeader header = readHeader(array);
    char* base = elements(array, header);
    const size_t size = header.elementSize;
    // Shifts the tail up one slot into the new room; inserting at the end moves nothing. A null
    // element leaves the new slot's bytes unwritten.
    if (index < before.count)
        std::memmove(base + (size_t{index} + 1) * size, base + size_t{index} * size, (before.count - size_t{index}) * size);
    if (element)
        std::memcpy(base + size_t{index} * size, copy.data(), size);
    return 1;
}

uint16_t HandleArrayAppend(xt::Handle array, const void* element)
{
    // The count before the insert is the new element's index.
    const uint16_t index = HandleArrayCount(array);
    if (!HandleArrayInsert(array, element, index))
        return kHandleArrayNoIndex;
    return index;
}

int32_t HandleArrayDelete(xt::Handle array, uint16_t index)
{
    if (!usable(array))
        return 0;
    HandleArrayHeader header = readHeader(array);
    if (index >= header.count)
        return 0;
    char* base = elements(array, header);
    const size_t size = header.elementSize;
    // The tail moves down over the removed slot before the block shrinks, so no element is lost in
    // the resize.
    std::memmove(base + size_t{index} * size, base + (size_t{index} + 1) * size, (header.count - size_t{index} - 1) * size);
    const uint16_t count = static_cast<uint16_t>(header.count - 1);
    if (HandleArraySetCount(array, count))
        return 1;
    // Shrinking may not fail the delete: keep the larger block and count its extra slots as spare.
    const uint32_t capacity = uint32_t{header.count} + header.spare;
    header.count = count;
    header.spare = static_cast<uint16_t>(capacity - count);
    writeHeader(array, header);
    return 1;
}

uint16_t HandleArrayCount(xt::Handle array)
{
    return usable(array) ? readHeader(array).count : 0;
}

void* HandleArrayElement(xt::Handle array, uint16_t index)
{
    if (!usable(array))
        return nullptr;
    const HandleArrayHeader header = readHeader(array);
    if (index >= header.count)
        return nullptr;
    return elements(array, header) + size_t{index} * header.elementSize;
}

HandleArrayHeader HandleArrayHeaderOf(xt::Handle array)
{
    // An unusable handle gives a value-initialised header, so its count reads 0.
    return usable(array) ? readHeader(array) : HandleArrayHeader{};
}

} // namespace foundation
