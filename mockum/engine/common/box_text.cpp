// Locks and empty text boxes through the host's record and text calls.
#include "mockum/engine/common/box_text.h"

#include "foundation/document/box_record_lease.h"
#include "xtapi/box_record.h"

namespace mockum {

bool isLocked(int32_t box)
{
    const auto record = foundation::BoxRecordLease::of(box);
    return record && (record->lockFlags & xt::kItemLocked) != 0;
}

bool IsEmptyTextBox(int32_t box)
{
    const std::optional<BoxText> text = boxText(box);
    return text && text->length == 0;
}

} // namespace mockum
