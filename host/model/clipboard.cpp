// Item snapshots for the clipboard and for duplicates, and building items again from them.
#include "host/model/clipboard.h"

namespace host::model {
namespace {

std::optional<TextSnapshot> textOf(const StoryStore& stories, int32_t box)
{
    const Story* story = stories.storyOfBox(box);
    // Only the first box of a chain carries the text; a later box is copied empty.
    if (!story || stories.previousBox(box) != 0)
        return std::nullopt;
    // The range covers the whole story, so the first box's snapshot also holds the text that flows
    // on into later boxes.
    return copyText(*story, {0, story->length()});
}

void restoreText(StoryStore& stories, int32_t box, const TextSnapshot& text)
{
    // Turns a plain box into a text box first. If that fails, or the box still has no story, the
    // text is dropped without any error.
    if (!stories.isTextBox(box) && !stories.addTextBox(box))
        return;
    Story* story = stories.storyOfBox(box);
    if (!story)
        return;
    insertText(*story, 0, text);
}

Item* buildOwn(ItemStore& items, const ItemSnapshot& snapshot, int32_t pageRef)
{
    // A shaped item is built from its points and may come back null; any other item is built from
    // the record's rectangle.
    if (snapshot.shaped)
        return items.addShaped(pageRef, snapshot.kind, snapshot.shape, snapshot.points);
    return &items.addItem(pageRef, snapshot.kind, snapshot.shape, snapshot.record.geometry.rect);
}

int32_t rebuildGroup(ItemStore& items, StoryStore& stories, const ItemSnapshot& snapshot, int32_t pageRef,
    xt::Fixed dv, xt::Fixed dh)
{
    // Each member is rebuilt with the same offset, and a member that fails (0) is left out. A
    // group is made only when at least one member was built, so a group with no built members
    // gives 0.
    std::vector<int32_t> members;
    for (const ItemSnapshot& member : snapshot.members) {
        const int32_t ref = rebuild(items, stories, member, pageRef, dv, dh);
        if (ref != 0)
            members.push_back(ref);
    }
    Item* group = members.empty() ? nullptr : items.addGroup(members);
    return group ? group->ref() : 0;
}

} // namespace

size_t itemsMadeBy(const ItemSnapshot& snapshot)
{
    // Counts the snapshot itself and, recursively, every member. Example: a group holding one item
    // and a sub-group of three items gives 1 + 1 + (1 + 3) = 6.
    size_t count = 1;
    for (const ItemSnapshot& member : snapshot.members)
        count += itemsMadeBy(member);
    return count;
}

std::vector<int32_t> copiedItems(const ItemStore& items)
{
    const Item* current = items.find(items.current());
    if (!current)
        return {};
    // For a selection the result is its members, not the selection item itself.
    if (current->groupRole() == GroupRole::Selection)
        return current->members();
    return {current->ref()};
}

std::optional<ItemSnapshot> snapshotOf(const ItemStore& items, const StoryStore& stories, int32_t ref)
{
    const Item* item = items.find(ref);
    // Returns null when the ref is unknown. The recursion below passes that null up, so a table or
    // an unknown ref at any depth voids the whole snapshot.
    if (!item || item->groupRole() == GroupRole::Table)
        return std::nullopt;
    ItemSnapshot snapshot;
    snapshot.kind = item->kind();
    snapshot.shape = item->shape();
    snapshot.role = item->groupRole();
    snapshot.record = item->record();
    // Points are copied only for items that have shape data; `shaped` tells rebuild which way to
    // build the item.
    if (const ShapeData* data = item->shapeData()) {
        snapshot.shaped = true;
        snapshot.points = data->points();
    }
    snapshot.shadow = item->dropShadow();
    snapshot.locked = item->isLocked();
    snapshot.layer = item->layer();
    snapshot.name = item->name();
    if (item->kind() == xt::BoxKind::Text)
        snapshot.text = textOf(stories, ref);
    for (int32_t member : item->members()) {
        std::optional<ItemSnapshot> copy = snapshotOf(items, stories, member);
        if (!copy)
            return std::nullopt;
        snapshot.members.push_back(std::move(*copy));
    }
    return snapshot;
}

void restoreAttributes(Item& item, const ItemSnapshot& snapshot)
{
    item.apply(snapshot.record);
    item.setLocked(snapshot.locked);
    item.setLayer(snapshot.layer);
    item.setName(snapshot.name);
}

int32_t rebuild(ItemStore& items, StoryStore& stories, const ItemSnapshot& snapshot, int32_t pageRef,
    xt::Fixed dv, xt::Fixed dh)
{
    // A group or selection takes only its name from the snapshot. Its record, lock, layer and
    // shadow are not restored, and its place comes from its members' moves.
    if (snapshot.role == GroupRole::Group || snapshot.role == GroupRole::Selection) {
        const int32_t group = rebuildGroup(items, stories, snapshot, pageRef, dv, dh);
        if (Item* made = items.find(group))
            made->setName(snapshot.name);
        return group;
    }
    Item* item = buildOwn(items, snapshot, pageRef);
    if (!item)
        return 0;
    // The record is applied before moveBy, so the offset is measured from the snapshot's own
    // place.
    restoreAttributes(*item, snapshot);
    if (snapshot.shadow)
        item->setDropShadow(*snapshot.shadow);
    items.moveBy(*item, dv, dh);
    if (snapshot.kind == xt::BoxKind::Text)
        restoreText(stories, item->ref(), snapshot.text.value_or(TextSnapshot{}));
    return item->ref();
}

void Clipboard::put(std::vector<ItemSnapshot> items, xt::FixedPoint pageOrigin)
{
    m_items = std::move(items);
    m_pageOrigin = pageOrigin;
    // Clearing the text here means text() reports nothing once items have been copied after it.
    m_text.reset();
}

void Clipboard::putText(TextSnapshot text)
{
    // empty() checks items only, so it is true while the clipboard holds text.
    m_items.clear();
    m_text = std::move(text);
}

} // namespace host::model
