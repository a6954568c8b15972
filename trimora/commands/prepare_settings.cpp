// PrepareDialogSettings.
#include "trimora/commands/prepare_settings.h"

#include <algorithm>
#include <optional>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/document/box_record_lease.h"
#include "trimora/engine/mark_run.h"
#include "trimora/settings/block_io.h"
#include "trimora/settings/trimora_state.h"

namespace trimora {
namespace {

constexpr Fixed kBoxSafetyInset = 36 * xt::kFixedOne;
constexpr Fixed kBoxBleed = 9 * xt::kFixedOne;

// A line's endpoints may come in either order, so they are sorted into top-left and bottom-right.
// Any other unframed box takes its bounds from the host. When the host fails, the result is none,
// and the caller falls back to the page's settings.
std::optional<xt::FixedRect> boxRect(int32_t box)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return std::nullopt;
    const xt::FixedRect r = record->geometry.rect;
    if (xt::shape::isLine(record->shape))
        return xt::FixedRect{std::min(r.top, r.bottom), std::min(r.left, r.right), std::max(r.top, r.bottom),
            std::max(r.left, r.right)};
    if (xt::shape::isFramed(record->shape))
        return r;
    xt::FixedRect bounds{};
    if (xt::calls::ItemOp224(box, &bounds.top, 0, 0) != 0)
        return std::nullopt;
    return bounds;
}

/// Keeps a stored safety size as the same inset on a box of another size.
Fixed keptSafety(Fixed safety, Fixed oldTrim, Fixed boxSize)
{
    // A safety size at or above the limit is a centred size: the inset it kept inside the old trim
    // is centred again on the new size. A smaller size is an inset and is kept, unless it reaches
    // half the box, which gives 0.
    if (safety >= kSafetyInsetLimit)
        return safetyForBox(boxSize, oldTrim - safety);
    return safety >= boxSize / 2 ? 0 : safety;
}

/// A spread coordinate in its page's coordinates; one that lands beyond what a Fixed holds is held at the
/// application's limit, which no run then reaches.
Fixed pageOffset(Fixed spread, Fixed pageOrigin)
{
    // The subtraction is done in 64 bits so that far-apart coordinates cannot overflow before they
    // are clamped.
    return static_cast<Fixed>(std::clamp<int64_t>(int64_t{spread} - pageOrigin, -int64_t{kFarthest}, kFarthest));
}

/// Whether the box's size is one a CropSet can hold.
bool measurable(const xt::FixedRect& rect)
{
    // The widths are computed in 64 bits, because right minus left can exceed what a Fixed holds.
    return int64_t{rect.right} - rect.left <= kFarthest && int64_t{rect.bottom} - rect.top <= kFarthest;
}

void prepareBox(TrimoraState& kept, int32_t box, const xt::FixedRect& rect, PreparedSettings& prepared)
{
    // Safety sizes are worked out from the stored trim before the trim is overwritten with the
    // box's own size, so these steps must stay in this order.
    CropSet& s = kept.working;
    const Fixed width = rect.right - rect.left;
    const Fixed height = rect.bottom - rect.top;
    // The mode and stamp are reset first, so a box with no stored block stays ModeBox with an
    // empty stamp, and no earlier marks are deleted for it.
    kept.mode = ModeBox;
    kept.boxStamp = {};
    const StoredBlock stored = readBoxCropSetBlock(box);
    prepared.unknownBlock = stored.unknownSize;
    if (const std::optional<CropSetBlock>& block = stored.block) {
        kept.mode = ModeBoxWithMarks;
        s = block->cropSet;
        kept.boxStamp = {block->stampTime, block->stampTicks};
        s.safetyWidth = keptSafety(s.safetyWidth, s.trimWidth, width);
        s.safetyHeight = keptSafety(s.safetyHeight, s.trimHeight, height);
    } else {
        s.safetyWidth = safetyForBox(width, kBoxSafetyInset);
        s.safetyHeight = safetyForBox(height, kBoxSafetyInset);
        s.bleedWidth = kBoxBleed;
        s.bleedHeight = kBoxBleed;
        s.verticalCenter = 0;
        s.horizontalCenter = 0;
    }
    s.trimWidth = width;
    s.trimHeight = height;
    xt::PlaceRecord place{};
    xt::calls::GetBoxBounds(box, 0, &place);
    Fixed pageWidth = 0;
    xt::calls::XdnOp519(kept.document, &pageWidth);
    // A box wider than one page is taken to lie across the spread, so its position stays in spread
    // coordinates.
    const bool inSpread = pageWidth < width;
    // Above or left of its page a box's position is negative, and stays so: its marks stand where it is.
    s.verticalPosition = inSpread ? rect.top : pageOffset(rect.top, place.pageTop);
    s.horizontalPosition = inSpread ? rect.left : pageOffset(rect.left, place.pageLeft);
}

int32_t currentPage(xt::DocumentRef document)
{
    xt::WindowRef window = 0;
    int32_t page = 0;
    // With no window, page 0 is used.
    if (xt::calls::GetDocumentWindow(document, &window) == 0 && window != 0)
        xt::calls::GetWindowValue3563(window, &page);
    return page;
}

} // namespace

// For example, a 60 pt box with a 36 pt inset has a centred size of 24, which is under the limit,
// so each side keeps 18. A box 30 pt or narrower cannot hold two 18 pt insets and gets 0.
Fixed safetyForBox(Fixed boxSize, Fixed inset)
{
    const Fixed centred = boxSize - inset;
    if (centred >= kSafetyInsetLimit)
        return centred;
    const Fixed eachSide = std::max(inset / 2, 0);
    return 2 * eachSide >= boxSize ? 0 : eachSide;
}

PreparedSettings PrepareDialogSettings()
{
    TrimoraState& kept = state();
    PreparedSettings prepared;
    kept.box = 0;
    kept.boxStamp = {};
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    // If the host gives no bounds for the current box, the box is ignored and the page's settings
    // are used instead.
    const std::optional<xt::FixedRect> rect = box != 0 ? boxRect(box) : std::nullopt;
    // The function returns before kept.box is set, so no box is recorded for a dialog that will
    // not open.
    if (rect && !measurable(*rect)) {
        prepared.boxTooLarge = true;
        return prepared;
    }
    if (rect) {
        kept.box = box;
        prepareBox(kept, box, *rect, prepared);
        // opened keeps the settings as the dialog first showed them, separate from the working
        // copy the user edits.
        kept.opened = kept.working;
        return prepared;
    }
    const StoredBlock stored = readPageCropSetBlock(currentPage(kept.document));
    prepared.unknownBlock = stored.unknownSize;
    if (stored.block) {
        kept.mode = ModePageMarks;
        kept.working = stored.block->cropSet;
    } else {
        // A block Trimora cannot read still says the page was marked: its marks are replaced.
        kept.mode = stored.unknownSize ? ModePageMarks : ModeNoMarks;
        // A page with no stored block starts from the sizes remembered from the last page run.
        putRememberedSizes(kept.remembered, kept.working);
    }
    kept.opened = kept.working;
    return prepared;
}

} // namespace trimora
