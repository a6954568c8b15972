// Text boxes: the text items of a layout seen through their stories and chains.
#include "host/model/text/text_boxes.h"

#include <initializer_list>
#include <unordered_map>
#include <vector>

#include "host/model/document_model.h"

namespace host::model {
namespace {

/// How far the chains of a story store were last checked: which layout's items, and how many of their
/// removals. Items go only by removal (or by being taken out) and never change kind, so a box can go
/// missing from a chain only through a removal. (A document read names only its own text items in its
/// chains.)
struct ChainsChecked {
    const ItemStore* items = nullptr;
    xt::DocumentRef layout = 0;
    size_t removals = 0;
};

/// A master page's text shows on every page based on it, so a chain stays on master pages or off them.
bool onMasterPage(const Layout& layout, int32_t box)
{
    const Item* item = layout.items().find(box);
    return item && layout.masters().indexOf(item->pageRef()) >= 0;
}

/// Drops the boxes whose items are gone, so chains never show them. A store seen for the first time
/// has every chain looked over; after that only the items removed since the last look are, so asking
/// box after box for its story costs nothing more as boxes are added.
void forgetMissingBoxes(Layout& layout)
{
    static std::unordered_map<const StoryStore*, ChainsChecked> checked;
    const std::vector<int32_t>& removals = layout.items().removals();
    ChainsChecked& last = checked[&layout.stories()];
    const bool known = last.items == &layout.items() && last.layout == layout.ref() && last.removals <= removals.size();
    std::vector<int32_t> missing;
    if (known) {
        for (size_t at = last.removals; at < removals.size(); ++at) {
            if (layout.stories().isTextBox(removals[at]) && !isTextItem(layout, removals[at]))
                missing.push_back(removals[at]);
        }
    } else {
        for (const auto& [ref, story] : layout.stories().stories()) {
            for (int32_t box : layout.stories().chain(ref)) {
                if (!isTextItem(layout, box))
                    missing.push_back(box);
            }
        }
    }
    for (int32_t box : missing) {
        if (layout.stories().isTextBox(box)) // a box removed twice is listed twice
            layout.stories().removeTextBox(box);
    }
    last = {&layout.items(), layout.ref(), removals.size()};
}

/// Registers a text item that has no story yet; false for anything but a text item.
bool knowTextBox(Layout& layout, int32_t box)
{
    forgetMissingBoxes(layout);
    if (!isTextItem(layout, box))
        return false;
    if (!layout.stories().isTextBox(box))
        layout.stories().addTextBox(box);
    return true;
}

/// A chain step gives these boxes back the flags they have now, which need not follow their chain.
void keepRunsOnFlags(Layout& layout, std::initializer_list<int32_t> boxes)
{
    for (int32_t box : boxes) {
        if (box != 0)
            layout.stories().keepRunsOnFlag(box, runsOnFlag(layout, box));
    }
}

} // namespace

void followChainWithRunsOnFlag(Layout& layout, int32_t box)
{
    setRunsOnFlag(layout, box, layout.stories().nextBox(box) != 0);
}

bool runsOnFlag(const Layout& layout, int32_t box)
{
    const Item* item = layout.items().find(box);
    return item && (item->text().flags & xt::kTextRunsOn) != 0;
}

void setRunsOnFlag(Layout& layout, int32_t box, bool runsOn)
{
    Item* item = layout.items().find(box);
    if (!item)
        return;
    xt::TextFields fields = item->text();
    fields.flags = static_cast<uint8_t>(runsOn ? fields.flags | xt::kTextRunsOn : fields.flags & ~xt::kTextRunsOn);
    item->setText(fields);
}

bool isTextItem(const Layout& layout, int32_t box)
{
    const Item* item = layout.items().find(box);
    return item && item->kind() == xt::BoxKind::Text;
}

std::optional<TextFrame> textFrameOf(const Layout& layout, int32_t box)
{
    const Item* item = layout.items().find(box);
    if (!item || item->kind() != xt::BoxKind::Text)
        return std::nullopt;
    const xt::FixedRect bounds = ownBounds(*item);
    const xt::TextFields& text = item->text();
    TextFrame frame;
    frame.width = bounds.right - bounds.left;
    frame.height = bounds.bottom - bounds.top;
    frame.insetTop = text.insetTop;
    frame.insetLeft = text.insetsAcross[0];
    frame.insetRight = text.insetsAcross[1];
    frame.insetBottom = text.insetBottom;
    frame.columns = text.columns;
    frame.gutter = text.gutter;
    return frame;
}

Story* storyOfTextBox(Layout& layout, int32_t box)
{
    return knowTextBox(layout, box) ? layout.stories().storyOfBox(box) : nullptr;
}

int32_t previousTextBox(Layout& layout, int32_t box)
{
    return knowTextBox(layout, box) ? layout.stories().previousBox(box) : 0;
}

int32_t nextTextBox(Layout& layout, int32_t box)
{
    return knowTextBox(layout, box) ? layout.stories().nextBox(box) : 0;
}

bool linkTextBoxes(Layout& layout, int32_t box, int32_t next)
{
    if (onMasterPage(layout, box) != onMasterPage(layout, next))
        return false;
    if (!knowTextBox(layout, box) || !knowTextBox(layout, next))
        return false;
    keepRunsOnFlags(layout, {box, next});
    if (!layout.stories().link(box, next))
        return false;
    followChainWithRunsOnFlag(layout, box);
    followChainWithRunsOnFlag(layout, next);
    return true;
}

bool unlinkTextBox(Layout& layout, int32_t box)
{
    if (!knowTextBox(layout, box))
        return false;
    const int32_t previous = layout.stories().previousBox(box);
    keepRunsOnFlags(layout, {previous, box});
    if (!layout.stories().unlink(box))
        return false;
    followChainWithRunsOnFlag(layout, box);
    if (previous)
        followChainWithRunsOnFlag(layout, previous);
    return true;
}

bool splitTextChain(Layout& layout, int32_t box, ChainSplit where)
{
    if (!knowTextBox(layout, box))
        return false;
    const int32_t previous = layout.stories().previousBox(box);
    keepRunsOnFlags(layout, {previous, box});
    if (!layout.stories().split(box, where))
        return false;
    for (int32_t touched : {previous, box})
        followChainWithRunsOnFlag(layout, touched);
    return true;
}

std::optional<ChainLayout> chainLayoutOf(Layout& layout, int32_t box)
{
    if (!knowTextBox(layout, box))
        return std::nullopt;
    return ChainLayout::of(
        layout.stories(), box, [&](int32_t member) { return textFrameOf(layout, member); }, &sharedCompositions());
}

} // namespace host::model
