// Data block holders and their references; declared item references and the copies of blocks.
#include "host/model/data_blocks.h"

#include <cstring>

namespace host::model {
namespace {

/// The two holder levels an item has.
constexpr HolderKind kItemLevels[] = {HolderKind::Box, HolderKind::BoxSecond};

std::pair<uint8_t, int32_t> ownerKey(const DataBlockOwner& owner)
{
    return {static_cast<uint8_t>(owner.kind), owner.object};
}

} // namespace

const DataBlock* DataBlockHolder::find(xt::FourLetterCode id) const
{
    auto found = m_blocks.find(id);
    return found == m_blocks.end() ? nullptr : &found->second;
}

int32_t DataBlockStore::holderRef(HolderKind kind, int32_t object)
{
    const auto key = ownerKey({kind, object});
    auto found = m_byOwner.find(key);
    if (found != m_byOwner.end())
        return found->second;
    const int32_t ref = m_references->next();
    keep(ref);
    m_holders.emplace(ref, OwnedHolder{{kind, object}, {}});
    m_byOwner.emplace(key, ref);
    return ref;
}

DataBlockHolder* DataBlockStore::holder(int32_t ref)
{
    auto found = m_holders.find(ref);
    return found == m_holders.end() ? nullptr : &found->second.holder;
}

const DataBlockHolder* DataBlockStore::holder(HolderKind kind, int32_t object) const
{
    auto found = m_byOwner.find(std::make_pair(static_cast<uint8_t>(kind), object));
    return found == m_byOwner.end() ? nullptr : &m_holders.at(found->second).holder;
}

std::optional<DataBlockStore::Owner> DataBlockStore::ownerOf(int32_t ref) const
{
    auto found = m_holders.find(ref);
    if (found == m_holders.end())
        return std::nullopt;
    return found->second.owner;
}

bool DataBlockStore::setBlock(int32_t ref, xt::FourLetterCode id, DataBlock bytes)
{
    DataBlockHolder* found = holder(ref);
    if (!found)
        return false;
    keep(ref);
    found->set(id, std::move(bytes));
    return true;
}

bool DataBlockStore::removeBlock(int32_t ref, xt::FourLetterCode id)
{
    DataBlockHolder* found = holder(ref);
    if (!found || !found->has(id))
        return false;
    keep(ref);
    return found->remove(id);
}

void DataBlockStore::forgetItem(int32_t item)
{
    for (const HolderKind kind : kItemLevels) {
        const auto found = m_byOwner.find(ownerKey({kind, item}));
        if (found == m_byOwner.end())
            continue;
        keep(found->second);
        m_holders.erase(found->second);
        m_byOwner.erase(found);
    }
}

std::vector<std::pair<DataBlockStore::Owner, const DataBlockHolder*>> DataBlockStore::filledHolders() const
{
    std::vector<std::pair<Owner, const DataBlockHolder*>> filled;
    for (const auto& [ref, entry] : m_holders) {
        if (!entry.holder.empty())
            filled.emplace_back(entry.owner, &entry.holder);
    }
    return filled;
}

void DataBlockStore::keep(int32_t ref)
{
    // A step left open by a plug-in is closed without stopKeeping; what it kept is complete then.
    if (!m_keeping || !m_keeping->open) {
        m_keeping.reset();
        return;
    }
    auto [kept, first] = m_keeping->holders.try_emplace(ref);
    if (!first)
        return;
    if (const auto found = m_holders.find(ref); found != m_holders.end())
        kept->second = found->second;
}

void DataBlockStore::stopKeeping(const KeptHolders* kept)
{
    if (m_keeping && m_keeping.get() == kept)
        m_keeping.reset();
}

void DataBlockStore::exchange(KeptHolders& kept)
{
    std::map<int32_t, std::optional<OwnedHolder>> now;
    for (const auto& [ref, before] : kept.holders) {
        auto& taken = now[ref];
        auto found = m_holders.find(ref);
        if (found == m_holders.end())
            continue;
        const auto owner = m_byOwner.find(ownerKey(found->second.owner));
        if (owner != m_byOwner.end() && owner->second == ref)
            m_byOwner.erase(owner);
        taken = std::move(found->second);
        m_holders.erase(found);
    }
    for (auto& [ref, before] : kept.holders) {
        if (!before)
            continue;
        // A holder made for the same object since (by a change no step kept) gives way to the kept one.
        const auto owner = ownerKey(before->owner);
        if (auto other = m_byOwner.find(owner); other != m_byOwner.end())
            m_holders.erase(other->second);
        m_byOwner[owner] = ref;
        m_holders.emplace(ref, std::move(*before));
    }
    kept.holders = std::move(now);
}

bool DataBlockStore::sameAsKept(const KeptHolders& kept) const
{
    static const std::map<xt::FourLetterCode, DataBlock> kNoBlocks;
    for (const auto& [ref, before] : kept.holders) {
        const auto now = m_holders.find(ref);
        const auto& blocksNow = now == m_holders.end() ? kNoBlocks : now->second.holder.blocks();
        if ((before ? before->holder.blocks() : kNoBlocks) != blocksNow)
            return false;
    }
    return true;
}

bool ItemReferenceFields::declare(xt::FourLetterCode id, int32_t size, int32_t offset)
{
    if (offset < 0 || size < static_cast<int32_t>(sizeof(int32_t)) || offset > size - static_cast<int32_t>(sizeof(int32_t)))
        return false;
    m_fields[id].insert({size, offset});
    return true;
}

void ItemReferenceFields::mapToCopies(xt::FourLetterCode id, DataBlock& bytes, const std::map<int32_t, int32_t>& copies) const
{
    const auto declared = m_fields.find(id);
    if (declared == m_fields.end())
        return;
    for (const Field& field : declared->second) {
        // A block of another size is laid out otherwise (an older version, another record under the id).
        if (static_cast<size_t>(field.size) != bytes.size())
            continue;
        int32_t named = 0;
        std::memcpy(&named, bytes.data() + field.offset, sizeof named);
        const auto copy = copies.find(named);
        // A reference left pointing at an item that stayed behind would name, in another layout, nothing or
        // some other item, and in the same layout the original: the copy would then act on the source's items.
        const int32_t mapped = copy == copies.end() ? 0 : copy->second;
        std::memcpy(bytes.data() + field.offset, &mapped, sizeof mapped);
    }
}

void copyHolderBlocks(const DataBlockStore& from, DataBlockStore& to, HolderKind kind, int32_t source, int32_t copy,
    const ItemReferenceFields& references, const std::map<int32_t, int32_t>& copies)
{
    const DataBlockHolder* held = from.holder(kind, source);
    if (!held || held->empty())
        return;
    // Taken whole first: `to` may be `from`, and making the copy's holder must not disturb what is read.
    std::map<xt::FourLetterCode, DataBlock> blocks = held->blocks();
    const int32_t holder = to.holderRef(kind, copy);
    for (auto& [id, bytes] : blocks) {
        references.mapToCopies(id, bytes, copies);
        to.setBlock(holder, id, std::move(bytes));
    }
}

void copyItemBlocks(const DataBlockStore& from, DataBlockStore& to, int32_t source, int32_t copy,
    const ItemReferenceFields& references, const std::map<int32_t, int32_t>& copies)
{
    for (const HolderKind kind : kItemLevels)
        copyHolderBlocks(from, to, kind, source, copy, references, copies);
}

} // namespace host::model
