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

/// The page the Guides window opened on: the page Copy copies from.
int16_t& windowPage();

/// Copies the window page's chosen guides to "To page:"; vertical guides are mirrored from a left to a
/// right page (and back) with "Auto mirror" in a facing-pages document. `notify` tells the host the
/// destination changed.
void CopyGuidesToPage(bool notify);
/// Moves the chosen guides by "X:" and "Y:"; a page guide moved off its page is deleted.
void ShiftGuides();
/// Turns the chosen vertical guides about the page's middle.
void FlipGuides();
/// Deletes the chosen guides, and the measurement labels, of every page of the range; over the whole
/// document only after the user agreed.
void DeleteGuides();

} // namespace rulora
