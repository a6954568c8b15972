// The Function tab's workers: the guides of a page copied to another page, shifted, flipped from left to
// right, or deleted, over the guide settings' page range. "Guides:" chooses which of four lists they touch:
// horizontal or vertical guides, of the page or of its spread.
#pragma once

#include <cstdint>

namespace rulora {

/// The rows of the "Guides:" popup, and which lists each takes.
struct GuideLists {
    bool pageHorizontal;
    bool pageVertical;
    bool spreadHorizontal;
    bool spreadVertical;
};
GuideLists guideListsOf(int32_t functionGuides);

/// Copies the chosen guides of page `source` (the page the Guides window opened on) to "To page:";
/// vertical guides are mirrored from a left to a right page (and back) with "Auto mirror" in a
/// facing-pages document. `notify` tells the host the destination changed.
void CopyGuidesToPage(int16_t source, bool notify);
/// Moves the chosen guides by "X:" and "Y:"; a page guide moved off its page is deleted.
void ShiftGuides();
/// Turns the chosen vertical guides about the page's middle.
void FlipGuides();
/// Whether Delete would work on the whole document, which the user is asked about first.
bool deletesInWholeDocument();
/// Deletes the chosen guides, and the measurement labels, of every page of the range.
void DeleteGuides();

} // namespace rulora
