// The tag tests, guide-kind tests and the walks that delete what they accept.
#include "trimora/bookkeeping/mark_tags.h"

#include <vector>

#include "foundation/binding/calls/guides.h"
#include "foundation/binding/calls/item_walk.h"
#include "foundation/binding/calls/items.h"
#include "foundation/document/item_walk.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/block_io.h"
#include "xtapi/box_record.h"
#include "xtapi/page_records.h"

namespace trimora {
namespace {

// The flag passed to ItemOp198 with each item deleteMarkItems accepts.
constexpr uint8_t kDeleteFlag = 1;

// A filter page of 0 matches every item. Otherwise an item whose bounds cannot be read counts as
// off the page.
bool onFilteredPage(int32_t item, const MarkFilter& filter)
{
    if (filter.page == 0)
        return true;
    xt::PlaceRecord place{};
    return xt::calls::GetBoxBounds(item, 0, &place) == 0 && place.pageNumber == filter.page;
}

} // namespace

// An item with a block but no readable tag counts as a page mark, as do tagged kinds up to
// MarkSlug. An item without a block is never a mark.
bool isPageMarkItem(int32_t item, const MarkFilter& filter)
{
    if (!onFilteredPage(item, filter))
        return false;
    const auto block = readItemBlock(item);
    if (!block)
        return false;
    const auto tag = readMarkTag(*block);
    return !tag || tag->kind <= MarkSlug;
}

// Needs a tag of kind kBoxModeKind or above, and an empty filter stamp then accepts every such box
// mark.
bool isBoxMarkItem(int32_t item, const MarkFilter& filter)
{
    if (!onFilteredPage(item, filter))
        return false;
    const auto block = readItemBlock(item);
    const auto tag = block ? readMarkTag(*block) : std::nullopt;
    if (!tag || tag->kind < kBoxModeKind)
        return false;
    if (filter.stamp.empty())
        return true;
    // A copy of a box carries the box's stamp: the box a tag names tells their marks apart. A tag that
    // names none was written before tags named their boxes, and its stamp alone says whose it is.
    const bool ofTheBox = filter.box == 0 || tag->box == 0 || tag->box == filter.box;
    // For example, with filter box 7 and the same stamp, a tag naming box 9 is refused, while tags
    // naming 7 or 0 are accepted.
    return ofTheBox && tag->stampTime == filter.stamp.time && tag->stampTicks == filter.stamp.ticks;
}

// Only deletions the host reports as done are counted, and an item whose walk cannot start gives
// 0.
int32_t deleteMarkItems(xt::DocumentRef document, int32_t page, const MarkFilter& filter,
    bool (*accepts)(int32_t item, const MarkFilter& filter))
{
    int32_t item = 0;
    if (xt::calls::GetFirstItem(document, page, foundation::kPlainItemWalk, &item) != 0)
        return 0;
    int32_t deleted = 0;
    while (item != 0) {
        // The walk goes on from an item just deleted, so the next is asked for after the deletion.
        if (accepts(item, filter) && xt::calls::ItemOp198(item, kDeleteFlag) == 0)
            ++deleted;
        item = foundation::confirmedNextItem(item, foundation::kPlainItemWalk);
    }
    return deleted;
}

// Stops at the first accepted item, and a page whose walk cannot start counts as holding one.
bool holdsMarkItem(xt::DocumentRef document, int32_t page, const MarkFilter& filter,
    bool (*accepts)(int32_t item, const MarkFilter& filter))
{
    int32_t item = 0;
    if (xt::calls::GetFirstItem(document, page, foundation::kPlainItemWalk, &item) != 0)
        return true;
    for (; item != 0; item = foundation::confirmedNextItem(item, foundation::kPlainItemWalk)) {
        if (accepts(item, filter))
            return true;
    }
    return false;
}

// Goes through the horizontal and then the vertical list. Any count or entry the host refuses
// counts as a match, so callers go on to the removal.
bool holdsGuide(xt::DocumentRef document, int32_t page, int32_t set, bool (*matches)(xt::FourLetterCode kind))
{
    for (const int32_t kind : {xt::kGuideHorizontal, xt::kGuideVertical}) {
        int16_t count = 0;
        if (xt::calls::GuideOp2628(document, page, kind, set, &count) != 0)
            return true;
        for (int32_t index = 0; index < count; ++index) {
            xt::GuideEntry entry{};
            if (xt::calls::GuideOp2629(document, page, kind, index, &entry, set) != 0 || matches(entry.colour))
                return true;
        }
    }
    return false;
}

// A list that cannot be counted counts as having no such guide, and an entry that cannot be read
// is passed over. Both position and colour kind must be equal.
bool guideStands(xt::DocumentRef document, int32_t page, int32_t kind, int32_t set, const xt::GuideEntry& entry)
{
    int16_t count = 0;
    if (xt::calls::GuideOp2628(document, page, kind, set, &count) != 0)
        return false;
    for (int32_t index = 0; index < count; ++index) {
        xt::GuideEntry standing{};
        if (xt::calls::GuideOp2629(document, page, kind, index, &standing, set) == 0 && standing.position == entry.position
            && standing.colour == entry.colour)
            return true;
    }
    return false;
}

bool IsNotBoxGuideKind(xt::FourLetterCode kind)
{
    return kind != kGuideKindBoxTrim && kind != kGuideKindBoxSafety && kind != kGuideKindBoxBleed;
}

// Relies on Trimora's kind codes running from kGuideKindTrim to kGuideKindBoxBleed with no other
// kind between them.
bool IsOwnGuideKind(xt::FourLetterCode kind)
{
    return kind >= kGuideKindTrim && kind <= kGuideKindBoxBleed;
}

// Trimora's own kinds, less the three box kinds.
bool isPageGuideKind(xt::FourLetterCode kind)
{
    return IsOwnGuideKind(kind) && IsNotBoxGuideKind(kind);
}

// A list the host cannot count is skipped, and the other orientation is still worked through.
void removeGuides(xt::DocumentRef document, int32_t page, int32_t set, bool (*removes)(xt::FourLetterCode kind))
{
    for (const int32_t kind : {xt::kGuideHorizontal, xt::kGuideVertical}) {
        int16_t count = 0;
        if (xt::calls::GuideOp2628(document, page, kind, set, &count) != 0)
            continue;
        // Goes from the last index down, so that deleting a guide does not shift the indices still
        // to be visited.
        for (int32_t index = count - 1; index >= 0; --index) {
            xt::GuideEntry entry{};
            if (xt::calls::GuideOp2629(document, page, kind, index, &entry, set) != 0 || !removes(entry.colour))
                continue;
            // The host keeps a locked guide: it is unlocked first, so that the deletion is not refused.
            if ((entry.flags & xt::kGuideLocked) != 0) {
                // Clears only the lock bit. If the host will not store the unlocked entry, the
                // guide is left and the loop goes on.
                entry.flags = static_cast<uint16_t>(entry.flags & ~xt::kGuideLocked);
                if (xt::calls::GuideOp2630(document, page, kind, index, &entry, set) != 0)
                    continue;
            }
            xt::calls::GuideOp2631(document, page, kind, index, set);
        }
    }
}

} // namespace trimora
