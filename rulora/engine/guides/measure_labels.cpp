// Tagging, finding and deleting measurement labels.
#include "rulora/engine/guides/measure_labels.h"

#include <cstring>

#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/document/data_blocks.h"
#include "foundation/document/item_walk.h"
#include "rulora/engine/document/current_document.h"

namespace rulora {
namespace {

constexpr char kMeasureText[] = "measure";
constexpr int32_t kWalkFlag = 1;
constexpr uint8_t kDeleteFlag = 1;

/// A copy of the item's label block, or null. "No block" is also what a failing call answers: it is
/// confirmed by asking again.
xt::Handle labelBlock(int32_t item)
{
    if (xt::Handle block = foundation::GetXtData(item, foundation::XtDataBox, kMeasureBlockId))
        return block;
    return foundation::GetXtData(item, foundation::XtDataBox, kMeasureBlockId);
}

/// The front item of a page, 0 when none.
int32_t firstItemOf(int16_t page)
{
    int32_t item = 0;
    xt::calls::GetFirstItem(documentRef(), page, kWalkFlag, &item);
    return item;
}

} // namespace

void TagMeasureBox(int32_t item)
{
    xt::Handle block = xt::calls::NewHandle(kMeasureBlockSize);
    if (!block)
        return;
    std::memset(*block, 0, kMeasureBlockSize);
    std::memcpy(*block, kMeasureText, sizeof kMeasureText);
    foundation::SetXtData(item, foundation::XtDataBox, kMeasureBlockId, block);
    xt::calls::DisposeHandle(block);
}

int32_t DeleteIfMeasureBox(int32_t item)
{
    xt::Handle block = labelBlock(item);
    if (!block)
        return 0;
    xt::calls::DisposeHandle(block);
    xt::calls::ItemOp198(item, kDeleteFlag);
    return 0;
}

void DeleteMeasureBoxes(int16_t page)
{
    Location pageLocation{};
    GetPageLocation(page, 0, &pageLocation);
    int32_t item = firstItemOf(page);
    while (item != 0) {
        const int32_t next = foundation::confirmedNextItem(item, kWalkFlag);
        if (xt::calls::ItemTypeOp765(item) <= 0 && xt::calls::ItemTypeOp764(item) <= 0) {
            Location location{};
            xt::calls::GetBoxBounds(item, 0, &location);
            if (location.pageKey == pageLocation.pageKey || isSpecialSpread(location.pageNumber))
                DeleteIfMeasureBox(item);
        }
        item = next;
    }
}

} // namespace rulora
