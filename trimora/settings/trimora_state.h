// What Trimora keeps from set-up to quit: the start-up and working settings, the document and mode of
// the command that runs, the page sizes of the last page run, the guide colours and the layer switch.
#pragma once

#include <cstdint>

#include "trimora/settings/crop_blocks.h"
#include "trimora/settings/crop_set.h"
#include "trimora/settings/guide_colours.h"
#include "xtapi/types.h"

namespace trimora {

/// What the settings dialog works on: bit values, so a box with stored marks is BoxWithMarks.
enum Mode : int16_t {
    ModeNoMarks = 0,        // no box and no stored block: the remembered page sizes
    ModePageMarks = 1,      // the page has a stored block
    ModeBox = 2,            // a box is selected
    ModeReplaceBox = 4,     // ... and carries a stored block
    ModeBoxWithMarks = ModeBox | ModeReplaceBox,
};
constexpr bool isBoxMode(int16_t mode)
{
    return (mode & ModeBox) != 0;
}

/// The sizes and positions of the last page run made without a stored block, offered to the next one.
struct RememberedSizes {
    Fixed bleedWidth, bleedHeight, trimWidth, trimHeight, safetyWidth, safetyHeight;
    Fixed verticalPosition, horizontalPosition;
};
RememberedSizes rememberedSizesOf(const CropSet& cropSet);
void putRememberedSizes(const RememberedSizes& sizes, CropSet& cropSet);

struct TrimoraState {
    CropSet startUp{};
    CropSet working{};
    /// The working settings as the dialog opened with them ("Current Specs" puts them back).
    CropSet opened{};
    xt::DocumentRef document = 0;
    int16_t mode = ModeNoMarks;
    /// The box the dialog opened for, and the stamp of its stored marks (empty without).
    int32_t box = 0;
    Stamp boxStamp{};
    RememberedSizes remembered{};
    bool useTrimoraLayer = false;
    GuideColors guideColors = kSeedGuideColors;
    /// The tab the settings dialog showed last.
    int32_t selectedTab = 0;
};

TrimoraState& state();

} // namespace trimora
