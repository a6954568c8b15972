// The layer named "Trimora" that marks may go on.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace trimora {

inline constexpr char kTrimoraLayerName[] = "Trimora";

/// The "Trimora" layer of the document, found by its name; 0 when it has none. A failing host answers
/// as it does for a name it does not know, so a layer not found is confirmed by asking again.
int32_t findTrimoraLayer(xt::DocumentRef document);

} // namespace trimora
