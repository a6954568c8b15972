// What every operation of the contract is at compile time: a tag type with its number, name, area,
// signature and the way it fails. The tags themselves come by area (xtapi/ops/<area>.h, generated from
// xtapi/operations.def), so that a file sees only the areas it includes.
#pragma once

#include <cstdint>

#include "xtapi/records.h"
#include "xtapi/types.h"

namespace xt {

/// How an operation tells its caller that it failed: the last column of xtapi/operations.def.
enum class Fails : uint8_t {
    status,   // a nonzero answer
    null,     // a null answer
    negative, // an answer below 0
    never,    // no host can fail it
    silent,   // a failure looks like an ordinary answer, or there is no answer
};

} // namespace xt

/// One tag type per operation: op::GetBoxRecord::number, ::Signature, ::name, ::fails, and its place:
/// ::area (the area's index among the XT_AREA lines) and ::index (its place in the area, from 0).
#define XT_OP_TAG(Area, Index, num, Name, Ret, Params, Failure) \
    struct Name {                                              \
        static constexpr uint32_t number = num;                \
        static constexpr const char* name = #Name;             \
        static constexpr uint32_t area = Area;                 \
        static constexpr uint32_t index = Index;               \
        static constexpr ::xt::Fails fails = ::xt::Fails::Failure; \
        using Signature = Ret Params;                          \
    };
