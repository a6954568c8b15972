// Lengths in document files: points as JSON numbers, each the shortest decimal that reads back as the
// same 16.16 fixed value.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <optional>

#include <nlohmann/json.hpp>

#include "xtapi/types.h"

namespace host::model {

/// Null for a value that does not fit a 16.16 fixed value.
inline std::optional<xt::Fixed> fixedFromPoints(double points)
{
    const double scaled = std::round(points * xt::kFixedOne);
    if (!std::isfinite(scaled) || scaled < INT32_MIN || scaled > INT32_MAX)
        return std::nullopt;
    return static_cast<xt::Fixed>(scaled);
}

/// Null for a value that is not a number or does not fit a 16.16 fixed value.
inline std::optional<xt::Fixed> fixedFromPoints(const nlohmann::ordered_json& value)
{
    if (!value.is_number())
        return std::nullopt;
    return fixedFromPoints(value.get<double>());
}

/// Whether the serializer prints `number` in no more characters than `decimal`, the text it stands for:
/// its shortest-digits printing now and then takes a digit string longer than needed (0.99506 comes
/// out as 0.9950599999999999).
inline bool printsAsBriefly(double number, int places)
{
    char decimal[32];
    const int length = std::snprintf(decimal, sizeof decimal, "%.*f", places, number);
    return nlohmann::ordered_json(number).dump().size() <= static_cast<size_t>(length);
}

/// Whole points are written as integers, so that a person reads "612", not "612.0"; a fraction as the
/// shortest decimal that reads back as the same value, so that a shade typed as 0.2 is saved as 0.2 and
/// not as the 0.1999969482421875 it is stored as.
inline nlohmann::ordered_json pointsFromFixed(xt::Fixed value)
{
    if (value % xt::kFixedOne == 0)
        return value / xt::kFixedOne;
    const double exact = static_cast<double>(value) / xt::kFixedOne;
    // Five places always hold one that reads back, as they lie closer together than the 1/65536 of a
    // point a value stands for; a sixth or seventh place is for a decimal the serializer prints long.
    double scale = 1;
    for (int places = 1; places <= 7; ++places) {
        scale *= 10;
        const double nearest = std::round(exact * scale);
        // The decimal nearest the value first, then those either side, which may read back the same.
        for (const double digits : {nearest, nearest - 1, nearest + 1}) {
            const double decimal = digits / scale;
            if (fixedFromPoints(decimal) == value && printsAsBriefly(decimal, places))
                return decimal;
        }
    }
    return exact;
}

} // namespace host::model
