// Sipette's windows by their offset from its first reserved id, and the ids of its resources and items.
#pragma once

#include <cstdint>

namespace sipette {

enum WindowOffset : int32_t {
    ColourDialogWindow = 0,
    AttributeDialogWindow = 1,
};
inline constexpr int32_t kWindowIdCount = 2;

enum ResourceId : int32_t {
    ColourDialogResource = 20000,
    AttributeDialogResource = 20001,
    /// The template of the window that shows the sampled colour while the eyedropper moves.
    SamplingWindowResource = 9987,
    ToolIcon = 20000,
    PickingCursor = 20000,
    TargetCursor = 20001,
    BannerBitmap = 20008,
    SamplingLogoBitmap = 21000,
};

/// The three preset buttons of the attribute dialog show these bitmaps, and these while pressed.
enum PresetBitmap : int32_t {
    FramePresetBitmap = 20001,
    BackgroundPresetBitmap = 20002,
    BothPresetBitmap = 20003,
    PressedOffset = 10000,
};

/// The Create New Color dialog's items.
enum ColourDialogItem : int32_t {
    CreateButton = 1,
    CancelButton = 2,
    RgbRadio = 3,
    CmykRadio = 4,
    RedField = 5,
    GreenField = 6,
    BlueField = 7,
    CyanField = 8,
    MagentaField = 9,
    YellowField = 10,
    BlackField = 11,
    DarkCheck = 12,
    DarkAmountField = 13,
    NameField = 14,
    BannerPicture = 23,
    InvertButton = 26,
    CompCheck = 27,
    HarmonyCheck = 28,
    HarmonyCountField = 29,
    HarmonyRangeField = 31,
    WarmerRadio = 33,
    BothRadio = 34,
    CoolerRadio = 35,
};

/// The attribute dialog's items: the preset buttons, then a check box per pick-up flag.
enum AttributeDialogItem : int32_t {
    BackgroundPresetButton = 3,
    FramePresetButton = 4,
    BothPresetButton = 5,
    FirstFlagCheck = 6,
    AttributeBanner = 19,
};

} // namespace sipette
