// The two searches, item and content, over the walk from where they begin to the last page.
#include "vettor/engine/find/find_colour.h"

#include <optional>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/view.h"
#include "foundation/document/box_record_lease.h"
#include "vettor/engine/find/find_walk.h"
#include "vettor/engine/find/item_uses.h"
#include "vettor/engine/find/show_found.h"
#include "vettor/engine/find/text_uses.h"
#include "xtapi/box_record.h"
#include "xtapi/tools.h"

namespace vettor {
namespace {

/// The picture box the content search selected last, with its layout (item numbers are a layout's
/// own), so that pressing again goes on past it; a search that selects anything else forgets it.
struct FoundPicture {
    xt::DocumentRef document = 0;
    int32_t item = 0;
};
FoundPicture g_lastPictureFound;

bool startsAtLastPictureFound(const SearchStart& start)
{
    return start.startItem != 0 && start.startItem == g_lastPictureFound.item && start.document == g_lastPictureFound.document;
}

struct KindBytes {
    uint8_t kind = 0;
    uint8_t shape = 0;
    bool operator==(const KindBytes&) const = default;
};

/// What a search looks at of an item: its kind bytes, and whether the search should look at all.
struct Candidate {
    foundation::BoxRecordLease record;
    bool wanted = false;
};

Candidate candidate(int32_t item, const std::optional<KindBytes>& same)
{
    Candidate c{foundation::BoxRecordLease::of(item), false};
    if (!c.record)
        return c;
    const KindBytes bytes{c.record->kind, c.record->shape};
    c.wanted = !isSkippedKind(bytes.kind, bytes.shape) && (!same || *same == bytes);
    return c;
}

/// With Find Same, the kind and shape of the item the search starts from; none for Find Any. Empty
/// outer optional: Find Same with nothing to compare with.
std::optional<std::optional<KindBytes>> kindFilter(const SearchStart& start, FindKind kind)
{
    if (kind == FindKind::AnyKind)
        return std::optional<KindBytes>{};
    if (start.startItem == 0)
        return std::nullopt;
    const auto record = foundation::BoxRecordLease::of(start.startItem);
    if (!record)
        return std::nullopt;
    return std::optional<KindBytes>{KindBytes{record->kind, record->shape}};
}

bool findInItems(const SearchStart& start, int16_t colour, const std::optional<KindBytes>& same)
{
    return walkToLastPage(start, start.currentBox != 0, Visit::Whole, [&](int32_t item, Visit) {
        Candidate c = candidate(item, same);
        if (!c.wanted || !itemUsesColour(*c.record.get(), item, colour))
            return false;
        c.record.release();
        selectFoundItem(start, item);
        g_lastPictureFound = {};
        return true;
    });
}

bool findInContents(const SearchStart& start, int16_t colour, const std::optional<KindBytes>& same)
{
    xt::calls::LayoutWindowOp3544(start.window, 0);
    // Past the last picture every press beeps: the picture stays the one to go on from.
    const bool startsAfter = startsAtLastPictureFound(start);
    // Text in the current box is searched from its selection on.
    const bool currentText = start.currentBox != 0 && start.startItem == start.currentBox && xt::calls::IsTextBox(start.currentBox) > 0;
    return walkToLastPage(start, startsAfter, currentText ? Visit::AfterSelection : Visit::Whole, [&](int32_t item, Visit visit) {
        Candidate c = candidate(item, same);
        if (!c.wanted)
            return false;
        const uint8_t kind = c.record->kind;
        const int16_t pictureColour = c.record->content.picture.colour;
        c.record.release();
        if (kind == static_cast<uint8_t>(xt::BoxKind::Text)) {
            const auto hit = findColourInText(start.document, item, colour, visit);
            if (!hit)
                return false;
            selectFoundText(start, item, *hit);
            g_lastPictureFound = {};
            return true;
        }
        if (kind != static_cast<uint8_t>(xt::BoxKind::Picture) || pictureColour != colour)
            return false;
        selectFoundItem(start, item);
        g_lastPictureFound = {start.document, item};
        return true;
    });
}

} // namespace

FindOutcome findColour(int16_t colour, FindKind kind)
{
    int32_t mode = -1;
    if (xt::calls::XaqOp151(&mode) != 0 || (mode != xt::kItemTool && mode != xt::kContentTool))
        return FindOutcome::NotSearched;
    const HostStateKept kept;
    const auto start = searchStart();
    if (!start)
        return FindOutcome::NotFound;
    const auto same = kindFilter(*start, kind);
    if (!same)
        return FindOutcome::NotFound;
    const bool found = mode == xt::kItemTool ? findInItems(*start, colour, *same) : findInContents(*start, colour, *same);
    return found ? FindOutcome::Found : FindOutcome::NotFound;
}

} // namespace vettor
