// UMyArray over a host memory handle.
#include "trimora/memory/my_array.h"

#include <algorithm>
#include <cstring>

#include "foundation/binding/calls/memory.h"

namespace trimora {
namespace {

using namespace xt::calls;

// Growth never takes fewer than 32 bytes at a time.
constexpr int32_t kMinimumStepBytes = 32;
constexpr size_t kSwapChunk = 256;

int32_t effectiveStep(int32_t elementSize, int32_t given)
{
    // For 4-byte elements, a step of 0 becomes 1 and then max(1, 32 / 4) = 8 elements. For
    // 100-byte elements, 32 / 100 is 0, so the given step stands. The result is always at least 1.
    int32_t step = given == 0 ? 1 : given;
    if (elementSize > 0)
        step = std::max(step, kMinimumStepBytes / elementSize);
    return std::max(step, 1);
}

} // namespace

UMyArray::UMyArray(int32_t elementSize, int32_t growthStep, ElementCompare sort, ElementCompare search, int32_t userValue)
    : m_elementSize(std::max(elementSize, 1)), m_growthStep(effectiveStep(elementSize, growthStep)),
      m_userValue(userValue), m_sort(sort), m_search(search)
{
    // The array starts with an empty block. If the handle is null, SetCount and copying refuse.
    m_handle = NewHandle(0);
}

UMyArray::~UMyArray()
{
    if (m_handle)
        DisposeHandle(m_handle);
}

bool UMyArray::SetCount(int32_t count)
{
    if (!m_handle || count < 0)
        return false;
    // Capacity is rounded up to a whole number of steps: with a step of 8, a count of 9 asks for
    // 16 elements, and a count of 0 asks for none. Counts that do not cross a step boundary leave
    // host memory untouched.
    const int32_t wanted = count == 0 ? 0 : m_growthStep * ((count - 1) / m_growthStep + 1);
    if (wanted != capacity()) {
        // The host cannot grow a locked block, so the block is resized unlocked and its state put back.
        const uint8_t state = GetHandleState(m_handle);
        UnlockHandle(m_handle);
        SetHandleSize(m_handle, wanted * m_elementSize);
        // The resize counts as done only if the host reports no error and the block really has the
        // new size.
        const bool resized = GetMemoryError() == 0 && GetHandleSize(m_handle) == wanted * m_elementSize;
        SetHandleState(m_handle, state);
        if (!resized)
            return false;
    }
    // m_spare is the unused capacity left past the last element.
    m_spare = wanted - count;
    m_count = count;
    return true;
}

bool UMyArray::InsertAt(const void* element, int32_t index)
{
    if (index < 0 || index > m_count || !SetCount(m_count + 1))
        return false;
    // The base pointer is read after SetCount, since the resize may have moved the block.
    auto* base = reinterpret_cast<uint8_t*>(*m_handle);
    const size_t size = static_cast<size_t>(m_elementSize);
    // m_count already includes the new slot, so the tail moved is m_count - 1 - index elements.
    // With 3 elements and an insert at 1, elements 1 and 2 move to 2 and 3.
    std::memmove(base + (index + 1) * size, base + index * size, (m_count - 1 - index) * size);
    // With a null element, the slot keeps the bytes of the element that moved up out of it.
    if (element)
        std::memcpy(base + index * size, element, size);
    return true;
}

uint32_t UMyArray::Append(const void* element)
{
    const int32_t index = m_count;
    // On failure the result is kNoIndex and the array is unchanged.
    return InsertAt(element, index) ? static_cast<uint32_t>(index) : kNoIndex;
}

void UMyArray::RemoveAt(int32_t index)
{
    if (index < 0 || index >= m_count)
        return;
    auto* base = reinterpret_cast<uint8_t*>(*m_handle);
    const size_t size = static_cast<size_t>(m_elementSize);
    // The tail is shifted down before the shrink, so the last element is moved before its bytes
    // are cut off.
    std::memmove(base + index * size, base + (index + 1) * size, (m_count - 1 - index) * size);
    if (!SetCount(m_count - 1)) {
        // A shrink the host refused keeps the block: the element is gone all the same.
        --m_count;
        ++m_spare;
    }
}

void UMyArray::swapElements(int32_t a, int32_t b, uint8_t* base)
{
    if (a == b)
        return;
    uint8_t* first = base + static_cast<size_t>(a) * m_elementSize;
    uint8_t* second = base + static_cast<size_t>(b) * m_elementSize;
    // Elements are swapped through a 256-byte buffer, chunk by chunk, so elements of any size swap
    // without allocation.
    uint8_t buffer[kSwapChunk];
    for (size_t done = 0; done < static_cast<size_t>(m_elementSize); done += kSwapChunk) {
        const size_t piece = std::min(kSwapChunk, static_cast<size_t>(m_elementSize) - done);
        std::memcpy(buffer, first + done, piece);
        std::memcpy(first + done, second + done, piece);
        std::memcpy(second + done, buffer, piece);
    }
}

/// Sorts [low, high): the middle element is the pivot, moved to the front first, so that a list already
/// in order (as the presets are) splits in halves rather than one element at a time; the smaller part is
/// sorted by recursion and the larger by the loop, so the depth stays logarithmic.
void UMyArray::quickSort(int32_t low, int32_t high, uint8_t* base)
{
    const size_t size = static_cast<size_t>(m_elementSize);
    while (high - low > 1) {
        swapElements(low, low + (high - low) / 2, base);
        int32_t up = low + 1;
        int32_t down = high - 1;
        for (;;) {
            // Elements equal to the pivot stop both scans and are swapped, so a run of equal keys
            // still splits near its middle.
            while (up <= down && m_sort(base + up * size, base + low * size) < 0)
                ++up;
            while (up <= down && m_sort(base + down * size, base + low * size) > 0)
                --down;
            if (up >= down)
                break;
            swapElements(up++, down--, base);
        }
        // The pivot, held at low, moves to down, which is its final place; both sides exclude it.
        swapElements(low, down, base);
        if (down - low < high - down - 1) {
            quickSort(low, down, base);
            low = down + 1;
        } else {
            quickSort(down + 1, high, base);
            high = down;
        }
    }
}

void UMyArray::Sort()
{
    if (!m_sort || m_count < 2)
        return;
    // The block is locked so that base stays valid across every comparison.
    Lock();
    quickSort(0, m_count, reinterpret_cast<uint8_t*>(*m_handle));
    RestoreLock();
}

bool UMyArray::Search(const void* key, int32_t* index)
{
    int32_t low = 0;
    int32_t high = m_count;
    if (m_search && m_count > 0) {
        Lock();
        const auto* base = reinterpret_cast<const uint8_t*>(*m_handle);
        while (low < high) {
            // Take [10, 20, 30] and the key 25: mid is 1 (20), so low becomes 2; mid is then 2
            // (30), so high becomes 2. The search fails with index 2, where 25 would be inserted.
            const int32_t mid = (low + high - 1) / 2;
            const int order = m_search(key, base + static_cast<size_t>(mid) * m_elementSize);
            if (order == 0) {
                RestoreLock();
                if (index)
                    *index = mid;
                return true;
            }
            if (order < 0)
                high = mid;
            else
                low = mid + 1;
        }
        RestoreLock();
    }
    // On a miss, *index is the insertion point; it is 0 when there is no search function or no
    // elements.
    if (index)
        *index = low;
    return false;
}

void* UMyArray::ElementAt(int32_t index) const
{
    // The pointer is valid only until the next resize, which may move the block. The index is not
    // checked.
    return reinterpret_cast<uint8_t*>(*m_handle) + static_cast<size_t>(index) * m_elementSize;
}

void UMyArray::NestedLock()
{
    // Only the outermost NestedLock saves the handle's state and locks it; NestedUnlock puts that
    // state back once the depth returns to 0.
    if (++m_lockDepth == 1 && m_handle) {
        m_nestedState = GetHandleState(m_handle);
        LockHandle(m_handle);
    }
}

void UMyArray::NestedUnlock()
{
    // Unlocks beyond the locks taken are ignored.
    if (m_lockDepth == 0)
        return;
    if (--m_lockDepth == 0 && m_handle)
        SetHandleState(m_handle, m_nestedState);
}

void UMyArray::Lock()
{
    if (!m_handle)
        return;
    // Lock does not nest: a second Lock overwrites the saved state that RestoreLock puts back.
    m_lockState = GetHandleState(m_handle);
    LockHandle(m_handle);
}

void UMyArray::LockHigh()
{
    Lock();
}

void UMyArray::RestoreLock()
{
    if (m_handle)
        SetHandleState(m_handle, m_lockState);
}

UMyArray* UMyArray::Clone() const
{
    // The caller owns the clone; the result is null when the copy fails.
    auto* made = new UMyArray(m_elementSize, m_growthStep, m_sort, m_search, m_userValue);
    if (!copyInto(*made)) {
        delete made;
        return nullptr;
    }
    return made;
}

bool UMyArray::copyInto(UMyArray& made) const
{
    if (!m_handle)
        return false;
    xt::Handle copy = m_handle;
    // CopyHandle replaces copy with the new block; getting the same handle back, or a null one,
    // counts as failure, and made is left as it was.
    if (CopyHandle(&copy) != 0 || copy == m_handle || !copy)
        return false;
    // The target's old block is released only after the copy has succeeded.
    if (made.m_handle)
        DisposeHandle(made.m_handle);
    made.m_handle = copy;
    made.m_growthStep = m_growthStep;
    made.m_count = m_count;
    made.m_spare = m_spare;
    return true;
}

} // namespace trimora
