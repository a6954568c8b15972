// XtData blocks through the host's operations: each holder level, the "VRN1" marker, copies in and out.
#include <cstring>
#include <string>

#include "host/tests/item_fixture.h"
#include "win32/standin.h"
#include "xtapi/ops/commands.h"
#include "xtapi/ops/data_blocks.h"
#include "xtapi/ops/memory.h"
#include "xtapi/ops/pages.h"

namespace host_tests {
namespace {

using namespace xt::op;
using host::model::testdoc::rect;

// Every test here stores its blocks under this one id, so two writes to the same holder always
// meet the same block.
constexpr xt::FourLetterCode kMarker = 0x314E5256; // "VRN1"

// Each test gets a fresh text box on the fixture's layout. Holders are always asked for through
// the host operations, and the data model is read only to check a result.
class DataBlockOpsTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        // Only the box's ref is kept, because the holders of levels 0 and 1 are looked up from it.
        m_box = host::model::testdoc::addTextBox(layout(), 0, rect(0, 0, 50, 50)).ref();
    }

    /// The holder of each level, found the way a plug-in finds it.
    int32_t holderFor(int level)
    {
        // The global object is fetched on every call, though only level 6 uses it. If the call
        // fails, global stays 0 and level 6 asks about holder 0.
        int32_t global = 0;
        hostOp<GetGlobalObject3081>()(&global);
        // Only levels 0, 1, 2, 4 and 6 have a holder here. Any other level gives 0, which the
        // tests treat as no holder.
        switch (level) {
        case 0: return hostOp<GetBoxXtDataRef>()(m_box);
        case 1: return hostOp<GetXtDataRefKind1>()(m_box);
        // Page number 2 + offset names the layout's second page, because offset + 1 maps to
        // page(0), as ThePageLookupOfLevelTwo shows.
        case 2: return hostOp<GetPageRef>()(layout().ref(), static_cast<int16_t>(2 + pageIndexOffset()));
        case 4: return hostOp<GetDocumentXtDataRef>()(layout().ref());
        case 6: return hostOp<GetXtDataRefKind6>()(global);
        }
        return 0;
    }

    int16_t pageIndexOffset()
    {
        // The offset starts at -1, so a call that writes nothing shows up both in the EXPECT and
        // in the value returned.
        int16_t offset = -1;
        EXPECT_EQ(hostOp<GetPageIndexOffset>()(layout().ref(), &offset), 0);
        return offset;
    }

    xt::Handle block(const std::string& bytes)
    {
        // The caller owns the new handle and must dispose of it. SetXtDataBlock keeps a copy of
        // its own.
        xt::Handle handle = hostOp<NewHandle>()(static_cast<int32_t>(bytes.size()));
        std::memcpy(*handle, bytes.data(), bytes.size());
        return handle;
    }

    /// The block's bytes, or "(none)".
    std::string read(int32_t holder, xt::FourLetterCode id)
    {
        // 9 is neither answer, so a flag the host never writes fails the comparison below.
        uint8_t has = 9;
        EXPECT_EQ(hostOp<HasXtDataBlock>()(holder, id, &has), 0);
        xt::Handle copy = nullptr;
        const int32_t status = hostOp<GetXtDataBlock>()(holder, id, &copy);
        // The block is present exactly when GetXtDataBlock succeeds, and HasXtDataBlock must agree
        // with that.
        EXPECT_EQ(has == 1, status == 0);
        if (status != 0) {
            EXPECT_EQ(copy, nullptr);
            return "(none)";
        }
        // The host hands out a fresh handle for each read. Its size gives the byte count, so a
        // zero byte inside the block is kept, and the copy is freed here.
        std::string bytes(*copy, static_cast<size_t>(hostOp<GetHandleSize>()(copy)));
        hostOp<DisposeHandle>()(copy);
        return bytes;
    }

    int32_t m_box = 0;
};

TEST_F(DataBlockOpsTest, EveryHolderSetsGetsAndRemoves)
{
    const int levels[] = {0, 1, 2, 4, 6};
    std::vector<int32_t> holders;
    for (int level : levels) {
        SCOPED_TRACE(level);
        const int32_t holder = holderFor(level);
        ASSERT_NE(holder, 0);
        // Asking for the same level twice must give the same ref, or blocks set through one ref
        // would be lost through the other.
        EXPECT_EQ(holderFor(level), holder) << "the same holder every time";
        holders.push_back(holder);

        EXPECT_EQ(read(holder, kMarker), "(none)");
        xt::Handle data = block("level " + std::to_string(level));
        EXPECT_EQ(hostOp<SetXtDataBlock>()(holder, kMarker, data), 0);
        hostOp<DisposeHandle>()(data); // the host kept a copy
        EXPECT_EQ(read(holder, kMarker), "level " + std::to_string(level));
    }
    // Each holder kept its own block.
    for (size_t i = 0; i < holders.size(); ++i)
        EXPECT_EQ(read(holders[i], kMarker), "level " + std::to_string(levels[i]));
    for (int32_t holder : holders) {
        // A null handle removes the block.
        EXPECT_EQ(hostOp<SetXtDataBlock>()(holder, kMarker, nullptr), 0);
        EXPECT_EQ(read(holder, kMarker), "(none)");
        EXPECT_EQ(hostOp<SetXtDataBlock>()(holder, kMarker, nullptr), 0) << "removing an absent block changes nothing";
    }
}

