// The fields of the host item record the attribute copier reads and writes, by their byte offsets.
// Where the contract names a field, the offsets are checked against it.
#pragma once

#include <cstddef>
#include <cstdint>

#include "xtapi/box_record.h"

namespace sipette::record {

inline constexpr size_t kItemFlags = 4;          // byte; bit 0: no background colour
inline constexpr uint8_t kNoBackgroundBit = 0x01;
inline constexpr size_t kAngle = 14;             // Fixed
inline constexpr size_t kBoxType = 41;           // byte: 1-2 lines, 3, 4, 10, 11 shaped, 5-9 boxes
inline constexpr size_t kFrameWidth = 42;        // Fixed
inline constexpr size_t kFrameFlags = 46;        // byte: bits 0-1, and the frame's line style in bits 2-5
inline constexpr uint8_t kFrameFlagBits = 0x03;
inline constexpr size_t kFrameStyle = 48;        // int16
inline constexpr size_t kFrameShade = 50;        // Fixed
inline constexpr size_t kFrameColour = 58;       // int16
inline constexpr size_t kSecondFrameShade = 74;  // Fixed
inline constexpr size_t kSecondFrameColour = 82; // int16
inline constexpr size_t kRunaround = 98;         // 12 x int32
inline constexpr size_t kRunaroundSize = 48;
inline constexpr size_t kBounds = 146;           // top, left, bottom, right; shaped types: the shape handle
inline constexpr size_t kBackgroundShade = 182;  // Fixed
inline constexpr size_t kBackgroundColour = 190; // int16, xt::kNoColour for none
inline constexpr size_t kTextInsets = 398;       // 4 x Fixed
inline constexpr size_t kTextInsetsSize = 16;
inline constexpr size_t kVerticalAlign = 423;    // byte

static_assert(kAngle == offsetof(xt::BoxRecord, angle));
static_assert(kBoxType == offsetof(xt::BoxRecord, shape));
static_assert(kFrameWidth == offsetof(xt::BoxRecord, weight));
static_assert(kFrameFlags == offsetof(xt::BoxRecord, style));
static_assert(kFrameShade == offsetof(xt::BoxRecord, frameShade));
static_assert(kFrameColour == offsetof(xt::BoxRecord, frameColour));
static_assert(kRunaround + kRunaroundSize == offsetof(xt::BoxRecord, geometry));
static_assert(kBounds == offsetof(xt::BoxRecord, geometry));
static_assert(kBackgroundShade == offsetof(xt::BoxRecord, backgroundShade));
static_assert(kBackgroundColour == offsetof(xt::BoxRecord, backgroundColour));
static_assert(kTextInsets == offsetof(xt::BoxRecord, content.text.insetTop));
static_assert(kTextInsets + kTextInsetsSize == offsetof(xt::BoxRecord, content.text.reserved414));
static_assert(kVerticalAlign == offsetof(xt::BoxRecord, content.text.verticalAlign));

/// The box types whose size comes from their corners (lines), their shape, or their bounds.
constexpr bool isLineType(uint8_t type)
{
    return type == 1 || type == 2;
}
constexpr bool isShapedType(uint8_t type)
{
    return type == 3 || type == 4 || type == 10 || type == 11;
}
constexpr bool isBoundedType(uint8_t type)
{
    return type >= 5 && type <= 9;
}

template <class T>
T get(const xt::BoxRecord& from, size_t offset)
{
    return xt::readAt<T>(&from, offset);
}

template <class T>
void put(xt::BoxRecord& into, size_t offset, T value)
{
    xt::writeAt(&into, value, offset);
}

} // namespace sipette::record
