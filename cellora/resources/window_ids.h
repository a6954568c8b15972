// Cellora's windows, by their offset from the first of the six window ids it reserves.
#pragma once

#include <cstdint>

namespace cellora {

enum WindowOffset : int32_t {
    MainDialogWindow = 0,
    NewTableWindow = 1,
    TablePageWindow = 2,
    ColumnsPageWindow = 3,
    PresetsPageWindow = 4,
    ProgressWindow = 5,
};
inline constexpr int32_t kWindowIdCount = 6;

} // namespace cellora
