// The windows' page range items.
#include "rulora/ui/page_range_fields.h"

#include <algorithm>

#include "foundation/binding/calls/lists.h"
#include "foundation/dialog/dialog_fields.h"
#include "rulora/resources/dialog_resources.h"

namespace rulora::ui {
namespace {

using foundation::dialog::chosenRow;
using foundation::dialog::readNumber;
using foundation::dialog::showNumber;

// One whole page in the xt::Fixed values the number fields hold. Pages go in multiplied by it and
// come out divided, so page 3 is shown as 0x30000.
constexpr xt::Fixed kOne = 0x10000;
constexpr int32_t kWholeNumberUnit = 0x6B;
constexpr int32_t kRowDisabled = 0;
constexpr int32_t kMostPage = 32767;

int32_t readPage(int32_t item, int32_t kept)
{
    // The integer division drops any fraction typed into the field. For example, 2.7 is held as
    // 0x2B333 and reads as page 2.
    return readNumber(item, kept * kOne) / kOne;
}

int32_t chosenRangeRow(const RangeItems& items, int32_t kept)
{
    // The clamp keeps the switch and the row comparisons on one of the three rows. A popup row of
    // 5 becomes RangeRowDocument, and -1 becomes RangeRowCurrentPage.
    return std::clamp<int32_t>(chosenRow(items.popup, kept), RangeRowCurrentPage, RangeRowDocument);
}

} // namespace

void setUpRangeFields(const RangeItems& items, const ShownPages& shown)
{
    // On a two-page master the first-page field takes 1 to 2, while the last-page field still
    // takes 1 to 32767.
    foundation::dialog::setUpNumberField(items.firstPage, kWholeNumberUnit, kOne, shown.lastPage() * kOne);
    foundation::dialog::setUpNumberField(items.lastPage, kWholeNumberUnit, kOne, kMostPage * kOne);
}

void showRange(const RangeItems& items, PageRange& range, const ShownPages& shown)
{
    xt::calls::SetPopupMenuResource(items.popup, nullptr, RangeMenu);
    // The range's row moves down one step at a time. A Document row on a one-page master falls to
    // Pages: and then to Current page, so it never stays on a greyed row.
    if (shown.master) {
        xt::calls::ListOp1621(items.popup, RangeRowDocument, kRowDisabled);
        if (range.row == RangeRowDocument)
            range.row = RangeRowPages;
        if (!shown.twoPageMaster) {
            xt::calls::ListOp1621(items.popup, RangeRowPages, kRowDisabled);
            if (range.row == RangeRowPages)
                range.row = RangeRowCurrentPage;
        }
    }
    // The row is chosen only after the corrections above, so the popup never opens on a disabled
    // row.
    foundation::dialog::chooseRow(items.popup, range.row);
    showNumber(items.firstPage, range.first * kOne);
    showNumber(items.lastPage, range.last * kOne);
}

void updateRangeFields(const RangeItems& items, PageRange& range, const ShownPages& shown)
{
    range.row = chosenRangeRow(items, range.row);
    const bool pages = range.row == RangeRowPages;
    for (const int32_t item : {items.firstPage, items.lastPage, items.tilde})
        foundation::dialog::setEnabled(item, pages);
    if (!pages)
        return;
    // For example, with first typed as 0 and last as 2 after a first of 5, first becomes 1 and
    // last becomes lastPage(). A last of 0 also becomes lastPage().
    range.first = std::max(readPage(items.firstPage, range.first), 1);
    range.last = readPage(items.lastPage, range.last);
    if (range.last < 1 || range.last < range.first)
        range.last = shown.lastPage();
    // Both fields are shown again so that they hold the corrected values rather than what was
    // typed.
    showNumber(items.firstPage, range.first * kOne);
    showNumber(items.lastPage, range.last * kOne);
}

void readRange(const RangeItems& items, PageRange& range, const ShownPages& shown, int32_t currentPage)
{
    range.row = chosenRangeRow(items, range.row);
    switch (range.row) {
    case RangeRowCurrentPage:
        range.first = range.last = currentPage;
        break;
    case RangeRowPages:
        // Unlike updateRangeFields, the typed pages are taken as they stand here, so a last page
        // past the document reaches the later check.
        range.first = readPage(items.firstPage, range.first);
        range.last = readPage(items.lastPage, range.last);
        break;
    // After the clamp, the default case is reached only by RangeRowDocument.
    default:
        range.first = 1;
        range.last = shown.lastPage();
        break;
    }
}

void showLastPage(const RangeItems& items, int32_t last)
{
    showNumber(items.lastPage, last * kOne);
}

} // namespace rulora::ui
