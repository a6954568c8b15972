// Every host operation at once: all the areas' tags and the list in the order of xtapi/operations.def.
// Only code that needs the whole contract includes this (the host's registry and dispatch, the binding's
// acquisition, the contract's tests); a file that calls or serves operations includes their areas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "xtapi/operation_tag.h"
#include "xtapi/ops/all.h"

namespace xt {

struct OperationInfo {
    uint32_t number;
    const char* name;
    Fails fails;
    uint32_t area;  // the area's index among the XT_AREA lines
    uint32_t index; // the place in its area
};

/// Every operation, in the order of xtapi/operations.def.
inline constexpr OperationInfo kOperations[] = {
#define XT_OP(num, Name, Ret, Params, Failure) {num, #Name, Fails::Failure, op::Name::area, op::Name::index},
#include "xtapi/operations.def"
#undef XT_OP
};
inline constexpr size_t kOperationCount = std::size(kOperations);

// The areas' headers are split from the same list at build time; a header older than the list would
// give an operation another number or signature than the list does.
#define XT_OP(num, Name, Ret, Params, Failure)                                                         \
    static_assert(op::Name::number == num && op::Name::fails == Fails::Failure, "stale area header"); \
    static_assert(std::is_same_v<op::Name::Signature, Ret Params>, "stale area header");
#include "xtapi/operations.def"
#undef XT_OP

constexpr const char* operationName(uint32_t number)
{
    for (const auto& info : kOperations) {
        if (info.number == number)
            return info.name;
    }
    return nullptr;
}

} // namespace xt