TEST_F(DataBlockOpsTest, TheLinkedTextMarkerIsTwentyBytesWrittenOnce)
{
    const int32_t holder = holderFor(0);
    // The marker is 20 bytes: "textdone" and its terminator are 9 of them, and the other 11 are
    // zeros.
    std::string marker(20, '\0');
    std::memcpy(marker.data(), "textdone", 9);
    // Writing the marker twice must replace the block, not add a second one, which the block count
    // below checks.
    for (int i = 0; i < 2; ++i) {
        xt::Handle data = block(marker);
        hostOp<SetXtDataBlock>()(holder, kMarker, data);
        hostOp<DisposeHandle>()(data);
    }
    const std::string stored = read(holder, kMarker);
    EXPECT_EQ(stored.size(), 20u);
    // c_str() stops at the first zero byte, so only the text part is compared.
    EXPECT_EQ(std::string(stored.c_str()), "textdone");
    EXPECT_EQ(layout().dataBlocks().holder(host::model::HolderKind::Box, m_box)->blocks().size(), 1u);
    EXPECT_EQ(read(holder, 0x554E5256), "(none)") << "another id";
}

TEST_F(DataBlockOpsTest, HoldersOfWhatDoesNotExist)
{
    // Each of these holders is asked about something that is not there: an unknown box, page
    // number 0, the page after the document's two pages, document 0, and a global object that is
    // not the host's.
    EXPECT_EQ(hostOp<GetBoxXtDataRef>()(0x7FFF0000), 0);
    EXPECT_EQ(hostOp<GetPageRef>()(layout().ref(), 0), 0);
    EXPECT_EQ(hostOp<GetPageRef>()(layout().ref(), static_cast<int16_t>(pageIndexOffset() + 3)), 0) << "the document has two pages";
    EXPECT_EQ(hostOp<GetDocumentXtDataRef>()(0), 0);
    EXPECT_EQ(hostOp<GetXtDataRefKind6>()(12345), 0);
    uint8_t has = 9;
    EXPECT_NE(hostOp<HasXtDataBlock>()(0, kMarker, &has), 0);
    // On failure the flag is cleared to 0, not left at 9.
    EXPECT_EQ(has, 0);
    xt::Handle data = block("x");
    // A failed set keeps nothing, so the caller still owns the handle and disposes of it.
    EXPECT_NE(hostOp<SetXtDataBlock>()(0, kMarker, data), 0);
    hostOp<DisposeHandle>()(data);
}

TEST_F(DataBlockOpsTest, ThePageLookupOfLevelTwo)
{
    // The document view: page numbers are shifted past the master pages, which come first from 4.
    xt::WindowRef window = 0;
    ASSERT_EQ(hostOp<GetDocumentWindow>()(layout().ref(), &window), 0);
    uint8_t flag = 9;
    EXPECT_EQ(hostOp<GetWindowPageFlag>()(window, &flag), 0);
    EXPECT_EQ(flag, 0);
    const int16_t offset = pageIndexOffset();
    // With two master pages, for example, the offset is 5. Numbers 6 and 7 then name the
    // document's pages 0 and 1, while number 4 names master page 0.
    EXPECT_EQ(offset, 3 + static_cast<int16_t>(layout().masters().pageCount()));
    EXPECT_EQ(hostOp<GetPageRef>()(layout().ref(), static_cast<int16_t>(offset + 1)), layout().page(0).ref());
    EXPECT_EQ(hostOp<GetPageRef>()(layout().ref(), static_cast<int16_t>(offset + 2)), layout().page(1).ref());
    EXPECT_EQ(hostOp<GetPageRef>()(layout().ref(), 4), layout().masters().page(0).ref()) << "the first master page";
    EXPECT_NE(hostOp<GetWindowPageFlag>()(0x7FFF0000, &flag), 0) << "no such window";
}

TEST_F(DataBlockOpsTest, AnItemReferenceIsDeclaredOnlyInsideItsBlock)
{
    struct Case {
        int32_t size;
        int32_t offset;
        int32_t status;
    } const cases[] = {
        {8, 4, 0},   // the last four bytes
        {4, 0, 0},   // the whole block
        {8, 5, -1},  // past the end by a byte
        {8, -1, -1}, // before the start
        {3, 0, -1},  // a block too short for any reference
        {0, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hostOp<DeclareXtDataItemReference>()(kMarker, c.size, c.offset), c.status) << c.size << " " << c.offset;
}

TEST_F(DataBlockOpsTest, AFullMemoryGivesNoCopy)
{
    const int32_t holder = holderFor(4);
    xt::Handle data = block("kept");
    hostOp<SetXtDataBlock>()(holder, kMarker, data);
    hostOp<DisposeHandle>()(data);
    // The copy starts out non-null, so the test sees the host set it back to nullptr when the call
    // fails.
    xt::Handle copy = reinterpret_cast<xt::Handle>(&data);
    win32::failAllocation();
    EXPECT_NE(hostOp<GetXtDataBlock>()(holder, kMarker, &copy), 0);
    EXPECT_EQ(copy, nullptr);
    // The stored block survives the failed copy, and the next allocation works again.
    EXPECT_EQ(read(holder, kMarker), "kept");
}

} // namespace
} // namespace host_tests
