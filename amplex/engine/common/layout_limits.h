// What the host lets a layout hold, which the dialog's page fields and step and repeat respect.
#pragma once

#include <cstdint>

namespace amplex {

/// The most pages a layout holds: the host adds no page past it.
inline constexpr int32_t kMostLayoutPages = 2000;

} // namespace amplex
