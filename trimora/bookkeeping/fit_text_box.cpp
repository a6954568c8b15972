// FitTextBoxHeight through the layout probe and the item record.
#include "trimora/bookkeeping/fit_text_box.h"

#include <optional>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/box_record_lease.h"
#include "foundation/document/text_box.h"
#include "xtapi/text_records.h"

namespace trimora {
namespace {

// Sizes in xt::Fixed units: a 2 pt step, a 150 pt upper stop for growing, and a 12 pt lower stop
// for shrinking.
constexpr xt::Fixed kStep = 2 * xt::kFixedOne;
constexpr xt::Fixed kTallest = 150 * xt::kFixedOne;
constexpr xt::Fixed kShortest = 12 * xt::kFixedOne;
/// More steps than any box between 12 pt and 150 pt can take, should the host answer oddly.
constexpr int kMostSteps = 200;

/// Whether the box's text runs past it; nullopt when the host gives no layout.
std::optional<bool> overflows(int32_t box)
{
    // Starts as an empty handle, which the host fills with one LineRecord per laid-out line.
    xt::Handle lines = xt::calls::NewHandle(0);
    if (!lines)
        return std::nullopt;
    int32_t probed = box;
    int32_t first = 0;
    std::optional<bool> result;
    // The box and first-line values are passed by address, so copies are handed over. A nonzero
    // status leaves result as nullopt.
    if (xt::calls::CopyTextToHandle2828(&probed, &first, 0, nullptr, &lines) == 0) {
        const int32_t count = xt::calls::GetHandleSize(lines) / static_cast<int32_t>(sizeof(xt::LineRecord));
        if (count > 0) {
            // Only the last line's fit flag decides whether the box overflows.
            const auto last = xt::readAt<xt::LineRecord>(*lines, static_cast<size_t>(count - 1) * sizeof(xt::LineRecord));
            result = last.fit == xt::kLineDoesNotFit;
        } else {
            // A layout with no lines counts as fitting.
            result = false;
        }
    }
    // Freed on every path once made, whether the layout call succeeded or not.
    xt::calls::DisposeHandle(lines);
    return result;
}

bool moveBottom(int32_t box, xt::Fixed by)
{
    // A box with no record, or one whose store fails, reports false, and the fitting loops stop at
    // that.
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return false;
    xt::FixedRect rect = record->geometry.rect;
    // Only the bottom edge moves, so the top of the box stays where it was.
    rect.bottom += by;
    record->geometry.rect = rect;
    return record.store(0);
}

xt::Fixed heightOf(int32_t box)
{
    // Gives 0 when there is no record.
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return 0;
    const xt::FixedRect rect = record->geometry.rect;
    return rect.bottom - rect.top;
}

} // namespace

void FitTextBoxHeight(int32_t box)
{
    if (foundation::boxKind(box) != foundation::BoxKind::Text)
        return;
    std::optional<bool> over = overflows(box);
    if (!over)
        return;
    // Growing stops once the text fits, once 150 pt is reached, after 200 steps, or once the
    // layout can no longer be read, since value_or(false) treats nullopt as fitting.
    if (*over) {
        for (int step = 0; step < kMostSteps && over.value_or(false) && heightOf(box) < kTallest; ++step) {
            if (!moveBottom(box, kStep))
                return;
            over = overflows(box);
        }
        return;
    }
    // Shrinking stops once the text overflows, once the box is 12 pt or less, after 200 steps, or
    // on a failed layout. For example, a 16 pt box whose text fits at 14 and at 12 stops at 12,
    // and then grows back to 14.
    for (int step = 0; step < kMostSteps && !over.value_or(true) && heightOf(box) > kShortest; ++step) {
        if (!moveBottom(box, -kStep))
            return;
        over = overflows(box);
    }
    // Makes up for the last 2 pt shrink whatever ended the loop; if a move failed, the return
    // above skips it.
    moveBottom(box, kStep);
}

} // namespace trimora
