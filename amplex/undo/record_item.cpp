// RecordItemForUndo: one entry per item, taken before the item changes.
#include "amplex/undo/record_item.h"

#include <cstring>

#include "amplex/undo/text_runs_record.h"
#include "amplex/undo/undo_list.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {
namespace {

// Copies the first kShapeDataKept bytes of the shape-data handle kept in the record; a null
// handle, an empty one or one shorter than that is skipped, and the entry's bytes stay zero.
void copyShapeDataHead(const xt::BoxRecord& record, UndoEntry& entry)
{
    const xt::Handle data = xt::readAt<xt::Handle>(&record, xt::kRecordTopLeft);
    if (!data || !*data || xt::calls::GetHandleSize(data) < static_cast<int32_t>(kShapeDataKept))
        return;
    xt::calls::LockHandle(data);
    std::memcpy(entry.shapeData, *data, kShapeDataKept);
    xt::calls::UnlockHandle(data);
}

// The entry holds a byte copy of the whole box record, together with the fit offset of the command
// being run.
UndoEntry entryFor(int32_t item, const xt::BoxRecord& record, Anchored anchored, Replay replay)
{
    UndoEntry entry{};
    entry.kind = record.kind;
    entry.shape = record.shape;
    entry.item = item;
    entry.AnchoredItem = static_cast<uint8_t>(anchored);
    entry.ReplayItem = static_cast<uint8_t>(replay);
    std::memcpy(&entry.boxRecord, &record, sizeof entry.boxRecord);
    entry.fitOffset = fitOffset();
    if (xt::shape::hasShapeData(record.shape))
        copyShapeDataHead(record, entry);
    return entry;
}

} // namespace

void RecordItemForUndo(int32_t item, Anchored anchored, Replay replay)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(item);
    // An item whose record cannot be leased gets no entry.
    if (record)
        recordItemFromRecord(item, *record.get(), anchored, replay);
}

void recordItemFromRecord(int32_t item, const xt::BoxRecord& record, Anchored anchored, Replay replay)
{
    // Groups get no entry of their own.
    if (record.kind == static_cast<uint8_t>(xt::BoxKind::Group))
        return;
    UndoEntry entry = entryFor(item, record, anchored, replay);
    if (record.kind == static_cast<uint8_t>(xt::BoxKind::Text))
        recordTextRuns(item, entry);

    // An item without an entry stays as the scale leaves it when the user undoes it.
    xt::Handle handle = xt::calls::NewHandle(static_cast<int32_t>(sizeof entry));
    // The entry was never stored, so the run nodes recordTextRuns built for it are freed here;
    // otherwise nothing would own them.
    if (!handle) {
        freeRunNodes(entry);
        return;
    }
    std::memcpy(*handle, &entry, sizeof entry);
    // From here on the undo list owns the handle and frees it in freeEntries.
    undoList().append(handle);
    recordOutsideForUndo(item, TableItem::No);
}

void recordOutsideForUndo(int32_t item, TableItem table)
{
    // Something is noted only when the item has a shadow or a readable grid.
    if (auto state = readOutsideState(item, table))
        undoList().noteOutside(std::move(*state));
}

} // namespace amplex
