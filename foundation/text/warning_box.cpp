// The standard warning box of every plug-in.
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/host_failures.h"
#include "foundation/text/text_helpers.h"
#include "win32/windows.h"

namespace foundation {

void WarningBox(const char* message)
{
    // The box shows the arrow; afterwards the cursor goes back to what it was, a watch only during a long run.
    // The watch cursor is kind -1, which reads as a failed call: during a long run it is the answer.
    const int32_t previous = [] {
        const UnwatchedCalls cursorKind;
        return xt::calls::GetCursorKind();
    }();
    xt::calls::SetCursorKind(xt::kArrowCursor);
    MessageBoxA(nullptr, message ? message : "", kWarningTitle, MB_ICONWARNING);
    xt::calls::SetCursorKind(previous);
}

} // namespace foundation
