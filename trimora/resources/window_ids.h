// Trimora's windows, by their offset from the first of the six window ids it reserves (one at a time,
// in this order), and the dialog resources they show.
#pragma once

#include <cstdint>

namespace trimora {

enum WindowOffset : int32_t {
    MainDialogWindow = 0,
    CropsTabWindow = 1,
    PositionsTabWindow = 2,
    FoldsTabWindow = 3,
    RegMarksTabWindow = 4,
    PresetsTabWindow = 5,
};
inline constexpr int32_t kWindowIdCount = 6;

enum DialogResourceId : int32_t {
    MainDialogResource = 20000,
    CropsTabResource = 20001,
    PositionsTabResource = 20002,
    FoldsTabResource = 20003,
    RegMarksTabResource = 20004,
    PresetsTabResource = 20005,
};

enum BitmapId : int32_t {
    RegStylePositiveBitmap = 20000,
    RegStyleFilledBitmap = 20001,
    BannerBitmap = 20008,
};

} // namespace trimora
