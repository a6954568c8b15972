// The current document, its window and where its pages lie.
#include "rulora/engine/document/current_document.h"

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/view.h"
#include "foundation/binding/host_failures.h"

namespace rulora {

std::optional<xt::DocumentRef> currentDocument()
{
    // The id starts at -1, so a host that writes nothing counts as no document; any negative id
    // gives nullopt.
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    if (id < 0)
        return std::nullopt;
    return xt::calls::GetDocumentRef(id);
}

xt::DocumentRef documentRef()
{
    // 0 names no document, so the calls here that take the document or its window pass 0 when none
    // is open.
    return currentDocument().value_or(0);
}

xt::WindowRef documentWindow()
{
    const std::optional<xt::DocumentRef> document = currentDocument();
    if (!document)
        return 0;
    // Stays 0 when the host writes no window.
    xt::WindowRef window = 0;
    xt::calls::GetDocumentWindow(*document, &window);
    return window;
}

int32_t GetCurrentPage(int16_t* page)
{
    int32_t shown = 0;
    const int32_t status = xt::calls::GetWindowValue3563(documentWindow(), &shown);
    // The page is written only when the host succeeds and the caller gave a place for it; the
    // status is reported either way and then returned.
    if (status == 0 && page)
        *page = static_cast<int16_t>(shown);
    foundation::reportHostResult(status);
    return status;
}

int16_t GetPageCount()
{
    xt::PageInfo info{};
    // Preset so that a host that fills nothing leaves -1 as the count.
    info.pageCount = -1;
    xt::calls::GetPageInfo(documentRef(), &info);
    return info.pageCount;
}

int32_t GetPageLocation(int16_t page, int16_t set, Location* record)
{
    const int32_t status = xt::calls::PageOp3594(documentWindow(), page, set, record);
    foundation::reportHostResult(status);
    return status;
}

int32_t GetItemLocation(int32_t item, Location* record)
{
    // Unlike GetPageLocation, the host status is returned without being reported.
    return xt::calls::GetBoxBounds(item, 0, record);
}

std::vector<xt::PageTableEntry> SpreadPageTable(int16_t spread)
{
    std::vector<xt::PageTableEntry> table;
    int32_t pageItem = 0;
    xt::calls::DocumentOp864(documentRef(), spread, &pageItem);
    // The spread's page item, found through DocumentOp864, carries the table in its box record; no
    // page item or no record gives an empty table.
    void* record = pageItem != 0 ? xt::calls::GetBoxRecord(nullptr, pageItem, 0) : nullptr;
    if (!record)
        return table;
    auto handle = static_cast<xt::Handle>(record);
    const int32_t size = xt::calls::GetHandleSize(handle);
    // The block must reach the first entry's offset before the count is read, and each entry is
    // taken only if it lies wholly inside the block. Example: a block of kPageTableEntries bytes
    // plus two entries and a count of 3 yields two entries.
    if (size >= static_cast<int32_t>(xt::kPageTableEntries)) {
        const auto count = xt::readAt<int16_t>(*handle);
        for (int16_t i = 0; i < count; ++i) {
            const size_t at = xt::kPageTableEntries + static_cast<size_t>(i) * sizeof(xt::PageTableEntry);
            if (static_cast<size_t>(size) < at + sizeof(xt::PageTableEntry))
                break;
            table.push_back(xt::readAt<xt::PageTableEntry>(*handle, at));
        }
    }
    // Released once the entries are copied into the vector.
    xt::calls::ReleaseBoxRecord(record, 1);
    return table;
}

bool showsMasterPages()
{
    uint8_t flag = 0;
    // Preset to 0, so false when the host writes nothing.
    xt::calls::GetWindowPageFlag(documentWindow(), &flag);
    return flag != 0;
}

bool isRightHandPage(int16_t page)
{
    uint8_t flag = 0;
    // Preset to 0, so false when the host writes nothing.
    xt::calls::XmbOp809(documentRef(), page, &flag);
    return flag != 0;
}

void NotifyDocumentChanged(int16_t page)
{
    xt::calls::DocumentOp870(documentRef(), page);
}

bool TestPageOp868(int16_t page)
{
    // Only a host result of 0 counts as done.
    return xt::calls::DocumentOp868(documentWindow(), page) == 0;
}

} // namespace rulora
