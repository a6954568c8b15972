// One typed call per host operation, through the slot the binding acquired for it. The calls themselves
// are made by area (foundation/binding/calls/<area>.h, generated from xtapi/operations.def).
#pragma once

#include <cassert>
#include <type_traits>

#include "foundation/binding/host_failures.h"
#include "foundation/binding/tables.h"
#include "xtapi/operation_tag.h"

namespace foundation::detail {

template <class Op, class Signature>
struct HostCall;

/// A failed call is noted for the caller's HostFailureWatch, by the operation's column in operations.def.
template <class Op, class Ret, class... Args>
struct HostCall<Op, Ret(Args...)> {
    /// True when the host offers the operation: a host that lacks it leaves its slot empty. A plug-in
    /// that can do without an operation added to the contract after the host asks before it calls.
    bool offered() const
    {
        void* const* const* area = binding().areas[Op::area];
        void* const* slot = area ? area[Op::index] : nullptr;
        return slot && *slot;
    }

    Ret operator()(Args... args) const
    {
        void* const* const* area = binding().areas[Op::area];
        assert(area && "the binding has no slots for this operation's area");
        void* const* slot = area[Op::index];
        assert(slot && "host operation called before the plug-in acquired its tables");
        assert(*slot && "the host lacks this operation: ask offered() before calling it");
        auto* function = reinterpret_cast<Ret (*)(Args...)>(*slot);
        if constexpr (std::is_void_v<Ret>) {
            function(args...);
        } else {
            Ret result = function(args...);
            noteIfFailed<Op::fails>(result);
            return result;
        }
    }
};

} // namespace foundation::detail

/// Plug-in code calls host operations by their names: NewHandle(12), GetBoxRecord(0, 0, 0).
#define XT_HOST_CALL(Name) \
    inline constexpr foundation::detail::HostCall<xt::op::Name, xt::op::Name::Signature> Name{};
