// Items kept for an undo step before a record or an outline change, and exchanged on Undo and Redo.
#include <algorithm>
#include <cstring>

#include "host/model/items/item_store.h"
#include "host/model/items/undo/kept_items.h"

namespace host::model {
namespace {

// The record is always taken; an outline is taken only when the item has shape data, so other
// items are compared and restored by their record alone.
KeptItemFields::Fields fieldsOf(const Item& item)
{
    KeptItemFields::Fields fields{item.record(), std::nullopt};
    if (const ShapeData* shape = item.shapeData())
        fields.outline = KeptItemFields::Outline{shape->rect(), shape->points()};
    return fields;
}

bool sameFields(const KeptItemFields::Fields& a, const KeptItemFields::Fields& b)
{
    // The records are compared byte for byte; an item that gained or lost an outline differs.
    if (std::memcmp(&a.record, &b.record, sizeof a.record) != 0 || a.outline.has_value() != b.outline.has_value())
        return false;
    if (!a.outline)
        return true;
    // The four-iterator std::equal also returns false when the two point lists differ in length.
    const auto samePoint = [](const xt::FixedPoint& p, const xt::FixedPoint& q) { return p.v == q.v && p.h == q.h; };
    const xt::FixedRect& r = a.outline->rect;
    const xt::FixedRect& s = b.outline->rect;
    return r.top == s.top && r.left == s.left && r.bottom == s.bottom && r.right == s.right
        && std::equal(a.outline->points.begin(), a.outline->points.end(), b.outline->points.begin(),
            b.outline->points.end(), samePoint);
}

// The outline is written only when the item has shape data and the kept fields carry an outline.
void putFields(Item& item, const KeptItemFields::Fields& fields)
{
    item.apply(fields.record);
    if (ShapeData* shape = item.shapeData(); shape && fields.outline)
        shape->setOutline(fields.outline->rect, fields.outline->points);
}

} // namespace

// Records the next reference the store will hand out, so that items made while this step is open
// are never kept. Expired entries are pruned before the new step is added, which keeps m_made from
// growing with dead steps. The step then becomes the one that receives kept fields.
void ItemStore::keepFieldsIn(std::shared_ptr<KeptItemFields> kept)
{
    kept->firstNewRef = m_references.upcoming();
    std::erase_if(m_made, [](const std::weak_ptr<KeptItemFields>& step) { return step.expired(); });
    m_made.push_back(kept);
    m_keepingFields = std::move(kept);
}

// Clears the current step only when `kept` is that step, so ending an older step leaves a newer
// one keeping.
void ItemStore::stopKeepingFields(const KeptItemFields* kept)
{
    if (m_keepingFields && m_keepingFields.get() == kept)
        m_keepingFields.reset();
}

void ItemStore::keepFieldsOf(int32_t ref)
{
    // A step that keeps whole items has kept this one when it was handed out for change.
    if (m_keeping && m_keeping->open)
        return;
    // A step left open by a plug-in is closed without stopKeeping; what it kept is complete then.
    if (m_keepingFields && !m_keepingFields->open)
        m_keepingFields.reset();
    // With no open step the change happens outside any step, so every live step that kept this
    // reference is marked overtaken.
    if (!m_keepingFields) {
        for (const std::weak_ptr<KeptItemFields>& step : m_made) {
            const std::shared_ptr<KeptItemFields> made = step.lock();
            if (made && made->items.count(ref) != 0)
                made->overtaken = true;
        }
        return;
    }
    const Item* item = find(ref);
    // Only an item's first change under the step is kept, so its entry holds the item as it was
    // before the step touched it.
    if (!item || ref >= m_keepingFields->firstNewRef || m_keepingFields->items.count(ref) != 0)
        return;
    m_keepingFields->items.emplace(ref, fieldsOf(*item));
}

// Swaps each kept entry with the item's present fields, so calling this twice returns both the
// layout and `kept` to where they started. An item no longer found is skipped and keeps its entry.
void ItemStore::exchangeFields(KeptItemFields& kept)
{
    for (auto& [ref, fields] : kept.items) {
        Item* item = find(ref);
        if (!item)
            continue;
        KeptItemFields::Fields now = fieldsOf(*item);
        putFields(*item, fields);
        fields = std::move(now);
    }
}

// An item that is gone counts as unchanged, and an empty step compares equal.
bool ItemStore::sameFieldsAsKept(const KeptItemFields& kept) const
{
    return std::all_of(kept.items.begin(), kept.items.end(), [this](const auto& entry) {
        const Item* item = find(entry.first);
        return !item || sameFields(fieldsOf(*item), entry.second);
    });
}

} // namespace host::model
