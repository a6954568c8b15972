// UMyArray as Trimora uses it (item lists of 4-byte references, preset lists of 1,560-byte records),
// made and run inside the loaded module over the host's memory handles.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "trimora/tests/trimora_fixture.h"

namespace trimora::testing {
namespace {

// Fixed 8-byte element for the sort and search test; `text` is its only member, so a `Name*`
// points straight at the characters `compareNames` reads.
struct Name {
    char text[8];
};

// Compares both arguments as C strings, so the same function orders two `Name` elements and also
// compares an element with the plain string key that `Search` is given.
int compareNames(const void* a, const void* b)
{
    return std::strcmp(static_cast<const char*>(a), static_cast<const char*>(b));
}

// Compares instead of subtracting, so values far apart, such as INT32_MIN and 1, cannot overflow
// the result; it gives -1, 0 or 1.
int compareInts(const void* a, const void* b)
{
    const int32_t x = *static_cast<const int32_t*>(a);
    const int32_t y = *static_cast<const int32_t*>(b);
    return x < y ? -1 : x > y ? 1 : 0;
}

class MyArrayTest : public TrimoraTest {
protected:
    // Builds the array inside the module through the probe, so its calls run over the host's
    // handles; the unique_ptr does the deletion that the probe leaves to the caller.
    std::unique_ptr<UMyArray> make(int32_t size, int32_t step, ElementCompare sort = nullptr, ElementCompare search = nullptr)
    {
        return std::unique_ptr<UMyArray>(m_probe->newArray(size, step, sort, search));
    }

