// UMyArray: a growable array of fixed-size elements in one relocatable host memory handle, with
// insertion, removal, a quicksort by one comparator, a binary search by another and counted locking.
// TMyArray fixes the element type. Counts and indices are 32-bit.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xtapi/types.h"

namespace trimora {

/// Compares the elements (or a key and an element) at two addresses: below 0, 0 or above 0.
using ElementCompare = int (*)(const void* a, const void* b);

class UMyArray {
public:
    /// A failed Append.
    static constexpr uint32_t kNoIndex = 0xFFFF;

    UMyArray(int32_t elementSize, int32_t growthStep, ElementCompare sort, ElementCompare search, int32_t userValue);
    virtual ~UMyArray();
    UMyArray(const UMyArray&) = delete;
    UMyArray& operator=(const UMyArray&) = delete;

    virtual int32_t Count() const { return m_count; }
    virtual xt::Handle Handle() const { return m_handle; }
    virtual int32_t UserValue() const { return m_userValue; }
    virtual void SetUserValue(int32_t value) { m_userValue = value; }
    virtual void SetSortComparator(ElementCompare compare) { m_sort = compare; }
    virtual void SetSearchComparator(ElementCompare compare) { m_search = compare; }
    /// Gives the array `count` elements; new ones are not cleared. False, with nothing changed, when the
    /// host cannot resize the handle.
    virtual bool SetCount(int32_t count);
    /// Grows by one at `index` (0 to Count()), copying `element` in when given.
    virtual bool InsertAt(const void* element, int32_t index);
    /// The new element's index, or kNoIndex.
    virtual uint32_t Append(const void* element);
    virtual void RemoveAt(int32_t index);
    virtual void Sort();
    /// True and the index when found; false and the place the key would go otherwise.
    virtual bool Search(const void* key, int32_t* index);
    /// The element's address, valid while the handle does not move (lock it while it is kept).
    virtual void* ElementAt(int32_t index) const;
    virtual void NestedLock();
    virtual void NestedUnlock();
    virtual void Lock();
    virtual void LockHigh();
    virtual void RestoreLock();
    /// A new array with the same element size, step, comparators and elements; null when the copy fails.
    virtual UMyArray* Clone() const;

    int32_t elementSize() const { return m_elementSize; }
    int32_t growthStep() const { return m_growthStep; }
    ElementCompare sortComparator() const { return m_sort; }
    ElementCompare searchComparator() const { return m_search; }
    /// Elements allocated: Count() plus the spare ones.
    int32_t capacity() const { return m_count + m_spare; }
    /// False when the host gave no handle at construction: the array then stays empty.
    bool valid() const { return m_handle != nullptr; }

protected:
    /// Gives `made` a copy of this array's handle, count and spare; false when the copy fails.
    bool copyInto(UMyArray& made) const;

private:
    void swapElements(int32_t a, int32_t b, uint8_t* base);
    void quickSort(int32_t low, int32_t high, uint8_t* base);

    int32_t m_count = 0;
    int32_t m_spare = 0;
    int32_t m_elementSize;
    int32_t m_growthStep;
    xt::Handle m_handle = nullptr;
    int32_t m_userValue;
    ElementCompare m_sort;
    ElementCompare m_search;
    uint8_t m_nestedState = 0;
    uint8_t m_lockState = 0;
    int32_t m_lockDepth = 0;
};

template <class Element>
class TMyArray : public UMyArray {
public:
    explicit TMyArray(int32_t growthStep, ElementCompare sort = nullptr, ElementCompare search = nullptr, int32_t userValue = 0)
        : UMyArray(static_cast<int32_t>(sizeof(Element)), growthStep, sort, search, userValue)
    {
    }
    Element& at(int32_t index) const { return *static_cast<Element*>(ElementAt(index)); }
    uint32_t append(const Element& element) { return Append(&element); }
    TMyArray* Clone() const override
    {
        auto* made = new TMyArray(growthStep(), sortComparator(), searchComparator(), UserValue());
        if (!copyInto(*made)) {
            delete made;
            return nullptr;
        }
        return made;
    }
};

} // namespace trimora
