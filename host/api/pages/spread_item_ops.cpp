// The page item of a spread and its page table, and the window's page record.
#include <algorithm>
#include <cstring>

#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/api/pages/spread_records.h"
#include "host/model/pages/page_table.h"
#include "win32/standin.h"
#include "xtapi/ops/pages.h"

namespace host::api {
namespace {

/// (document, spread, &item): the page item of spread `spread` (from 0) of the pages the layout
/// window shows, document pages or masters; 0 and a failure for a spread it does not have.
int32_t DocumentOp864(xt::DocumentRef document, int32_t spread, int32_t* item)
{
    // The item is cleared before any check, so a failed call leaves 0 behind, as failDocumentOp864
    // does for an injected failure.
    if (item)
        *item = 0;
    model::Layout* layout = layoutOfDocument(document);
    if (!layout || !item || spread < 0)
        return -1;
    // The key pairs the list the window shows (masters or document pages) with the spread index,
    // so one number names different spreads in master view and in document view.
    const model::SpreadKey key{layout->view().showsMasters(), static_cast<size_t>(spread)};
    // A spread index past the last spread has no slots and fails here, before itemOf is asked for
    // it.
    if (model::slotsOfSpread(*layout, key).empty())
        return -1;
    *item = layout->spreadItems().itemOf(key);
    return 0;
}

/// (window, &record): the place record of the window's current page; its spread number (at 0) is
/// the one DocumentOp864 and PageOp866 take.
int32_t PageOp3596(xt::WindowRef window, void* record)
{
    const model::Layout* layout = layoutShowing(window);
    // Without pages there is no current slot to describe, so the call fails before currentSlot is
    // reached.
    if (!layout || !record || layout->pageCount() == 0)
        return -1;
    xt::writeAt(record, model::placeOf(*layout, model::currentSlot(*layout)));
    return 0;
}

int32_t failDocumentOp864(xt::DocumentRef, int32_t, int32_t* item)
{
    if (item)
        *item = 0;
    return -1;
}

std::optional<model::SpreadKey> spreadOfItem(model::Layout& layout, int32_t item)
{
    // Item 0 is what DocumentOp864 writes on failure, so it never maps to a spread; any other item
    // is looked up among the layout's spread items.
    return item == 0 ? std::nullopt : layout.spreadItems().spreadOf(item);
}

} // namespace

void* spreadRecordOf(int32_t item)
{
    model::Layout* layout = currentLayout();
    const auto key = layout ? spreadOfItem(*layout, item) : std::nullopt;
    const auto table = key ? model::pageTableOf(*layout, *key) : std::nullopt;
    if (!table)
        return nullptr;
    // The page table is turned into bytes and copied into a new handle; gaveOut then files the
    // handle under its spread key, which is how releaseSpreadRecord and applySpreadRecord
    // recognise it later.
    const std::vector<uint8_t> bytes = model::pageTableBytes(*table);
    xt::Handle handle = win32::newHandle(static_cast<int32_t>(bytes.size()));
    if (!handle)
        return nullptr;
    std::memcpy(*handle, bytes.data(), bytes.size());
    layout->spreadItems().gaveOut(handle, *key);
    return handle;
}

bool releaseSpreadRecord(void* record)
{
    model::Layout* layout = currentLayout();
    // A handle is disposed only when takeBack accepts it; a record the spread items do not know
    // returns false and is left alone.
    if (!layout || !record || !layout->spreadItems().takeBack(record))
        return false;
    win32::disposeHandle(static_cast<xt::Handle>(record));
    return true;
}

std::optional<int16_t> applySpreadRecord(void* record)
{
    model::Layout* layout = currentLayout();
    // recordOf gives the spread the record was handed out for. An unknown record yields nullopt,
    // distinct from the -1 returned when the bytes do not parse or the margins are refused.
    const auto key = layout && record ? layout->spreadItems().recordOf(record) : std::nullopt;
    if (!key)
        return std::nullopt;
    const auto handle = static_cast<xt::Handle>(record);
    // A negative handle size is clamped to 0 by max, so the conversion to size_t cannot wrap.
    const auto table = model::pageTableFromBytes(reinterpret_cast<const uint8_t*>(*handle),
        static_cast<size_t>(std::max(win32::handleSize(handle), 0)));
    if (!table || !model::applyPageTableMargins(*layout, *key, *table))
        return int16_t{-1};
    return int16_t{0};
}

std::optional<int32_t> spreadItemBounds(int32_t item, xt::Fixed* bounds)
{
    model::Layout* layout = currentLayout();
    const auto key = layout ? spreadOfItem(*layout, item) : std::nullopt;
    // Nullopt means the item names no spread; -1 means the spread exists but has no table or
    // bounds is null, so a caller can tell the two apart.
    if (!key)
        return std::nullopt;
    const auto table = model::pageTableOf(*layout, *key);
    if (!table || !bounds)
        return -1;
    // Top and left come from the first entry only, while bottom and right grow to the largest of
    // all entries: entries {0,0,792,612} and {0,612,792,1224} give {0,0,792,1224}.
    xt::FixedRect rect{table->front().top, table->front().left, table->front().bottom, table->front().right};
    for (const xt::PageTableEntry& entry : *table) {
        rect.bottom = std::max(rect.bottom, entry.bottom);
        rect.right = std::max(rect.right, entry.right);
    }
    xt::writeAt(bounds, rect);
    return 0;
}

void registerSpreadItemOps(OperationRegistry& registry)
{
    // DocumentOp864 has its own failure, so an injected failure zeroes the item instead of leaving
    // it unset.
    registry.add<xt::op::DocumentOp864, &DocumentOp864, &failDocumentOp864>();
    registry.add<xt::op::PageOp3596, &PageOp3596>();
}

} // namespace host::api