    // Reads every element as an int32_t, so it fits only arrays made with an element size of 4.
    static std::vector<int32_t> ints(const UMyArray& array)
    {
        std::vector<int32_t> values;
        for (int32_t i = 0; i < array.Count(); ++i)
            values.push_back(*static_cast<const int32_t*>(array.ElementAt(i)));
        return values;
    }
};

// The step is raised until one step holds at least 32 bytes: 4-byte elements go from step 5 to 8
// (8×4=32), and 16-byte ones from 0 to 2 (2×16=32). 1560-byte ones keep 5, since 5×1560 is already
// larger.
TEST_F(MyArrayTest, TheStepGrowsToHold32BytesAndTheBlockGrowsAndShrinksByWholeSteps)
{
    auto items = make(4, 5);
    auto presets = make(1560, 5);
    EXPECT_EQ(items->growthStep(), 8);
    EXPECT_EQ(presets->growthStep(), 5);
    EXPECT_EQ(make(16, 0)->growthStep(), 2);

    const int32_t first = 11;
    EXPECT_EQ(items->Append(&first), 0u);
    EXPECT_EQ(items->capacity(), 8);
    // The first append gives the empty block room for one whole step, through a resize.
    EXPECT_EQ(m_host->faults().callCount("SetHandleSize") > 0, true);
    std::vector<uint8_t> blank(1560, 0);
    EXPECT_EQ(presets->Append(blank.data()), 0u);
    EXPECT_EQ(presets->capacity(), 5);
    // Six elements need two steps of 5, so the capacity becomes 10 and not 6.
    ASSERT_TRUE(presets->SetCount(6));
    EXPECT_EQ(presets->capacity(), 10);
    // A count of zero shrinks the block to no steps at all.
    ASSERT_TRUE(presets->SetCount(0));
    EXPECT_EQ(presets->capacity(), 0);
    EXPECT_EQ(presets->Count(), 0);
}

// InsertAt accepts an index up to the count and shifts the later elements up; RemoveAt shifts them
// down. Indexes past the end are refused or ignored.
TEST_F(MyArrayTest, InsertAndRemoveMoveTheElementsAfterThem)
{
    auto array = make(4, 5);
    for (int32_t v : {1, 2, 4})
        array->Append(&v);
    const int32_t three = 3;
    ASSERT_TRUE(array->InsertAt(&three, 2));
    EXPECT_EQ(ints(*array), (std::vector<int32_t>{1, 2, 3, 4}));
    array->RemoveAt(0);
    EXPECT_EQ(ints(*array), (std::vector<int32_t>{2, 3, 4}));
    array->RemoveAt(7);  // past the end: nothing
    EXPECT_EQ(ints(*array), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_FALSE(array->InsertAt(&three, 5));  // past the end: refused
    EXPECT_EQ(array->Count(), 3);
}

// A failed resize must leave count and capacity untouched and return kNoIndex; the next append
// after the fault is cleared still lands at index 1.
TEST_F(MyArrayTest, AnAppendTheHostCannotMakeRoomForLeavesTheArrayAsItWas)
{
    // 40-byte elements keep a step of 1: every append resizes the block.
    auto array = make(40, 1);
    std::vector<uint8_t> element(40, 7);
    array->Append(element.data());
    // Only the next SetHandleSize call fails, which is the one the second append makes.
    m_host->faults().failNth("SetHandleSize", 1);
    EXPECT_EQ(array->Append(element.data()), UMyArray::kNoIndex);
    EXPECT_EQ(array->Count(), 1);
    EXPECT_EQ(array->capacity(), 1);
    m_host->faults().clear();
    EXPECT_EQ(array->Append(element.data()), 1u);
    // With a step of 2 the second element has room already: no resize to fail.
    auto roomy = make(40, 2);
    roomy->Append(element.data());
    // The resize count is taken after the first append, so any resize by the second append would
    // show as a difference.
    const int32_t resizes = m_host->faults().callCount("SetHandleSize");
    EXPECT_EQ(roomy->Append(element.data()), 1u);
    EXPECT_EQ(m_host->faults().callCount("SetHandleSize"), resizes);
}

// On an empty array Search reports index 0. After sorting, "grape" falls between fig (3) and kiwi
// (4), giving 4, and "zucchini" falls after all seven, giving 7, the count.
TEST_F(MyArrayTest, SortAndSearchFindEachElementOrWhereItWouldGo)
{
    auto array = make(sizeof(Name), 5, &compareNames, &compareNames);
    int32_t index = -1;
    EXPECT_FALSE(array->Search("any", &index));
    EXPECT_EQ(index, 0);
    for (const char* name : {"pear", "apple", "fig", "kiwi", "date", "apple", "lime"}) {
        Name n{};
        // Copies at most 7 bytes; `n{}` zeroed the array, so the eighth byte stays the terminator.
        std::strncpy(n.text, name, sizeof n.text - 1);
        array->Append(&n);
    }
    array->Sort();
    std::vector<std::string> sorted;
    for (int32_t i = 0; i < array->Count(); ++i)
        sorted.push_back(static_cast<const Name*>(array->ElementAt(i))->text);
    EXPECT_EQ(sorted, (std::vector<std::string>{"apple", "apple", "date", "fig", "kiwi", "lime", "pear"}));
    ASSERT_TRUE(array->Search("kiwi", &index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(array->Search("grape", &index));
    EXPECT_EQ(index, 4);
    EXPECT_FALSE(array->Search("zucchini", &index));
    EXPECT_EQ(index, 7);
}

TEST_F(MyArrayTest, SortingLongRunsOfEqualAndOrderedValuesStaysSorted)
{
    auto array = make(4, 5, &compareInts, &compareInts);
    std::vector<int32_t> expected;
    for (int32_t i = 0; i < 300; ++i) {
        // (i×37)%11 gives only the values 0–10, each about 27 times over the 300 elements, in a
        // shuffled order.
        const int32_t v = (i * 37) % 11;  // many equal values, out of order
        array->Append(&v);
        expected.push_back(v);
    }
    array->Sort();
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ints(*array), expected);
    array->Sort();  // already sorted
    EXPECT_EQ(ints(*array), expected);
}

// Sorting the clone and appending to the original must each leave the other unchanged; a failed
// CopyHandle makes Clone return nullptr.
TEST_F(MyArrayTest, ACloneIsIndependentOfItsOriginal)
{
    auto array = make(4, 5, &compareInts, &compareInts);
    for (int32_t v : {3, 1, 2})
        array->Append(&v);
    std::unique_ptr<UMyArray> copy(array->Clone());
    ASSERT_TRUE(copy);
    const int32_t nine = 9;
    array->Append(&nine);
    copy->Sort();
    EXPECT_EQ(ints(*array), (std::vector<int32_t>{3, 1, 2, 9}));
    EXPECT_EQ(ints(*copy), (std::vector<int32_t>{1, 2, 3}));
    m_host->faults().failNth("CopyHandle", 1);
    EXPECT_EQ(array->Clone(), nullptr);
}

// Two locks and one unlock leave the block locked. SetCount(40) still succeeds at capacity 40 (5
// steps of 8). An extra unlock is ignored, so a later SetCount(80) also succeeds.
TEST_F(MyArrayTest, NestedLocksLockOnceAndUnlockAtTheOutermost)
{
    auto array = make(4, 5);
    const int32_t v = 1;
    array->Append(&v);
    array->NestedLock();
    array->NestedLock();
    array->NestedUnlock();
    // Still locked: the host cannot grow a locked block, so SetCount unlocks it for the resize and
    // locks it again.
    ASSERT_TRUE(array->SetCount(40));
    array->NestedUnlock();
    array->NestedUnlock();  // one too many: ignored
    ASSERT_TRUE(array->SetCount(80));
}

} // namespace
} // namespace trimora::testing
