// "Create Trimmed Document" ("Create Document from Selection" with a box selected): a new document whose
// page is the trim rectangle (or the box), holding copies of the page's items that meet it, each keeping
// its place relative to the rectangle's top left. The source document is left as it was.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/projects.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/item_walk.h"
#include "foundation/text/text_helpers.h"
#include "trimora/bookkeeping/item_list.h"
#include "trimora/commands/trimora_commands.h"
#include "trimora/engine/apply_marks.h"
#include "trimora/settings/block_io.h"
#include "trimora/settings/trimora_state.h"
#include "win32/windows.h"
#include "xtapi/box_record.h"
#include "xtapi/page_records.h"

namespace trimora {
namespace {

using namespace xt::calls;

constexpr char kCroppedSuffix[] = " (Cropped)";
constexpr size_t kNameLength = 255;

bool meets(const xt::FixedRect& a, const xt::FixedRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::optional<xt::FixedRect> boundsOf(int32_t item)
{
    xt::FixedRect bounds{};
    if (ItemOp224(item, &bounds.top, 0, 0) != 0)
        return std::nullopt;
    return bounds;
}

/// The rectangle to trim to, or none; `refusal` says why when the user is to hear it.
struct Trim {
    std::optional<xt::FixedRect> rect;
    std::string refusal;
};

/// The selected box, or page 1's stored trim area; none for a page never marked, or one whose settings
/// cannot be read or placed.
Trim trimArea(xt::DocumentRef document)
{
    int32_t box = 0;
    GetCurrentBox(&box);
    if (box != 0)
        return {boundsOf(box), {}};
    const StoredBlock stored = readPageCropSetBlock(foundation::kFirstPage);
    if (stored.unknownSize)
        return {std::nullopt, unknownBlockMessage(UnreadBlock::TrimmedPage, *stored.unknownSize)};
    if (!stored.block)
        return {};
    state().working = stored.block->cropSet;
    const TrimArea area = TrimRectangle(stored.block->cropSet, ModePageMarks, 0, document);
    return {area.rect, area.beyondReach ? kTrimBeyondReach : ""};
}

/// The page's own items (groups whole, no marks) that meet the rectangle.
std::vector<int32_t> CollectItemsInRect(xt::DocumentRef document, const xt::FixedRect& rect)
{
    int32_t page = foundation::kFirstPage;
    const auto list = CollectPageItems(document, page, true);
    std::vector<int32_t> found;
    for (int32_t i = list->Count() - 1; i >= 0; --i) {
        const auto bounds = boundsOf(list->at(i));
        if (bounds && meets(*bounds, rect))
            found.insert(found.begin(), list->at(i));
    }
    return found;
}

std::string croppedName(xt::DocumentRef document)
{
    xt::TextObject layout = nullptr;
    xt::TextObject project = nullptr;
    XpkOp3141(document, &layout, &project);
    std::string name = foundation::takeText(project, kNameLength);
    const std::string layoutName = foundation::takeText(layout, kNameLength);
    if (name.empty())
        name = layoutName;
    return name + kCroppedSuffix;
}

/// A set-up of one page the rectangle's size with the source's margins, columns and gutter; where those
/// do not fit so small a page, none.
void* trimmedSetup(xt::DocumentRef document, const xt::FixedRect& rect)
{
    xt::Fixed margins[4] = {};
    XdgOp512(document, &margins[0], &margins[1], &margins[2], &margins[3]);
    int32_t columns = 1;
    XdgOp510(document, &columns);
    xt::Fixed gutter = 0;
    XdgOp509(document, &gutter);
    const xt::Fixed height = rect.bottom - rect.top;
    const xt::Fixed width = rect.right - rect.left;
    void* setup = nullptr;
    if (XpkOp5070(height, width, margins, 0, columns, gutter, 0, 1, 0, &setup) == 0 && setup)
        return setup;
    const xt::Fixed none[4] = {};
    if (XpkOp5070(height, width, none, 0, 1, 0, 0, 1, 0, &setup) == 0)
        return setup;
    return nullptr;
}

/// The new document, made current; 0 when the host made none.
xt::DocumentRef NewTrimmedDocument(xt::DocumentRef document, const xt::FixedRect& rect)
{
    const std::string name = croppedName(document);
    void* setup = trimmedSetup(document, rect);
    if (!setup)
        return 0;
    xt::TextObject text = NewTextObject(name.c_str(), 0, static_cast<int32_t>(name.size()));
    int16_t id = -1;
    const int32_t made = text ? XpkOp3090(text, xt::kPageSetupDocument, setup, &id) : -1;
    if (text)
        DisposeTextObject(text);
    XpkOp3183(setup);
    return made == 0 && id >= 0 ? GetDocumentRef(id) : 0;
}

/// Copies the items onto the new page, each moved by the rectangle's place on the source page.
void copyItems(xt::DocumentRef from, const std::vector<int32_t>& items, xt::DocumentRef to, const xt::FixedRect& rect)
{
    xt::WindowRef window = 0;
    GetDocumentWindow(to, &window);
    xt::PlaceRecord page{};
    PageOp3594(window, foundation::kFirstPage, 0, &page);
    for (const int32_t item : items) {
        if (XsqOp1307(from, item, to, foundation::kFirstPage) != 0)
            continue;
        int32_t copy = 0;
        GetCurrentBox(&copy);
        if (copy != 0)
            BoxOp1804(copy, page.pageLeft - rect.left, page.pageTop - rect.top, 0);
    }
}

void groupAndShow(xt::DocumentRef document)
{
    int32_t page = foundation::kFirstPage;
    const auto list = CollectPageItems(document, page, true);
    GroupCollectedItems(*list);
    SetCurrentBox(0);
    xt::WindowRef window = 0;
    if (GetDocumentWindow(document, &window) == 0 && window != 0)
        DocumentOp868(window, foundation::kFirstPage);
}

} // namespace

void CreateTrimmedDocument()
{
    const xt::DocumentRef document = state().document;
    if (document == 0)
        return;
    int16_t pages = 0;
    PageOp871(document, 0, &pages);
    const Trim trim = pages <= 1 ? trimArea(document) : Trim{};
    if (!trim.refusal.empty()) {
        foundation::WarningBox(trim.refusal.c_str());
        return;
    }
    const std::optional<xt::FixedRect>& rect = trim.rect;
    // A document of several pages, or one whose page was never marked, has no one trim area to take.
    if (!rect || rect->right <= rect->left || rect->bottom <= rect->top) {
        MessageBeep(0);
        return;
    }
    foundation::HostFailureWatch watch;
    SetCurrentBox(0);
    const std::vector<int32_t> items = CollectItemsInRect(document, *rect);
    // Items the host could not list would be missing from the copy: no document is made then.
    if (watch.failed()) {
        foundation::WarningBox(kTrimRefused);
        return;
    }
    const xt::DocumentRef trimmed = NewTrimmedDocument(document, *rect);
    if (trimmed != 0) {
        copyItems(document, items, trimmed, *rect);
        groupAndShow(trimmed);
    }
    if (trimmed == 0 || watch.failed())
        foundation::WarningBox(kTrimRefused);
}

} // namespace trimora
