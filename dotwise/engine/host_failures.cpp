// Noting the null answers of host calls among a list action's failures.
#include "dotwise/engine/host_failures.h"

namespace dotwise {

bool HostFailures::present(const void* answer) const
{
    if (!answer)
        foundation::noteHostFailure();
    return answer != nullptr;
}

} // namespace dotwise
