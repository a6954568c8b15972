// An item's own fields, and its record written from and applied to them.
#include "host/model/items/item.h"

#include <algorithm>
#include <cstring>

#include "host/model/items/outline/line_geometry.h"

namespace host::model {

Item::Item(int32_t ref, int32_t pageRef, xt::BoxKind kind, uint8_t shape)
    : m_ref(ref), m_pageRef(pageRef), m_kind(kind), m_shape(shape)
{
    // Only picture boxes start with a print colour. The other kinds keep the zeroed content union,
    // whose bytes the text fields share.
    if (kind == xt::BoxKind::Picture)
        m_content.picture.colour = xt::kBlackColour;
}

void Item::setOutsets(xt::Fixed top, xt::Fixed left, xt::Fixed bottom, xt::Fixed right)
{
    // The order top, left, bottom, right matches `record.outsets`, which `writeRecord` and `apply`
    // copy index by index.
    m_outsets = {top, left, bottom, right};
}

/// The bits of record byte 46 the model holds.
constexpr uint8_t kModelledStyleBits = xt::kLineStyleMask | xt::kArrowAtFirst | xt::kArrowAtSecond;

void Item::setLineStyle(uint8_t style)
{
    // The style is shifted into its field and masked, so bits that overflow the field are dropped.
    // The arrowhead bits and the unnamed top bits stay as they were.
    m_style = static_cast<uint8_t>((m_style & ~xt::kLineStyleMask) | ((style << xt::kLineStyleShift) & xt::kLineStyleMask));
}

void Item::setArrowheads(uint8_t arrows)
{
    const uint8_t both = xt::kArrowAtFirst | xt::kArrowAtSecond;
    // Only the two arrowhead bits of `arrows` are taken; the line style is untouched.
    m_style = static_cast<uint8_t>((m_style & ~both) | (arrows & both));
}

std::optional<int16_t> Item::pictureColour() const
{
    // Other kinds get nullopt because their union holds text fields, not a picture colour.
    if (m_kind != xt::BoxKind::Picture)
        return std::nullopt;
    return m_content.picture.colour;
}

void Item::setPictureColour(int16_t colour)
{
    // Silently ignored for items that are not picture boxes.
    if (m_kind == xt::BoxKind::Picture)
        m_content.picture.colour = colour;
}

void Item::setGroupRole(GroupRole role, std::vector<int32_t> members)
{
    m_groupRole = role;
    m_members = std::move(members);
}

void Item::replaceMember(int32_t from, int32_t to)
{
    std::replace(m_members.begin(), m_members.end(), from, to);
}

void Item::removeMember(int32_t member)
{
    std::erase(m_members, member);
}

xt::BoxRecord Item::record() const
{
    xt::BoxRecord record;
    writeRecord(record);
    return record;
}

void Item::writeRecord(xt::BoxRecord& record) const
{
    // The record starts as the kept unmodelled bytes, or all zero, and the modelled fields are
    // then written over it. This relies on `keepUnmodelled` having cleared each of those fields.
    if (m_unmodelled)
        record = *m_unmodelled;
    else
        std::memset(&record, 0, sizeof record);
    record.angle = m_angle;
    record.flags = m_flags;
    // The top bits come from the kept bytes; the style and arrowhead bits come from `m_style`.
    record.style = static_cast<uint8_t>((record.style & ~kModelledStyleBits) | m_style);
    record.weight = m_weight;
    record.frameColour = m_frame.colour;
    record.frameShade = m_frame.shade;
    record.backgroundColour = m_background.colour;
    record.backgroundShade = m_background.shade;
    // The record's fields are unaligned, so they are written one by one, never through a reference.
    for (size_t side = 0; side < m_outsets.size(); ++side)
        record.outsets[side] = m_outsets[side];
    record.corner = m_corner;
    record.kind = static_cast<uint8_t>(m_kind);
    record.shape = m_shape;
    // Only a selection pseudo-group sets the bit; real groups and tables write 0.
    record.groupFlags = m_groupRole == GroupRole::Selection ? xt::kSelectionGroupBit : 0;
    record.lockFlags = m_locked ? xt::kItemLocked : 0;
    // The picture member is copied whole; the text fields occupy the same bytes of the union.
    record.content.picture = m_content.picture;
    if (m_shapeData)
        record.geometry.shapeData = m_shapeData->handle();
    else
        record.geometry.rect = m_rect;
}

void Item::apply(const xt::BoxRecord& record)
{
    m_angle = record.angle;
    m_flags = record.flags;
    // Only the modelled style bits are held here; the rest of the byte survives through
    // `keepUnmodelled`.
    m_style = static_cast<uint8_t>(record.style & kModelledStyleBits);
    m_weight = record.weight;
    m_frame = {record.frameColour, record.frameShade};
    m_background = {record.backgroundColour, record.backgroundShade};
    for (size_t side = 0; side < m_outsets.size(); ++side)
        m_outsets[side] = record.outsets[side];
    m_corner = record.corner;
    m_content.picture = record.content.picture;
    // Shaped items keep their outline, and group-kind items keep the rectangle the store gives
    // them.
    if (!m_shapeData && !isGroupKind())
        m_rect = record.geometry.rect;
    keepUnmodelled(record);
}

void Item::keepUnmodelled(const xt::BoxRecord& record)
{
    static const xt::BoxRecord kNothing{};
    // Each field that `writeRecord` fills from the model is zeroed on a copy, so that only the
    // unmodelled bytes remain.
    xt::BoxRecord rest = record;
    rest.angle = 0;
    rest.flags = 0;
    rest.style &= static_cast<uint8_t>(~kModelledStyleBits);
    rest.kind = 0;
    rest.shape = 0;
    rest.weight = 0;
    rest.frameColour = 0;
    rest.frameShade = 0;
    rest.backgroundColour = 0;
    rest.backgroundShade = 0;
    for (size_t side = 0; side < m_outsets.size(); ++side)
        rest.outsets[side] = 0;
    rest.geometry = {};
    rest.corner = 0;
    rest.groupFlags = 0;
    rest.lockFlags = 0;
    rest.content = {};
    // A record carrying nothing but modelled values releases the block, keeping the item small.
    if (std::memcmp(&rest, &kNothing, sizeof rest) == 0) {
        m_unmodelled.reset();
        return;
    }
    // An existing block is reused rather than reallocated.
    if (!m_unmodelled)
        m_unmodelled = std::make_unique<xt::BoxRecord>();
    *m_unmodelled = rest;
}

void Item::moveBy(xt::Fixed dv, xt::Fixed dh)
{
    // A shaped item moves its outline; `m_rect` is left unchanged.
    if (m_shapeData) {
        m_shapeData->moveBy(dv, dh);
        return;
    }
    // `dv` shifts top and bottom, and `dh` shifts left and right, so the size is kept.
    m_rect = {m_rect.top + dv, m_rect.left + dh, m_rect.bottom + dv, m_rect.right + dh};
}

xt::FixedRect ownBounds(const Item& item)
{
    if (const ShapeData* data = item.shapeData())
        return data->rect();
    // A line's rectangle is the record's, not the area it covers, so its bounds come from its two
    // ends at its angle.
    if (item.isLine())
        return boundsOf(lineEnds(item.rect(), item.angle()));
    return item.rect();
}

xt::FixedRect unite(const xt::FixedRect& a, const xt::FixedRect& b)
{
    // Takes the smaller top and left and the larger bottom and right; e.g. {0,0,10,10} and
    // {5,5,20,8} give {0,0,20,10}.
    return {std::min(a.top, b.top), std::min(a.left, b.left), std::max(a.bottom, b.bottom), std::max(a.right, b.right)};
}

std::unique_ptr<Item> Item::clone() const
{
    // The copy keeps the same reference and page, so an undo step can put it back in place.
    auto copy = std::make_unique<Item>(m_ref, m_pageRef, m_kind, m_shape);
    if (m_shapeData) {
        // The copy gets a new outline block built from the rectangle and points. If that
        // allocation fails, the whole clone is null rather than a copy without its outline.
        std::optional<ShapeData> outline = ShapeData::create(m_shapeData->rect(), m_shapeData->points());
        if (!outline)
            return nullptr;
        copy->m_shapeData = std::move(outline);
    }
    copy->m_groupRole = m_groupRole;
    copy->m_rect = m_rect;
    copy->m_angle = m_angle;
    copy->m_weight = m_weight;
    copy->m_outsets = m_outsets;
    copy->m_corner = m_corner;
    copy->m_flags = m_flags;
    copy->m_style = m_style;
    copy->m_content = m_content;
    if (m_unmodelled)
        copy->m_unmodelled = std::make_unique<xt::BoxRecord>(*m_unmodelled);
    copy->m_shadow = m_shadow;
    copy->m_parent = m_parent;
    copy->m_members = m_members;
    copy->m_open = m_open;
    copy->m_frame = m_frame;
    copy->m_background = m_background;
    copy->m_locked = m_locked;
    copy->m_layer = m_layer;
    copy->m_name = m_name;
    if (m_pictureFile)
        copy->m_pictureFile = std::make_unique<PictureFile>(*m_pictureFile);
    return copy;
}

bool Item::sameAs(const Item& other) const
{
    // The geometry is compared apart: a shaped item's record holds its outline's block, its own in each.
    xt::BoxRecord mine = record();
    xt::BoxRecord theirs = other.record();
    // Both rectangles are blanked, so the memcmp below does not compare them. `m_rect` is compared
    // on its own with `sameRect`.
    mine.geometry.rect = xt::FixedRect{};
    theirs.geometry.rect = xt::FixedRect{};
    const auto sameRect = [](const xt::FixedRect& a, const xt::FixedRect& b) {
        return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
    };
    const auto sameOutline = [&] {
        if (!m_shapeData || !other.m_shapeData)
            return !m_shapeData && !other.m_shapeData;
        const std::vector<xt::FixedPoint> a = m_shapeData->points();
        const std::vector<xt::FixedPoint> b = other.m_shapeData->points();
        // The four-iterator `std::equal` also requires the same number of points.
        return sameRect(m_shapeData->rect(), other.m_shapeData->rect())
            && std::equal(a.begin(), a.end(), b.begin(), b.end(),
                [](const xt::FixedPoint& p, const xt::FixedPoint& q) { return p.v == q.v && p.h == q.h; });
    };
    const auto samePicture = [&] {
        if (!m_pictureFile || !other.m_pictureFile)
            return !m_pictureFile && !other.m_pictureFile;
        return *m_pictureFile == *other.m_pictureFile;
    };
    // The memcmp of the two records covers the remaining record fields and the kept unmodelled
    // bytes. Drop shadows are compared bytewise only when both are present.
    return m_ref == other.m_ref && m_pageRef == other.m_pageRef && m_groupRole == other.m_groupRole
        && sameRect(m_rect, other.m_rect) && std::memcmp(&mine, &theirs, sizeof mine) == 0 && m_parent == other.m_parent
        && m_members == other.m_members && m_open == other.m_open && m_frame == other.m_frame
        && m_background == other.m_background && m_locked == other.m_locked && m_layer == other.m_layer
        && m_name == other.m_name && m_shadow.has_value() == other.m_shadow.has_value()
        && (!m_shadow || std::memcmp(&*m_shadow, &*other.m_shadow, sizeof *m_shadow) == 0) && sameOutline() && samePicture();
}

} // namespace host::model
