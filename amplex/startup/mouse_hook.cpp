// The selection mouse hook: on a left-button press it records the current box and its bounds.
#include "amplex/startup/mouse_hook.h"

#include <cstring>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/box_record.h"

namespace amplex {
namespace {

// Null means no hook is installed; install and remove both test it.
HHOOK g_hook = nullptr;
// Persists across presses: fields a press does not write, such as box after a plain box, keep
// earlier values.
ClickRecord g_click;

void forgetMembers()
{
    // The previous list is freed before it is forgotten, so at most one list is held.
    if (g_click.members)
        xt::calls::DisposeHandle(g_click.members);
    g_click.members = nullptr;
    g_click.memberCount = 0;
}

void clearClickedItem()
{
    g_click.item = 0;
    std::memset(g_click.bounds, 0, sizeof g_click.bounds);
}

void readBounds(int32_t box)
{
    g_click.item = box;
    xt::calls::ItemOp224(box, g_click.bounds, 0, 0);
    // Each bound is lowered by kFixedOne after the host fills it.
    for (xt::Fixed& value : g_click.bounds)
        value -= xt::kFixedOne;
}

/// Keeps the group's member list; the list is the caller's to free, so no copy is needed.
void keepMembers(int32_t group)
{
    forgetMembers();
    g_click.groupFlag = true;
    xt::Handle list = nullptr;
    int16_t count = 0;
    xt::calls::GroupOp720(group, &list, &count);
    g_click.members = list;
    // The count is trusted only when a list came back; otherwise it is 0.
    g_click.memberCount = list ? count : 0;
}

void noteBox(int32_t box)
{
    auto* record = static_cast<xt::BoxRecord*>(xt::calls::GetBoxRecord(nullptr, box, 0));
    // With no record, item and bounds are cleared and there is nothing to release.
    if (!record) {
        clearClickedItem();
        return;
    }
    const auto kind = static_cast<xt::BoxKind>(record->kind);
    if (kind == xt::BoxKind::Group) {
        g_click.kindFlag = false;
        // A group without the selection bit is recorded as the box; with the bit, its member list
        // is kept and box is left unchanged.
        if ((record->groupFlags & xt::kSelectionGroupBit) == 0) {
            g_click.groupFlag = false;
            g_click.box = box;
        } else {
            keepMembers(box);
        }
        readBounds(box);
    } else if (kind == xt::BoxKind::Plain) {
        clearClickedItem();
    } else {
        g_click.kindFlag = true;
        g_click.box = box;
        readBounds(box);
    }
    // Reached on every path that obtained a record, so each one is released once.
    xt::calls::ReleaseBoxRecord(record, 1);
}

void notePress()
{
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    int32_t box = 0;
    // The box is asked for only inside a document; outside one it stays 0 and the press is
    // cleared.
    if (document >= 0)
        xt::calls::HostResult3184(xt::calls::GetCurrentBox(&box));
    if (document < 0 || box == 0) {
        clearClickedItem();
        return;
    }
    noteBox(box);
}

} // namespace

const ClickRecord& lastClick()
{
    return g_click;
}

LRESULT CALLBACK SelectionMouseHook(int code, WPARAM message, LPARAM data)
{
    // A negative code is passed on untouched, and every press reaches the next hook whether
    // recorded or not.
    if (code >= 0 && message == WM_LBUTTONDOWN)
        notePress();
    return CallNextHookEx(g_hook, code, message, data);
}

void installSelectionHook()
{
    if (g_hook)
        return;
    // The hook watches only the calling thread.
    g_hook = SetWindowsHookExA(WH_MOUSE, &SelectionMouseHook, foundation::moduleInstance(), GetCurrentThreadId());
}

void removeSelectionHook()
{
    if (g_hook)
        UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    forgetMembers();
    // Reset after the list is freed, so no stale handle remains in the record.
    g_click = ClickRecord{};
}

bool selectionHookInstalled()
{
    return g_hook != nullptr;
}

} // namespace amplex
