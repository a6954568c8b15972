// The settings dialog's banner.
#pragma once

#include <cstdint>

namespace trimora::ui {

/// Paints the banner over the item's rectangle on the dialog whose callback runs: nine nested frames
/// from dark grey to lighter, and the version text near its right end.
void PaintBanner(int32_t item);

} // namespace trimora::ui
