// The progress box: opened, its texts set and redrawn, and closed, with the host told that a long
// operation runs meanwhile. It takes no Cancel: the mouse button stops a run.
#include "threadix/ui/progress_box.h"

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/skeleton.h"
#include "threadix/resources/dialog_resources.h"
#include "threadix/resources/threadix_id.h"
#include "foundation/dialog/dialog_fields.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace threadix {

using foundation::dialog::setStaticText;
namespace {

// Values passed to SetCursorKind: this one when the box opens, kOperationEnded when it closes.
constexpr int32_t kLongOperation = -1;
constexpr int32_t kOperationEnded = 0;
// Argument to WindowOp1507 when the box closes.
constexpr int32_t kCloseWindow = 2;

// The one modeless window shared by every ProgressBox; it is zero when none is open, and the
// window's closing handler also resets it.
xt::WindowRef g_window = 0;

void setProgressTexts(const std::string& text)
{
    // With no window, or when drawing cannot begin, the texts are skipped and nothing is reported.
    if (g_window == 0 || xt::calls::BeginWindowDrawing(g_window) != 0)
        return;
    setStaticText(kProgressTitle, kProgressTitleText);
    setStaticText(kProgressText, text);
    setStaticText(kProgressHint, kCancelHint);
    xt::calls::WindowOp1509();
    xt::calls::EndWindowDrawing();
}

} // namespace

void ProgressBox::open(const std::string& text)
{
    // The window opens only when there is none. A failed open leaves zero, yet the box still
    // counts as open, so the cursor change and close still pair up.
    if (g_window == 0 && xt::calls::OpenModelessWindow(foundation::windowId(kProgressWindow), &g_window) != 0)
        g_window = 0;
    setProgressTexts(text);
    // The cursor changes only on the first open, so repeated opens do not change it again.
    if (!m_open)
        xt::calls::SetCursorKind(kLongOperation);
    m_open = true;
}

void ProgressBox::show(const std::string& text)
{
    setProgressTexts(text);
}

void ProgressBox::close()
{
    // close without an earlier open does nothing, so repeated calls are harmless.
    if (!m_open)
        return;
    m_open = false;
    if (g_window != 0 && xt::calls::BeginWindowDrawing(g_window) == 0) {
        xt::calls::WindowOp1507(kCloseWindow);
        xt::calls::EndWindowDrawing();
    }
    // Cleared even when drawing could not begin, so the next open creates a new window.
    g_window = 0;
    xt::calls::SetCursorKind(kOperationEnded);
}

int32_t ProgressBoxCallback(void* data)
{
    static constexpr foundation::dialog::DialogHandlers kProgressWindowHandlers{
        .resourceId = kProgressResource,
        .closing = [] { g_window = 0; },
    };
    return foundation::dialog::dispatchDialogEvent(kProgressWindowHandlers, data);
}

} // namespace threadix
