// The chain record reader on any block a document may hold: it names a box only when the block is whole
// and names another box, it calls damaged every block of another size, and a record it writes again reads
// back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "threadix/engine/chain_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // On the box it names itself when it can: a record naming its own box is damaged.
    constexpr int32_t kOwnBox = 5;
    const threadix::ChainRecordRead read = threadix::interpretChainRecord(data, size, kOwnBox);
    if (read.kind == threadix::ChainRecordRead::Kind::Names && (read.related <= 0 || read.related == kOwnBox))
        std::abort();
    if (read.kind != threadix::ChainRecordRead::Kind::Damaged && size != sizeof(threadix::ChainRecord))
        std::abort();
    const std::optional<int32_t> box = threadix::decodeChainRecord(data, size);
    if (!box)
        return 0;
    if (size != sizeof(threadix::ChainRecord) || *box <= 0)
        std::abort();
    const auto written = threadix::encodeChainRecord(*box);
    if (threadix::decodeChainRecord(written.data(), written.size()) != box)
        std::abort();
    return 0;
}
