// NewBoxRecord and InsertBox: a plug-in makes a new item by filling a blank record and inserting it.
#include "host/api/items/item_room.h"
#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "host/model/spread_layout.h"
#include "xtapi/ops/new_items.h"

namespace host::api {
namespace {

/// A blank record of the kind and shape asked for, from the current layout's pool, so that
/// ReleaseBoxRecord frees it like any other record.
int32_t NewBoxRecord(int32_t, int32_t kind, int32_t shape, void** record)
{
    if (!record)
        return -1;
    *record = nullptr;
    model::ItemStore* items = currentItems();
    if (!items || kind < 0 || kind > 5 || shape < 0 || shape > 11)
        return -1;
    xt::BoxRecord blank{};
    blank.kind = static_cast<uint8_t>(kind);
    blank.shape = static_cast<uint8_t>(shape);
    // The host's own defaults for a new item: a black frame and no background.
    blank.frameColour = xt::kBlackColour;
    blank.frameShade = xt::kFixedOne;
    blank.backgroundColour = xt::kNoColour;
    *record = items->records().add(0, blank);
    return 0;
}

/// A line needs two distinct ends; a framed box a rectangle the right way out. Point lists and Bezier
/// outlines need shape data a bare record cannot give, and a group needs members.
bool hasGeometry(const xt::BoxRecord& record)
{
    const xt::FixedRect rect = record.geometry.rect;
    if (xt::shape::isLine(record.shape))
        return rect.top != rect.bottom || rect.left != rect.right;
    return xt::shape::isFramed(record.shape) && rect.bottom > rect.top && rect.right > rect.left;
}

bool isShade(xt::Fixed shade)
{
    return shade >= 0 && shade <= xt::kFixedOne;
}

/// The colours and measures a plug-in filled in must name colours of the layout and be in range: an
/// item drawn in a colour the layout lacks would print in none.
bool fieldsHold(const model::Layout& layout, const xt::BoxRecord& record)
{
    const model::ColourTable& colours = layout.colours();
    const bool background = record.backgroundColour == xt::kNoColour || colours.find(record.backgroundColour);
    return record.kind <= static_cast<uint8_t>(xt::BoxKind::Plain) && record.kind != static_cast<uint8_t>(xt::BoxKind::Group)
        && record.weight >= 0
        && colours.find(record.frameColour) && background && isShade(record.frameShade)
        && isShade(record.backgroundShade);
}

/// (document, record, 0, 0, 1, &item): makes the item the record describes on the current page, taking
/// every field a plug-in may set (line ends or rectangle, weight, line style and arrowheads, colours
/// and shades, insets, angle, flags, lock), and makes it the current item. A caller passes a spread
/// number or 0 as the third argument; the item's page is always the current one, which is the page
/// those numbers come from.
int32_t InsertBox(xt::DocumentRef, void* record, int32_t, int32_t, int32_t, int32_t* item)
{
    if (item)
        *item = 0;
    model::Layout* layout = layoutOfRecord(record);
    if (!layout)
        return -1;
    const auto& fields = *static_cast<const xt::BoxRecord*>(record);
    if (!hasGeometry(fields) || !fieldsHold(*layout, fields) || !roomForItems(layout->items(), 1))
        return -1;
    const int32_t pageRef = model::refOf(*layout, model::currentSlot(*layout));
    model::Item& added = layout->items().addItem(pageRef, static_cast<xt::BoxKind>(fields.kind), fields.shape,
        fields.geometry.rect);
    added.apply(fields);
    added.setLocked((fields.lockFlags & xt::kItemLocked) != 0);
    layout->items().select(added.ref());
    if (item)
        *item = added.ref();
    return 0;
}

} // namespace

void registerNewBoxOps(OperationRegistry& registry)
{
    registry.add<xt::op::NewBoxRecord, &NewBoxRecord>();
    registry.add<xt::op::InsertBox, &InsertBox>();
}

} // namespace host::api
