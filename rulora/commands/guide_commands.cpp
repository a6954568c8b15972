// Lock, Unlock and Delete Guides.
#include "rulora/commands/guide_commands.h"

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/guide_primitives.h"

namespace rulora {
namespace {

constexpr int32_t kWatchCursor = -1;
constexpr int32_t kNormalCursor = 0;

/// The watch cursor and the current tool for the length of a command.
class CommandScope {
public:
    CommandScope() : m_tool(xt::calls::GetCurrentTool()) { xt::calls::SetCursorKind(kWatchCursor); }
    ~CommandScope()
    {
        xt::calls::SetCursorKind(kNormalCursor);
        if (m_tool >= 0)
            xt::calls::SetCurrentTool(m_tool);
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    int32_t m_tool;
};

void setLockOfList(int16_t number, int16_t set, bool locked)
{
    for (const int16_t kind : {guideKind(Axis::Horizontal), guideKind(Axis::Vertical)}) {
        const int16_t count = CountGuides(number, kind, set);
        for (int16_t index = 0; index < count; ++index) {
            xt::GuideEntry record{};
            if (GetGuide(number, kind, index, &record, set) != 0)
                continue;
            const auto flags = static_cast<uint16_t>(locked ? record.flags | xt::kGuideLocked : record.flags & ~xt::kGuideLocked);
            if (flags == record.flags)
                continue;
            record.flags = flags;
            SetGuide(number, kind, index, &record, set);
        }
    }
}

void setLockOfPage(bool locked)
{
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    const CommandScope scope;
    int16_t page = 0;
    GetCurrentPage(&page);
    // Both lists are named by the page: its spread's (set 1) and its own (set 0).
    setLockOfList(page, xt::kGuideSpreadSet, locked);
    setLockOfList(page, xt::kGuidePageSet, locked);
    NotifyDocumentChanged(page);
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
    if (!currentDocument())
        return;
    const RefusalNotice notice;
    const CommandScope scope;
    refreshMasterFlag();
    int16_t page = 0;
    GetCurrentPage(&page);
    ClearPageGuides(page);
}

} // namespace rulora
