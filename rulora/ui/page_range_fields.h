// The page range of the Grids and Guides windows: a popup ("Current page", "Pages:", "Document"), the
// first and last page fields and the "~" between them, kept in each window's own settings.
#pragma once

#include <cstdint>

namespace rulora::ui {

enum RangeRow : int32_t {
    RangeRowCurrentPage = 0,
    RangeRowPages = 1,
    RangeRowDocument = 2,
};

struct RangeItems {
    int32_t popup;
    int32_t firstPage;
    int32_t lastPage;
    int32_t tilde;
};

/// A range as a window's settings hold it.
struct PageRange {
    int32_t row = RangeRowCurrentPage;
    int32_t first = 1;
    int32_t last = 1;
};

/// What the window shows: a master spread of one or two pages, or the document's pages.
struct ShownPages {
    bool master = false;
    bool twoPageMaster = false;
    int32_t pageCount = 1;

    /// The last page a range may name: the document's, or the pages of the master spread shown.
    int32_t lastPage() const { return master ? (twoPageMaster ? 2 : 1) : pageCount; }
};

/// The page fields take whole numbers: the first page up to the last there is, the last page any page
/// number, so that a range past the document reaches the check that tells the user.
void setUpRangeFields(const RangeItems& items, const ShownPages& shown);

/// The popup's rows as the spread shown allows (no "Document" on a master spread, nor "Pages:" on a
/// one-page master), the range's row moved off a row it cannot take, and the range shown.
void showRange(const RangeItems& items, PageRange& range, const ShownPages& shown);

/// The popup's row into the range; for "Pages:" the fields are enabled, a first page below 1 becomes 1 and
/// a last page below 1 or below the first becomes the last there is, and both are shown again. The other
/// rows grey the fields.
void updateRangeFields(const RangeItems& items, PageRange& range, const ShownPages& shown);

/// The range the popup and the fields name: "Current page" is `currentPage` alone, "Document" 1 to the
/// last page there is.
void readRange(const RangeItems& items, PageRange& range, const ShownPages& shown, int32_t currentPage);

/// Shows the last page in its field (after a correction).
void showLastPage(const RangeItems& items, int32_t last);

} // namespace rulora::ui
