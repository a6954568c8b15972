// Page events, and the main dialog's reach into its pages.
#include "trimora/ui/tab_pages.h"

#include <array>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "xtapi/window_callback.h"

namespace trimora::ui {
namespace {

// Handled like AcceptEvent: the page's values are read back.
constexpr int32_t kPageLeaving = 23;

// One window per page, 0 until the page's created handler stores it. forgetTabWindows sets them
// all to 0 again.
std::array<xt::WindowRef, kTabPageCount> g_windows{};

PageTransfer transferOf(TabPage page)
{
    switch (page) {
    case CropsPage:
        return cropsTransfer();
    case PositionsPage:
        return positionsTransfer();
    case FoldsPage:
        return foldsTransfer();
    case RegMarksPage:
        return regMarksTransfer();
    default:
        // The Presets page, like any page not listed, gets an empty transfer, which both walks
        // skip.
        return {};
    }
}

template <class Step>
void forEachPage(Step step)
{
    // Pages whose window is still 0 are skipped. The step runs with the page's window in scope,
    // and only when the scope reports it active.
    for (int32_t page = 0; page < kTabPageCount; ++page) {
        const PageTransfer transfer = transferOf(static_cast<TabPage>(page));
        if (g_windows[static_cast<size_t>(page)] == 0)
            continue;
        foundation::dialog::WindowScope scope(g_windows[static_cast<size_t>(page)]);
        if (scope.active())
            step(transfer);
    }
}

} // namespace

xt::WindowRef& tabWindow(TabPage page)
{
    return g_windows[static_cast<size_t>(page)];
}

void forgetTabWindows()
{
    g_windows.fill(0);
}

int32_t dispatchTabEvent(const foundation::dialog::DialogHandlers& handlers, const PageTransfer& transfer, void* data)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(data);
    // Fill and read events are marked handled and return 0 without reaching the page's handlers.
    // Every other event goes to the shared dispatcher.
    switch (record.event) {
    case xt::TabEvent22:
    case xt::RefillEvent:
        if (transfer.fill)
            transfer.fill();
        record.handled = 1;
        return 0;
    case kPageLeaving:
    case xt::AcceptEvent:
        if (transfer.read)
            transfer.read();
        record.handled = 1;
        return 0;
    default:
        return foundation::dialog::dispatchDialogEvent(handlers, data);
    }
}

// Fills every created page from the working record, for example after a preset from the popup
// becomes the working one.
void refillPages()
{
    forEachPage([](const PageTransfer& transfer) {
        if (transfer.fill)
            transfer.fill();
    });
}

// Used by the Presets page before Save and Replace, so that values still on the pages go into the
// preset.
void readPages()
{
    forEachPage([](const PageTransfer& transfer) {
        if (transfer.read)
            transfer.read();
    });
}

} // namespace trimora::ui
