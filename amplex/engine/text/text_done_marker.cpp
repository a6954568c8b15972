// The linked-text marker.
#include "amplex/engine/text/text_done_marker.h"

#include <cstring>

#include "foundation/binding/calls/memory.h"
#include "foundation/document/data_blocks.h"

namespace amplex {

using foundation::GetXtData;
using foundation::SetXtData;
using foundation::XtDataBox;

// Marks a chain box so its story is not scaled again when that box comes up. An allocation failure
// leaves the box unmarked and reports nothing.
void markTextDone(int32_t box)
{
    xt::Handle block = xt::calls::NewHandle(sizeof(TextDoneMarker));
    if (!block || !*block)
        return;
    TextDoneMarker marker{};
    std::memcpy(marker.text, "textdone", sizeof marker.text);
    std::memcpy(*block, &marker, sizeof marker);
    SetXtData(box, XtDataBox, kTextDoneId, block);
    xt::calls::DisposeHandle(block);
}

// Only whether box 0's block exists counts; its contents go unread and the handle that comes back
// is disposed.
bool currentBoxIsTextDone()
{
    xt::Handle block = GetXtData(0, XtDataBox, kTextDoneId);
    if (!block)
        return false;
    xt::calls::DisposeHandle(block);
    return true;
}

void clearTextDoneOnCurrentBox()
{
    SetXtData(0, XtDataBox, kTextDoneId, nullptr);
}

} // namespace amplex
