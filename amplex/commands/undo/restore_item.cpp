// RestoreItemFromUndo: the saved record's fields back into the item, its outline, its story.
#include "amplex/commands/undo/restore_item.h"

#include <cstring>

#include "amplex/commands/undo/restore_fields.h"
#include "amplex/commands/undo/restore_text_box.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/shapes.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {
namespace {

// The two picture mirroring flags as one mask, so that copySpans can carry just these bits from
// the saved record and leave every other bit of the live flags as it is.
constexpr uint16_t kMirrorBits = xt::kPictureMirroredAcross | xt::kPictureMirroredDown;

// Each span copies `size` bytes at the same `offset` in both records, so offsets are byte
// positions inside BoxRecord. Spans copy in list order, and a later overlapping span wins.
void copySpans(const RestoreSet& set, const xt::BoxRecord& saved, xt::BoxRecord& live)
{
    auto* to = reinterpret_cast<uint8_t*>(&live);
    const auto* from = reinterpret_cast<const uint8_t*>(&saved);
    for (const FieldSpan& span : set.spans)
        std::memcpy(to + span.offset, from + span.offset, span.size);
    // For example, a live item mirrored across, whose saved record was not mirrored, loses only
    // that bit.
    if (set.mirrorBits)
        live.flags = static_cast<uint16_t>((live.flags & ~kMirrorBits) | (saved.flags & kMirrorBits));
}

/// Maps the live outline onto the saved rectangle, which lies 4 bytes into the saved shape block.
void restoreOutline(const UndoEntry& entry, xt::BoxRecord& live)
{
    // Nothing changes when the handle or its block is null, or when the block is shorter than
    // kShapeDataKept bytes; this keeps the read at the header's rect offset inside the block.
    const xt::Handle data = xt::readAt<xt::Handle>(&live, xt::kRecordTopLeft);
    if (!data || !*data || xt::calls::GetHandleSize(data) < static_cast<int32_t>(kShapeDataKept))
        return;
    xt::RecordRect current{};
    // The live rectangle goes into a local first, and the call gets it together with the saved
    // rectangle at the same header offset in entry.shapeData.
    std::memcpy(&current, *data + offsetof(xt::ShapeDataHeader, rect), sizeof current);
    xt::calls::XsiOp1289(data, &current, entry.shapeData + offsetof(xt::ShapeDataHeader, rect));
}

void moveBack(const UndoEntry& entry)
{
    // A zero offset means there is nothing to move, so the host is not called. Otherwise the item
    // goes by the negated offset: a recorded (v 10, h -4) moves back by h 4, v -10.
    if (entry.fitOffset.v == 0 && entry.fitOffset.h == 0)
        return;
    foundation::reportHostResult(xt::calls::BoxOp1804(entry.item, -entry.fitOffset.h, -entry.fitOffset.v, 0));
}

} // namespace

// A function-local static: one list for the whole program, made on first use. RestoreTextBox adds
// to it and clearUndoneMarkers empties it.
std::vector<int32_t>& markedForUndo()
{
    static std::vector<int32_t> boxes;
    return boxes;
}

void RestoreItemFromUndo(const UndoEntry& entry)
{
    const RestoreSet set = restoreSetFor(entry.kind, entry.shape);
    {
        // The lease lives only in this block, so the record is stored back and released before the
        // story and the move touch the item.
        foundation::BoxRecordLease live = foundation::BoxRecordLease::of(entry.item);
        // Without a record, the whole restore is skipped, including the story and the move.
        if (!live)
            return;
        copySpans(set, entry.boxRecord, *live.get());
        if (set.shapeData)
            restoreOutline(entry, *live.get());
        live.storeTo(entry.item, 0);
    }
    if (set.text)
        RestoreTextBox(entry);
    // The move comes last, after the fields and the story are back.
    moveBack(entry);
}

} // namespace amplex
