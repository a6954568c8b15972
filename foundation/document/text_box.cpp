// Item kinds and story parts through the host's record and text calls.
#include "foundation/document/text_box.h"

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/box_record_lease.h"

namespace foundation {

BoxKind boxKind(int32_t box)
{
    if (box == 0)
        return BoxKind::Other;
    const auto record = BoxRecordLease::of(box);
    if (!record)
        return BoxKind::Other;
    switch (static_cast<xt::BoxKind>(record->kind)) {
    case xt::BoxKind::Group:
        return (record->groupFlags & xt::kSelectionGroupBit) != 0 ? BoxKind::Selection : BoxKind::Group;
    case xt::BoxKind::Text:
        return BoxKind::Text;
    default:
        return BoxKind::Other;
    }
}

std::optional<BoxText> boxText(int32_t box)
{
    // A failed question answers negative: that is no text box either.
    if (box == 0 || xt::calls::IsTextBox(box) <= 0)
        return std::nullopt;
    BoxText text;
    if (xt::calls::GetBoxTextInfo(box, &text.story, &text.selectionStart, &text.selectionEnd, &text.length) != 0
        || text.story == 0)
        return std::nullopt;
    return text;
}

std::optional<int32_t> firstOffsetOf(int32_t box)
{
    xt::Handle lines = xt::calls::NewHandle(0);
    if (!lines)
        return std::nullopt;
    // The host writes the selection's end over the box it is given, so it gets a copy.
    int32_t boxInOut = box;
    int32_t first = 0;
    int32_t selectionEnd = 0;
    const int32_t status = xt::calls::CopyTextToHandle2828(&boxInOut, &first, 0, &selectionEnd, &lines);
    xt::calls::HostResult3186(status);
    // The host may have replaced the handle, or taken it.
    if (lines)
        xt::calls::DisposeHandle(lines);
    if (status != 0)
        return std::nullopt;
    return first;
}

} // namespace foundation
