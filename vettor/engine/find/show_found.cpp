// Selecting the found item or text and scrolling the view, with the view's arithmetic as the host draws it:
// spreads one under another, each a pitch of pixels tall, edges scaled and rounded to the nearest pixel.
#include "vettor/engine/find/show_found.h"

#include <algorithm>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/calls/view.h"
#include "xtapi/box_record.h"
#include "xtapi/text_records.h"
#include "xtapi/view_records.h"

namespace vettor {
namespace {

/// 2.5 points of each spread's strip lie under the next one, and 3 pixels part them.
constexpr xt::Fixed kStripOverlap = 5 * xt::kFixedOne / 2;
constexpr xt::Fixed kStripGap = 3 * xt::kFixedOne;

/// (v + 0.5) >> 16, rounding halves up, with an arithmetic shift.
int32_t nearest(xt::Fixed value)
{
    return static_cast<int32_t>((int64_t{value} + xt::kFixedOne / 2) >> 16);
}

/// The pixels from one spread's top to the next one's at the view's scale.
int32_t spreadPitch(xt::DocumentRef document, xt::Fixed scale)
{
    xt::Fixed strip = 0;
    xt::calls::XdnOp518(document, &strip);
    return nearest(xt::calls::FixedMultiply(strip - kStripOverlap, scale) + kStripGap);
}

/// The item's rectangle in view pixels, or nothing when the host cannot say where it is.
std::optional<xt::ViewRect> itemInView(const SearchStart& start, int32_t item, xt::Fixed scale)
{
    xt::FixedRect bounds{};
    xt::PlaceRecord place{};
    if (xt::calls::ItemOp224(item, &bounds.top, 1, 1) != 0 || xt::calls::GetBoxBounds(item, 0, &place) != 0)
        return std::nullopt;
    // The document view shows every spread, one under the other; the master view one master spread.
    const int64_t offset = start.mastersShown ? 0 : int64_t{spreadPitch(start.document, scale)} * place.spread;
    xt::calls::XfsOp624(&bounds.top, scale);
    const int32_t x = nearest(bounds.left);
    const auto y = static_cast<int32_t>(std::clamp<int64_t>(offset + nearest(bounds.top), INT32_MIN, INT32_MAX));
    const int32_t width = nearest(bounds.right) - x;
    const int32_t height = nearest(bounds.bottom) - nearest(bounds.top);
    xt::ViewRect rect{};
    xt::calls::XfsOp615(&rect, x, y, x + width, y + height);
    return rect;
}

/// A position that centres `size` pixels at `at` in `room`, held within 0 and `largest`.
int32_t centred(int32_t at, int32_t size, int32_t room, int32_t largest)
{
    const int64_t position = int64_t{at} - (int64_t{room} - size) / 2;
    return static_cast<int32_t>(std::clamp<int64_t>(position, 0, std::max(largest, 0)));
}

} // namespace

void scrollItemIntoView(const SearchStart& start, int32_t item, ScrollMode mode)
{
    xt::Fixed scale = xt::kFixedOne;
    xt::ViewPoint now{};
    xt::ViewPoint largest{};
    xt::ViewRect visible{};
    if (xt::calls::LayoutWindowOp3552(start.window, &scale) != 0 || xt::calls::XdnOp3553(start.document, &now) != 0
        || xt::calls::XdnOp3555(start.document, &largest) != 0 || xt::calls::DocumentOp625(start.document, &visible) != 0)
        return;
    const auto rect = itemInView(start, item, scale);
    if (!rect)
        return;
    xt::ViewRect met{};
    xt::calls::XfsOp621(&met, &*rect, &visible);
    const bool seen = mode == ScrollMode::AnyOfIt ? xt::calls::XfsOp619(&met) == 0 : xt::calls::XfsOp618(&visible, &*rect) != 0;
    if (seen)
        return;
    const int32_t width = rect->right - rect->left;
    const int32_t height = rect->bottom - rect->top;
    const xt::ViewPoint wanted{centred(rect->left, width, visible.right - visible.left, largest.x),
        centred(rect->top, height, visible.bottom - visible.top, largest.y)};
    if (wanted == now)
        return;
    xt::ViewPoint taken{};
    xt::calls::PlatformOp1172(start.window, wanted.x, wanted.y, &taken);
}

void selectFoundItem(const SearchStart& start, int32_t item)
{
    xt::calls::SetCurrentBox(0);
    xt::calls::ItemTypeOp773(item);
    xt::calls::SetCurrentBox(item);
    scrollItemIntoView(start, item, ScrollMode::AllOfIt);
}

void selectFoundText(const SearchStart& start, int32_t box, const TextHit& hit)
{
    xt::calls::SetCurrentBox(box);
    int32_t current = 0;
    xt::calls::GetCurrentBox(&current);
    if (current == 0 || xt::calls::IsTextBox(current) <= 0)
        return;
    xt::calls::SetTextSelection(hit.story, hit.start, hit.end, 1);
    xt::TextRangeLines lines{};
    int32_t holder = 0;
    if (xt::calls::TextOp690(hit.start, hit.end, &lines, &holder) != 0 || holder == 0) {
        scrollItemIntoView(start, box, ScrollMode::AllOfIt);
        return;
    }
    // The lines' rectangle becomes the view's pixels in place.
    if (xt::calls::BoxOp2973(holder, &lines) != 0)
        return;
    xt::calls::StoryOp1384(start.window, &lines, static_cast<int32_t>(ScrollMode::AllOfIt));
}

} // namespace vettor
