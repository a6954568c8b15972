// Reading the source's attributes from its item record and writing the chosen ones into the target's.
#include "sipette/engine/attributes/attribute_copier.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/shapes.h"
#include "foundation/binding/host_failures.h"
#include "foundation/binding/undo_step.h"
#include "foundation/document/box_record_lease.h"
#include "sipette/engine/attributes/record_fields.h"
#include "sipette/engine/attributes/style_sequence.h"
#include "sipette/settings/pickup_flags.h"
#include "sipette/state/pick_state.h"
#include "xtapi/colour_records.h"

namespace sipette {
namespace {

using foundation::BoxRecordLease;
using xt::BoxRecord;

/// The data block that goes with an item's background (the bytes "XQBK" in memory).
constexpr xt::FourLetterCode kBackgroundBlock = 0x4B425158;

// Height comes first, then width. Each is a difference of a rectangle's edges in Fixed, so a
// line's value may be negative.
struct Size {
    xt::Fixed height = 0;
    xt::Fixed width = 0;
};

/// What the copier takes from the source before it touches the target.
struct SourceAttributes {
    xt::Fixed angle = 0;
    xt::Fixed backgroundShade = 0;
    uint8_t itemFlags = 0;
    // The runaround is kept as raw bytes from the record and copied back whole when RunaroundFlag
    // is on.
    std::array<uint8_t, record::kRunaroundSize> runaround{};
    int16_t backgroundColour = 0;
    // The size is left empty when sizeOf cannot read one, and writeTarget then skips Dimensions
    // even when that flag is on.
    std::optional<Size> size;
    // GetXtDataBlock fills this handle. CopyItemAttributes disposes it once writeTarget has handed
    // it to the target.
    xt::Handle backgroundBlock = nullptr;
    int16_t frameColour = 0, secondFrameColour = 0;
    xt::Fixed frameShade = 0, secondFrameShade = 0;
    xt::Fixed frameWidth = 0;
    int16_t frameStyle = 0;
    uint8_t frameFlags = 0;
    std::array<uint8_t, record::kTextInsetsSize> insets{};
    uint8_t verticalAlign = 0;
    // The styles are read only for a text-to-text copy with StyleSequenceFlag on, and are empty
    // otherwise.
    StyleSequence styles;
};

bool isTextBox(int32_t item)
{
    // Only a positive result counts as a text box, so zero and negative returns are both treated
    // as "not text".
    return xt::calls::IsTextBox(item) > 0;
}

/// The two corners of a line, as its record keeps its end points; nothing for another type.
std::optional<Size> lineSize(const BoxRecord& from)
{
    if (!record::isLineType(record::get<uint8_t>(from, record::kBoxType)))
        return std::nullopt;
    const xt::FixedRect corners = from.geometry.rect;
    // For example, a rect with top 10, left 20, bottom 40 and right 100 gives height 30 and width
    // 80. copySize adds the values back the same way, so a line's direction carries over.
    return Size{corners.bottom - corners.top, corners.right - corners.left};
}

std::optional<Size> sizeOf(int32_t item, const BoxRecord& from)
{
    const uint8_t type = record::get<uint8_t>(from, record::kBoxType);
    // The size source depends on the item type. Lines use their rect, and shaped items use the
    // bounds of their shape data, or nothing when those cannot be read.
    if (record::isLineType(type))
        return lineSize(from);
    if (record::isShapedType(type)) {
        const auto bounds = foundation::shapeDataRect(from);
        return bounds ? std::optional<Size>(Size{bounds->bottom - bounds->top, bounds->right - bounds->left}) : std::nullopt;
    }
    // An empty box's size is left unread, so Dimensions leaves a target alone rather than collapse it.
    if (record::isBoundedType(type) && (isTextBox(item) || xt::calls::ItemTypeOp767(item) == 1)) {
        const xt::FixedRect bounds = from.geometry.rect;
        return Size{bounds.bottom - bounds.top, bounds.right - bounds.left};
    }
    // Any type that is neither line, shaped nor bounded has no size to copy.
    return std::nullopt;
}

std::optional<SourceAttributes> readSource(int32_t source, bool textToText)
{
    BoxRecordLease lease = BoxRecordLease::of(source);
    // When the source record cannot be leased, nothing is read, and CopyItemAttributes then writes
    // nothing to the target.
    if (!lease)
        return std::nullopt;
    const BoxRecord& from = *lease.get();
    SourceAttributes read;
    read.angle = record::get<xt::Fixed>(from, record::kAngle);
    read.backgroundShade = record::get<xt::Fixed>(from, record::kBackgroundShade);
    read.itemFlags = record::get<uint8_t>(from, record::kItemFlags);
    std::memcpy(read.runaround.data(), reinterpret_cast<const uint8_t*>(&from) + record::kRunaround, record::kRunaroundSize);
    // With the no-background bit set, kNoColour is recorded instead of the stored index.
    // copyBackground then sets the bit on the target again rather than copying an unused colour.
    read.backgroundColour = (read.itemFlags & record::kNoBackgroundBit) != 0
        ? xt::kNoColour : record::get<int16_t>(from, record::kBackgroundColour);
    read.size = sizeOf(source, from);
    xt::calls::GetXtDataBlock(xt::calls::GetBoxXtDataRef(source), kBackgroundBlock, &read.backgroundBlock);
    read.frameColour = record::get<int16_t>(from, record::kFrameColour);
    read.secondFrameColour = record::get<int16_t>(from, record::kSecondFrameColour);
    read.frameShade = record::get<xt::Fixed>(from, record::kFrameShade);
    read.secondFrameShade = record::get<xt::Fixed>(from, record::kSecondFrameShade);
    read.frameWidth = record::get<xt::Fixed>(from, record::kFrameWidth);
    read.frameStyle = record::get<int16_t>(from, record::kFrameStyle);
    read.frameFlags = record::get<uint8_t>(from, record::kFrameFlags);
    // Insets and vertical alignment are read only when both items are text boxes, because
    // writeTarget writes them only then.
    if (textToText) {
        std::memcpy(read.insets.data(), reinterpret_cast<const uint8_t*>(&from) + record::kTextInsets, record::kTextInsetsSize);
        read.verticalAlign = record::get<uint8_t>(from, record::kVerticalAlign);
    }
    // The lease is given back before readStyleSequence runs, so the record is not held across that
    // call.
    lease.release();
    if (textToText && isOn(pickupFlags(), StyleSequenceFlag))
        read.styles = readStyleSequence(source);
    return read;
}

void copyFrame(const SourceAttributes& from, BoxRecord& into, const PickupFlags& flags)
{
    // Colour and shade are copied independently: each pair covers both frame colours or both frame
    // shades.
    if (isOn(flags, FrameColourFlag)) {
        record::put(into, record::kFrameColour, from.frameColour);
        record::put(into, record::kSecondFrameColour, from.secondFrameColour);
    }
    if (isOn(flags, FrameShadeFlag)) {
        record::put(into, record::kFrameShade, from.frameShade);
        record::put(into, record::kSecondFrameShade, from.secondFrameShade);
    }
    // With neither flag on, weight, style and flag bits stay as the target has them.
    if (!isOn(flags, FrameColourFlag) && !isOn(flags, FrameShadeFlag))
        return;
    // A frame shown where there was none takes the source's whole look: its weight, its style (which this
    // host keeps in the same byte as the flag bits) and those bits.
    if (record::get<xt::Fixed>(into, record::kFrameWidth) == 0) {
        record::put(into, record::kFrameStyle, from.frameStyle);
        record::put(into, record::kFrameWidth, from.frameWidth);
        // This clears only the frame flag bits and the line-style bits of the target's byte, then
        // ORs in the source's same bits. The target's other bits stay.
        const auto kept = static_cast<uint8_t>(record::get<uint8_t>(into, record::kFrameFlags) & ~(record::kFrameFlagBits | xt::kLineStyleMask));
        record::put(into, record::kFrameFlags, static_cast<uint8_t>(kept | (from.frameFlags & (record::kFrameFlagBits | xt::kLineStyleMask))));
    }
    // A source without a frame leaves the target without one. For example, a 1 pt target frame
    // gets width 0 once either frame flag is on.
    if (from.frameWidth == 0)
        record::put(into, record::kFrameWidth, xt::Fixed{0});
}

void copyBackground(int32_t target, const SourceAttributes& from, BoxRecord& into, const PickupFlags& flags)
{
    // The no-background bit is cleared whenever colour or shade is copied, so a shade copied onto
    // a target without a background still shows.
    const bool colour = isOn(flags, BackgroundColourFlag);
    if (colour || isOn(flags, BackgroundShadeFlag)) {
        const auto itemFlags = record::get<uint8_t>(into, record::kItemFlags);
        record::put(into, record::kItemFlags, static_cast<uint8_t>(itemFlags & ~record::kNoBackgroundBit));
    }
    if (isOn(flags, BackgroundShadeFlag))
        record::put(into, record::kBackgroundShade, from.backgroundShade);
    if (!colour)
        return;
    record::put(into, record::kBackgroundColour, from.backgroundColour);
    // The no-background bit is set again only for a source with no background, and only when
    // colour is copied.
    if (from.backgroundColour == xt::kNoColour) {
        const auto itemFlags = record::get<uint8_t>(into, record::kItemFlags);
        record::put(into, record::kItemFlags, static_cast<uint8_t>(itemFlags | record::kNoBackgroundBit));
    }
    // The background data block is handed over only with the colour, whatever the handle read from
    // the source holds.
    xt::calls::SetXtDataBlock(xt::calls::GetBoxXtDataRef(target), kBackgroundBlock, from.backgroundBlock);
}

/// The target keeps its first corner; its second lies the source's size from it.
void copySize(const Size& size, BoxRecord& into)
{
    // Lines and bounded items keep their top-left and move bottom and right. For example, top 100
    // and left 50 with size 30 by 80 give bottom 130 and right 130.
    const uint8_t type = record::get<uint8_t>(into, record::kBoxType);
    if (record::isLineType(type) || record::isBoundedType(type)) {
        xt::FixedRect bounds = into.geometry.rect;
        bounds.bottom = bounds.top + size.height;
        bounds.right = bounds.left + size.width;
        into.geometry.rect = bounds;
        return;
    }
    if (!record::isShapedType(type))
        return;
    // Shaped items are resized through their shape data instead. When its bounds cannot be read,
    // the target keeps its size.
    const auto old = foundation::shapeDataRect(into);
    if (!old)
        return;
    const xt::FixedRect resized{old->top, old->left, old->top + size.height, old->left + size.width};
    xt::calls::XsiOp1289(xt::readAt<xt::Handle>(&into, record::kBounds), &*old, &resized);
}

void writeTarget(int32_t target, const SourceAttributes& from, bool textToText)
{
    const PickupFlags& flags = pickupFlags();
    // The style sequence goes on before the record is leased, so the lease is not held across
    // applyStyleSequence.
    if (textToText && isOn(flags, StyleSequenceFlag))
        applyStyleSequence(target, from.styles);
    BoxRecordLease lease = BoxRecordLease::of(target);
    // When the target record cannot be leased, only the styles above have been written.
    if (!lease)
        return;
    BoxRecord& into = *lease.get();
    copyFrame(from, into, flags);
    copyBackground(target, from, into, flags);
    if (isOn(flags, AngleFlag))
        record::put(into, record::kAngle, from.angle);
    if (isOn(flags, RunaroundFlag))
        std::memcpy(reinterpret_cast<uint8_t*>(&into) + record::kRunaround, from.runaround.data(), record::kRunaroundSize);
    if (textToText && isOn(flags, TextInsetFlag))
        std::memcpy(reinterpret_cast<uint8_t*>(&into) + record::kTextInsets, from.insets.data(), record::kTextInsetsSize);
    if (textToText && isOn(flags, VerticalAlignFlag))
        record::put(into, record::kVerticalAlign, from.verticalAlign);
    // Dimensions needs both the flag and a size read from the source.
    if (isOn(flags, DimensionsFlag) && from.size)
        copySize(*from.size, into);
    // Every change above is made in the leased copy and reaches the target only through this
    // store.
    lease.storeTo(target, 1);
}

} // namespace

void CopyItemAttributes(int32_t source, int32_t target)
{
    // The watch spans the whole copy, so a failed host call in reading, writing or the undo step
    // shows the message below.
    const foundation::HostFailureWatch watch;
    {
        // The undo step lives in its own scope, so it has ended before the failure message
        // appears.
        const foundation::UndoStep step;
        // textToText is true only when both items are text boxes. It gates insets, vertical
        // alignment and style sequences in both readSource and writeTarget.
        const bool textToText = isTextBox(source) && isTextBox(target);
        std::optional<SourceAttributes> read = readSource(source, textToText);
        if (read) {
            writeTarget(target, *read, textToText);
            // The handle is disposed only after SetXtDataBlock has been given it. When readSource
            // returned nothing, there is no handle to dispose.
            if (read->backgroundBlock)
                xt::calls::DisposeHandle(read->backgroundBlock);
        }
    }
    if (watch.failed())
        tellOnce("The attributes could not all be copied.");
}

} // namespace sipette
