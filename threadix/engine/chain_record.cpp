// Writing and reading the chain record of a box.
#include "threadix/engine/chain_record.h"

#include <cstring>

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/data_blocks.h"

namespace threadix {

std::array<uint8_t, sizeof(ChainRecord)> encodeChainRecord(int32_t relatedBox)
{
    ChainRecord record{};
    record.namesBox = 1;
    record.relatedBox = relatedBox;
    std::array<uint8_t, sizeof(ChainRecord)> bytes{};
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

std::optional<int32_t> decodeChainRecord(const void* bytes, size_t size)
{
    if (!bytes || size != sizeof(ChainRecord))
        return std::nullopt;
    ChainRecord record{};
    std::memcpy(&record, bytes, sizeof record);
    if (record.namesBox == 0 || record.relatedBox <= 0)
        return std::nullopt;
    return record.relatedBox;
}

ChainRecordRead interpretChainRecord(const void* bytes, size_t size, int32_t box)
{
    if (!bytes || size != sizeof(ChainRecord))
        return {ChainRecordRead::Kind::Damaged, 0};
    ChainRecord record{};
    std::memcpy(&record, bytes, sizeof record);
    if (record.namesBox == 0 || record.relatedBox == 0)
        return {ChainRecordRead::Kind::NamesNoBox, 0};
    // A record naming its own box would link the box to itself: no chain Threadix ever took apart.
    if (record.relatedBox < 0 || record.relatedBox == box)
        return {ChainRecordRead::Kind::Damaged, 0};
    return {ChainRecordRead::Kind::Names, record.relatedBox};
}

bool StoreChainRecord(int32_t box, int32_t relatedBox)
{
    const auto bytes = encodeChainRecord(relatedBox);
    xt::Handle block = xt::calls::NewHandle(static_cast<int32_t>(bytes.size()));
    if (!block || !*block)
        return false;
    std::memcpy(*block, bytes.data(), bytes.size());
    // Storing replaces the block under the same code, so a box never carries two records.
    foundation::SetXtData(box, foundation::XtDataBox, kChainRecordId, block, foundation::ZeroObject::NoBox);
    xt::calls::DisposeHandle(block);
    return true;
}

ChainRecordRead readChainRecord(int32_t box)
{
    // Read step by step rather than through GetXtData: a failed question about the block looks like
    // "no record", and a relink without its record would link another box without a word.
    const int32_t holder = foundation::XtDataHolder(box, foundation::XtDataBox, foundation::ZeroObject::NoBox);
    if (holder == 0)
        return {};
    uint8_t present = 0;
    if (foundation::watched(xt::calls::HasXtDataBlock(holder, kChainRecordId, &present)) != 0 || present != 1)
        return {};
    xt::Handle block = nullptr;
    if (foundation::watched(xt::calls::GetXtDataBlock(holder, kChainRecordId, &block)) != 0 || !block)
        return {};
    const int32_t size = xt::calls::GetHandleSize(block);
    const ChainRecordRead read = size >= 0 ? interpretChainRecord(*block, static_cast<size_t>(size), box) : ChainRecordRead{};
    xt::calls::DisposeHandle(block);
    return read;
}

} // namespace threadix
