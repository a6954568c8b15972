// Holding a host item record for a scope.
#include "foundation/document/box_record_lease.h"

#include "foundation/binding/calls/items.h"
#include "foundation/binding/host_failures.h"

namespace foundation {

BoxRecordLease BoxRecordLease::ofCurrentItem()
{
    // Passing no record asks GetBoxRecord for a fresh one, unlike reread, which hands back the
    // held record to refill.
    return BoxRecordLease(xt::calls::GetBoxRecord(nullptr, 0, 0));
}

BoxRecordLease BoxRecordLease::of(int32_t item)
{
    return BoxRecordLease(xt::calls::GetBoxRecord(nullptr, item, 0));
}

BoxRecordLease::~BoxRecordLease()
{
    release();
}

BoxRecordLease::BoxRecordLease(BoxRecordLease&& other) noexcept : m_record(other.m_record)
{
    // The moved-from lease forgets the record, so only one lease releases it.
    other.m_record = nullptr;
}

bool BoxRecordLease::store(int32_t refresh)
{
    // False when no record is held or the host answers a nonzero status.
    return m_record && xt::calls::BoxRecordOp3010(m_record, 0, 0, refresh) == 0;
}

bool BoxRecordLease::storeTo(int32_t item, int32_t refresh)
{
    return m_record && xt::calls::BoxRecordOp3010(m_record, item, 0, refresh) == 0;
}

void BoxRecordLease::reread()
{
    if (m_record)
        xt::calls::GetBoxRecord(m_record, 0, 0);
}

void BoxRecordLease::release()
{
    if (!m_record)
        return;
    xt::calls::ReleaseBoxRecord(m_record, 1);
    // Nulled after the release, so the destructor or a second release does nothing.
    m_record = nullptr;
}

void* BoxRecordLease::fieldAddress(size_t offset)
{
    return reinterpret_cast<uint8_t*>(m_record) + offset;
}

std::optional<FixedRect> shapeDataRect(const BoxRecord& record)
{
    // For a shape with shape data, the word at kRecordTopLeft holds a handle to that data, not the
    // rectangle; a null handle or a null master pointer gives no rectangle.
    const xt::Handle data = xt::readAt<xt::Handle>(&record, xt::kRecordTopLeft);
    if (!data || !*data)
        return std::nullopt;
    return xt::readAt<FixedRect>(*data, offsetof(xt::ShapeDataHeader, rect));
}

std::optional<FixedRect> outlineRect(const BoxRecord& record)
{
    if (xt::shape::hasShapeData(record.shape))
        return shapeDataRect(record);
    // Other shapes keep their rectangle in the record itself, at the same offset.
    return xt::readAt<FixedRect>(&record, xt::kRecordTopLeft);
}

} // namespace foundation
