// GuideSettings, the guide half's one record: what the Guides window asks the guide generator and the
// guide workers for. It lives in memory only, from the factory values at each start.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

enum FunctionMode : int16_t {
    FunctionCopy = 1,
    FunctionShift = 2,
    FunctionFlip = 3,
    FunctionDelete = 4,
};

enum OffsetFrom : int32_t {
    OffsetFromPage = 0,
    OffsetFromMargins = 1,
    OffsetFromRuler = 2,
};

enum GuideDirection : int32_t {
    DirectionNone = 0,
    DirectionHorizontal = 1,
    DirectionVertical = 2,
    DirectionBoth = 3,
};

/// The Guides window's last tab, Function: its `currentTab` when the worker functions are in front.
inline constexpr int16_t kGuidesFunctionTab = 3;

struct GuideSettings {
    Fixed verticalSpacing = 0;
    Fixed horizontalSpacing = 0;
    Fixed horizontalCount = 0x10000;  // only the whole part is used
    Fixed verticalCount = 0x10000;
    Fixed gutterWidth = 0;
    Fixed tabOffset = 0;
    Fixed shiftX = 0;
    Fixed shiftY = 0;
    Fixed bleed = 9 * 0x10000;
    int16_t functionMode = FunctionCopy;
    int16_t functionGuides = 8;  // "All Guides"
    int16_t currentTab = 1;      // 1 Guides, 2 Options, 3 Function (kGuidesFunctionTab)
    int32_t firstPage = 1;
    int32_t lastPage = 1;
    int32_t direction = DirectionBoth;
    int32_t guideColor = 1;
    int32_t offsetFrom = OffsetFromPage;
    int32_t rangeKind = 2;       // 0 "Current page", 1 "Pages:", 2 "Document"
    int32_t copyToPage = 1;
    int32_t across = 4;
    int32_t down = 4;
    int32_t gutterColor = 2;
    int32_t bleedColor = 3;
    uint8_t tabPlacement = 0;    // 0 centred between guides, 1 left at an offset
    uint8_t onSpread = 0;
    uint8_t locked = 0;
    uint8_t addCrops = 0;
    uint8_t baselineGuides = 0;
    uint8_t boxLeft = 0;
    uint8_t boxTop = 0;
    uint8_t boxRight = 0;
    uint8_t boxBottom = 0;
    uint8_t setTabs = 0;
    uint8_t addRules = 0;
    uint8_t autoMirror = 0;
    uint8_t guidesOnBleed = 0;
    uint8_t distributeAcross = 0;
    uint8_t distributeDown = 0;
    uint8_t useGutters = 0;
};

/// The working record.
GuideSettings& guideSettings();

/// Puts the factory values back.
void SetDefaultGuideSettings();

} // namespace rulora
