// 16.16 fixed-point arithmetic for grids, as the host's FixedMultiply and FixedDivide do it: results
// rounded to the nearest 1/65536 and held within the 32-bit range.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "xtapi/types.h"

namespace rulora::gridmath {

using xt::Fixed;

constexpr Fixed saturate(int64_t value)
{
    return static_cast<Fixed>(std::clamp<int64_t>(value, std::numeric_limits<Fixed>::min(), std::numeric_limits<Fixed>::max()));
}

/// The quotient rounded to the nearest whole number, halves away from zero.
constexpr int64_t divideRounded(int64_t dividend, int64_t divisor)
{
    const int64_t quotient = dividend / divisor;
    const int64_t remainder = dividend % divisor;
    const int64_t twice = remainder < 0 ? -2 * remainder : 2 * remainder;
    if (twice < (divisor < 0 ? -divisor : divisor))
        return quotient;
    return (dividend < 0) == (divisor < 0) ? quotient + 1 : quotient - 1;
}

constexpr Fixed multiply(Fixed a, Fixed b)
{
    return saturate(divideRounded(int64_t{a} * b, xt::kFixedOne));
}

/// The caller makes sure `b` is not 0.
constexpr Fixed divide(Fixed a, Fixed b)
{
    return saturate(divideRounded(int64_t{a} * xt::kFixedOne, b));
}

/// A length times a count.
constexpr Fixed times(Fixed length, int64_t count)
{
    return saturate(int64_t{length} * count);
}

/// A length divided by a count; the caller makes sure `count` is not 0.
constexpr Fixed over(Fixed length, int64_t count)
{
    return saturate(divideRounded(length, count));
}

/// The integer part of a fixed-point value (its upper 16 bits).
constexpr int32_t whole(Fixed value)
{
    return value >> 16;
}

/// 0.9 as the grids take it.
/// One point, and nine tenths of one.
inline constexpr Fixed kPt = xt::kFixedOne;
inline constexpr Fixed kNineTenths = 0xE666;

} // namespace rulora::gridmath
