// A zlib stream inflated to a limit, so that a small stream cannot grow without end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host::model {

/// The bytes a zlib stream inflates to, at most `limit` of them; nullopt for a damaged stream or one
/// that inflates to more.
std::optional<std::vector<uint8_t>> inflateZlib(std::span<const uint8_t> stream, size_t limit);

} // namespace host::model
