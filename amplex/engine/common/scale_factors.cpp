// The scalers' factor arithmetic.
#include "amplex/engine/common/scale_factors.h"

#include <algorithm>
#include <limits>

#include "foundation/binding/calls/memory.h"

namespace amplex {
namespace {

// Clamps to the Fixed range instead of wrapping: 0x7FFF0000 + 0x20000 gives 0x7FFFFFFF, not a
// negative value.
Fixed saturate(int64_t value)
{
    return static_cast<Fixed>(std::clamp<int64_t>(value, std::numeric_limits<Fixed>::min(),
        std::numeric_limits<Fixed>::max()));
}

} // namespace

Factors settingsFactors()
{
    const ScaleSettings& settings = currentSettings();
    return {settings.HorizontalFactor, settings.VerticalFactor};
}

// True only when the switch is nonzero and Constrain is off.
bool keepsProportion(uint8_t keepSwitch)
{
    return keepSwitch && !currentSettings().Constrain;
}

Factors proportional(Factors factors, uint8_t keepSwitch)
{
    if (!keepsProportion(keepSwitch))
        return factors;
    // For example, h 1.5 (0x18000) and v 0.8 (0xCCCC) both become 0xCCCC.
    const Fixed smaller = factors.smaller();
    return {smaller, smaller};
}

Fixed difference(Fixed a, Fixed b)
{
    // The subtraction is done in 64 bits, so 0x7FFFFFFF - (-1) saturates instead of overflowing.
    return saturate(int64_t{a} - b);
}

Fixed sum(Fixed a, Fixed b)
{
    return saturate(int64_t{a} + b);
}

Fixed scaleAbout(Fixed value, Fixed origin, Fixed factor)
{
    // Value 100, origin 40, factor 0.5: the distance 60 becomes 30, giving 70.
    return sum(origin, xt::calls::FixedMultiply(difference(value, origin), factor));
}

FixedPoint scaleAbout(FixedPoint point, FixedPoint origin, Factors factors)
{
    return {scaleAbout(point.v, origin.v, factors.v), scaleAbout(point.h, origin.h, factors.h)};
}

Fixed midway(Fixed a, Fixed b)
{
    // Two coordinates past 16384 pt add up past the Fixed range, which would put the point at its edge.
    const int64_t total = int64_t{a} + b;
    // When the sum leaves the Fixed range, it is halved in 64 bits with truncating division,
    // without FixedDivide. For a = b = 0x60000000 this gives 0x60000000.
    if (total != saturate(total))
        return static_cast<Fixed>(total / 2);
    return xt::calls::FixedDivide(static_cast<Fixed>(total), kFixedTwo);
}

FixedPoint centreOf(const FixedRect& rect)
{
    // FixedPoint is {v, h}, so top and bottom give the vertical coordinate.
    return {midway(rect.top, rect.bottom), midway(rect.left, rect.right)};
}

FixedPoint midpointOf(FixedPoint a, FixedPoint b)
{
    return {midway(a.v, b.v), midway(a.h, b.h)};
}

Fixed scaledHeight(const FixedRect& rect, Fixed factor)
{
    return xt::calls::FixedMultiply(difference(rect.bottom, rect.top), factor);
}

Fixed scaledWidth(const FixedRect& rect, Fixed factor)
{
    return xt::calls::FixedMultiply(difference(rect.right, rect.left), factor);
}

FixedRect scaledRect(const FixedRect& rect, FixedPoint origin, Factors position, Factors extent)
{
    const Fixed top = scaleAbout(rect.top, origin.v, position.v);
    const Fixed left = scaleAbout(rect.left, origin.h, position.h);
    // Bottom and right are the new top and left plus the scaled extents. For top 10, bottom 30,
    // origin 0, position.v 2.0 and extent.v 1.0, the result is top 20, bottom 40.
    return {top, left, sum(top, scaledHeight(rect, extent.v)), sum(left, scaledWidth(rect, extent.h))};
}

} // namespace amplex
