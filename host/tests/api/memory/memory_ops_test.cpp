// Memory operations and fixed-point arithmetic, called through the host's toolbox table.
#include <cstring>
#include <limits>

#include "host/tests/host_fixture.h"
#include "win32/standin.h"
#include "xtapi/ops/memory.h"

namespace host_tests {
namespace {

using namespace xt::op;

class MemoryOpsTest : public HostTest {};

// A 12-byte handle grown by 262 bytes to 274 is expected to move to a new block and keep its first
// 12 bytes; once locked, the same grow is refused instead.
TEST_F(MemoryOpsTest, HandlesGrowByMovingUnlessLocked)
{
    xt::Handle handle = hostOp<NewHandle>()(12);
    ASSERT_NE(handle, nullptr);
    std::memcpy(*handle, "header bytes", 12);
    // The old master pointer is kept so the test can tell whether the resize moved the block or
    // grew it in place.
    char* before = *handle;
    hostOp<SetHandleSize>()(handle, 12 + 262);
    EXPECT_EQ(hostOp<GetMemoryError>()(), 0);
    // Any pointer taken from *handle before SetHandleSize is stale after this move, so callers
    // must read *handle again after each resize.
    EXPECT_NE(*handle, before);
    EXPECT_EQ(std::memcmp(*handle, "header bytes", 12), 0);
    EXPECT_EQ(hostOp<GetHandleSize>()(handle), 274);

    // The state is saved before locking so that SetHandleState can undo the lock; the last resize
    // to 1000 succeeds only because of that restore.
    const uint8_t state = hostOp<GetHandleState>()(handle);
    hostOp<LockHandle>()(handle);
    before = *handle;
    hostOp<SetHandleSize>()(handle, 1000);
    // A locked handle may not move, so a grow that needs a new block fails with kMemoryFull, and
    // *handle still points where it did.
    EXPECT_EQ(hostOp<GetMemoryError>()(), win32::kMemoryFull);
    EXPECT_EQ(*handle, before);
    hostOp<SetHandleState>()(handle, state);
    hostOp<SetHandleSize>()(handle, 1000);
    EXPECT_EQ(hostOp<GetMemoryError>()(), 0) << "the restored state is unlocked again";
    hostOp<DisposeHandle>()(handle);
}

// CopyHandle takes the address of the caller's handle and overwrites it with a new handle holding
// the same bytes; the original stays valid, so both must be disposed.
TEST_F(MemoryOpsTest, CopyHandleReplacesTheCallersHandle)
{
    xt::Handle original = hostOp<NewHandle>()(3);
    std::memcpy(*original, "abc", 3);
    xt::Handle handle = original;
    EXPECT_EQ(hostOp<CopyHandle>()(&handle), 0);
    EXPECT_NE(handle, original);
    EXPECT_EQ(std::memcmp(*handle, "abc", 3), 0);
    hostOp<DisposeHandle>()(handle);
    hostOp<DisposeHandle>()(original);
}

TEST_F(MemoryOpsTest, InjectedFailuresLookLikeAFullMemory)
{
    // failNth arms the fault plan to fail the second SetHandleSize call counted from here, so the
    // first grow from 4 to 8 bytes succeeds.
    host().faults().failNth("SetHandleSize", 2);
    xt::Handle handle = hostOp<NewHandle>()(4);
    hostOp<SetHandleSize>()(handle, 8);
    EXPECT_EQ(hostOp<GetMemoryError>()(), 0);
    hostOp<SetHandleSize>()(handle, 16);
    EXPECT_EQ(hostOp<GetMemoryError>()(), win32::kMemoryFull) << "the second call from the plan fails";
    // The failed grow to 16 leaves the size that the earlier successful call set.
    EXPECT_EQ(hostOp<GetHandleSize>()(handle), 8);
    hostOp<SetHandleSize>()(handle, 16);
    EXPECT_EQ(hostOp<GetMemoryError>()(), 0) << "only the planned call fails";
    // The failed call is counted too: three calls were made and one failed.
    EXPECT_EQ(host().faults().callCount("SetHandleSize"), 3);

    // With an index of 1, the very next NewHandle fails, returning null and setting the same
    // memory error that a real shortage would.
    host().faults().failNth("NewHandle", 1);
    EXPECT_EQ(hostOp<NewHandle>()(4), nullptr);
    EXPECT_EQ(hostOp<GetMemoryError>()(), win32::kMemoryFull);
    xt::Handle copy = handle;
    host().faults().failNth("CopyHandle", 1);
    EXPECT_NE(hostOp<CopyHandle>()(&copy), 0);
    // Because the copy failed and copy still aliases handle, only one dispose is needed.
    EXPECT_EQ(copy, handle) << "a failed copy leaves the caller's handle";
    hostOp<DisposeHandle>()(handle);
}

TEST_F(MemoryOpsTest, PointersAreScratchBlocks)
{
    char* block = hostOp<NewPointer>()(1528);
    ASSERT_NE(block, nullptr);
    // Writing index 1527 of a 1528-byte block checks that the whole requested length is usable.
    block[1527] = 'x';
    hostOp<DisposePointer>()(block);
    EXPECT_EQ(hostOp<GetMemoryError>()(), 0);
    host().faults().failNth("NewPointer", 1);
    EXPECT_EQ(hostOp<NewPointer>()(8), nullptr);
}

TEST_F(MemoryOpsTest, FixedArithmetic)
{
    // Fixed is 16.16: since 1/65536 is the smallest step, one is 0x10000, so the cases are written
    // in multiples of one.
    constexpr xt::Fixed one = xt::kFixedOne;
    constexpr xt::Fixed max = std::numeric_limits<xt::Fixed>::max();
    constexpr xt::Fixed min = std::numeric_limits<xt::Fixed>::min();
    struct Case {
        xt::Fixed a;
        xt::Fixed b;
        xt::Fixed product;
        xt::Fixed quotient;
    };
    // Worked: 2/3 is 43690.67/65536, which rounds to 43691 = 0xAAAB. Also 0x4000 times 0x4000 is
    // 0x10000000 whole units, far past max, so the product clamps, and the negative case clamps to
    // min. Division by zero returns max or min by the sign of the dividend, and 0/0 gives max.
    const Case cases[] = {
        {2 * one, 3 * one, 6 * one, 0xAAAB},         // 2/3 rounds up in its last bit
        {36 * one, one / 2, 18 * one, 72 * one},
        {-3 * one, one / 4, -3 * one / 4, -12 * one},
        {1, 1, 0, one},                              // 1/65536 squared rounds to 0
        {0x4000 * one, 0x4000 * one, max, one},      // the product saturates
        {-0x4000 * one, 0x4000 * one, min, -one},
        {5 * one, 0, 0, max},                        // division by zero saturates instead of trapping
        {-5 * one, 0, 0, min},
        {0, 0, 0, max},
    };
    for (const auto& c : cases) {
        // The streamed operands name the failing case, since the table has no labels.
        EXPECT_EQ(hostOp<FixedMultiply>()(c.a, c.b), c.product) << c.a << " * " << c.b;
        EXPECT_EQ(hostOp<FixedDivide>()(c.a, c.b), c.quotient) << c.a << " / " << c.b;
    }
}

} // namespace
} // namespace host_tests
