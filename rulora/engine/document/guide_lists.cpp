// The guide lists' operations through the host.
#include "rulora/engine/document/guide_lists.h"

#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/host_failures.h"
#include "rulora/engine/document/current_document.h"

namespace rulora {
namespace {

/// GuideOp2631's answer for a guide it keeps because it is locked.
constexpr int32_t kGuideKeptLocked = 1;

} // namespace

int16_t GuideList::count() const
{
    int16_t count = 0;
    xt::calls::GuideOp2628(documentRef(), m_number, m_kind, m_set, &count);
    return count;
}

std::optional<xt::GuideEntry> GuideList::read(int16_t index) const
{
    xt::GuideEntry entry{};
    // Any nonzero host status means no entry, so the zeroed entry is never handed out.
    if (xt::calls::GuideOp2629(documentRef(), m_number, m_kind, index, &entry, m_set) != 0)
        return std::nullopt;
    return entry;
}

bool GuideList::replace(int16_t index, const xt::GuideEntry& entry) const
{
    return xt::calls::GuideOp2630(documentRef(), m_number, m_kind, index, &entry, m_set) == 0;
}

bool GuideList::remove(int16_t index) const
{
    int32_t status = 0;
    {
        // A locked guide the host keeps is an answer here: it is unlocked and deleted again.
        const foundation::UnwatchedCalls kept;
        status = xt::calls::GuideOp2631(documentRef(), m_number, m_kind, index, m_set);
    }
    // Since the first delete ran unwatched, a status other than 0 or the locked answer is noted as
    // a host failure here.
    if (status == 0)
        return true;
    if (status != kGuideKeptLocked) {
        foundation::noteHostFailure();
        return false;
    }
    std::optional<xt::GuideEntry> entry = read(index);
    if (!entry)
        return false;
    // Only the lock bit is cleared; the rest of the entry is written back as it was read.
    entry->flags = static_cast<uint16_t>(entry->flags & ~xt::kGuideLocked);
    // The second delete runs only if the unlocked entry was stored, and it runs outside the
    // unwatched scope.
    return replace(index, *entry) && xt::calls::GuideOp2631(documentRef(), m_number, m_kind, index, m_set) == 0;
}

void GuideList::clear() const
{
    // Removing from the last index keeps the lower indices valid as guides go; a count of 0 starts
    // at -1 and removes nothing. A guide that fails to go is not retried.
    for (int16_t index = static_cast<int16_t>(count() - 1); index >= 0; --index)
        remove(index);
}

void GuideList::insert(const xt::GuideEntry& entry) const
{
    const std::optional<xt::DocumentRef> document = currentDocument();
    if (!document)
        return;
    // In the master-page view the number is used as it is; otherwise set 0 adds the page-index
    // offset and any other set adds XmbOp810's, each 0 when the host writes nothing. Example: page
    // 3 with offset 2 is passed as 5.
    int32_t index = m_number;
    if (!showsMasterPages()) {
        int16_t offset = 0;
        if (m_set == xt::kGuidePageSet)
            xt::calls::GetPageIndexOffset(*document, &offset);
        else
            xt::calls::XmbOp810(*document, &offset);
        index += offset;
    }
    // The new guide's index is written here but not used.
    int16_t added = 0;
    xt::calls::GuideOp3598(*document, index, m_kind, &entry, m_set, &added);
}

} // namespace rulora
