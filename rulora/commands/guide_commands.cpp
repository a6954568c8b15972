// Lock, Unlock and Delete Guides.
#include "rulora/commands/guide_commands.h"

#include <optional>

#include "rulora/commands/page_command.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/guide_primitives.h"

namespace rulora {
namespace {

// For each axis of the list that number and set name, sets or clears the lock bit of every guide
// that reads; an entry that fails to read is passed over.
void setLockOfList(int16_t number, int16_t set, bool locked)
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const GuideList list(number, axis, set);
        const int16_t count = list.count();
        for (int16_t index = 0; index < count; ++index) {
            std::optional<xt::GuideEntry> guide = list.read(index);
            if (!guide)
                continue;
            // Only the lock bit changes. The cast brings the result back to 16 bits, since the
            // bitwise operations widen it to int.
            const auto flags = static_cast<uint16_t>(locked ? guide->flags | xt::kGuideLocked : guide->flags & ~xt::kGuideLocked);
            // A guide already locked or unlocked as wanted is not written back, so only changed
            // entries are replaced.
            if (flags == guide->flags)
                continue;
            guide->flags = flags;
            list.replace(index, *guide);
        }
    }
}

void setLockOfPage(bool locked)
{
    onPageShown([locked](int16_t page) {
        // Both lists are named by the page: its spread's (set 1) and its own (set 0).
        setLockOfList(page, xt::kGuideSpreadSet, locked);
        setLockOfList(page, xt::kGuidePageSet, locked);
        // The host is told once per page, after both lists, not once per guide.
        NotifyDocumentChanged(page);
    });
}

} // namespace

void LockAllGuides()
{
    setLockOfPage(true);
}

void UnlockAllGuides()
{
    setLockOfPage(false);
}

void DeleteAllGuides()
{
    onPageShown([](int16_t page) {
        refreshMasterFlag();
        ClearPageGuides(page);
    });
}

} // namespace rulora
