// The progress box, opened and closed around the table-box road.
#include "cellora/ui/progress_box.h"

#include "cellora/resources/dialog_resources.h"
#include "cellora/resources/window_ids.h"
#include "cellora/startup/handlers.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

// The destructor hands this to WindowOp1507 while drawing into the box, to close it.
constexpr int32_t kCloseWindow = 2;
constexpr int32_t kTitleItem = 1;
constexpr int32_t kBoldStyle = 1;

// The open box, or 0. The constructor or the created handler sets it, and the closing handler and
// the destructor clear it; while it is nonzero, a further ProgressBox opens no second window.
xt::WindowRef g_window = 0;

constexpr int32_t kProgressQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::CancelEvent, xt::WindowOpened};

constexpr foundation::dialog::DialogHandlers kProgressBox{
    .resourceId = ProgressResource,
    .created = [] { g_window = xt::calls::GetCallbackWindow(); },
    .initItems = [] { xt::calls::SetItemStyle(kTitleItem, kBoldStyle, 0, 0); },
    .closing = [] { g_window = 0; },
    .quietEvents = kProgressQuietEvents,
};

} // namespace

ProgressBox::ProgressBox()
{
    xt::WindowRef window = 0;
    // If the open fails, g_window stays 0 and the destructor has nothing to close.
    if (g_window == 0 && xt::calls::OpenModelessWindow(foundation::windowId(ProgressWindow), &window) == 0)
        g_window = window;
}

ProgressBox::~ProgressBox()
{
    // The box is closed only when drawing into it can begin. g_window is cleared either way, so
    // the next ProgressBox can open a fresh one.
    if (g_window != 0 && xt::calls::BeginWindowDrawing(g_window) == 0) {
        xt::calls::WindowOp1507(kCloseWindow);
        xt::calls::EndWindowDrawing();
    }
    g_window = 0;
}

} // namespace cellora::ui

namespace cellora {

int32_t ProgressCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kProgressBox, block);
}

} // namespace cellora
