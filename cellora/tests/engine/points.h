// Whole points as the host's fixed-point numbers, for the engine's tests, which run without a host.
#pragma once

#include "xtapi/types.h"

namespace cellora::engine {

constexpr xt::Fixed pt(int32_t points)
{
    return points * xt::kFixedOne;
}

} // namespace cellora::engine
