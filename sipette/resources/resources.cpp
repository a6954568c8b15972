// Sipette's resource table.
#include "sipette/resources/resources.h"

#include <cstdint>

#include "foundation/resources/resource_builders.h"
#include "sipette/resources/dialog_resources.h"
#include "sipette/resources/resource_ids.h"
#include "xtapi/types.h"

namespace sipette {
namespace {

using foundation::resources::dialogEntry;

constexpr char kVersionText[8] = {'8', '.', '0', 0, 0, 0, 0, 0};
/// The Edit menu's texts for a step of Sipette's: Undo, then Redo.
constexpr char kUndoTexts[] = "Undo Sipette\0Redo Sipette";
constexpr xt::FourLetterCode kUndoTextType = xt::fourCC("STRQ");
constexpr int32_t kUndoTextId = 20000;

/// A bitmap file's head as far as its size: "BM", the rest of the file header, then the width and height.
struct BitmapHead {
    uint8_t bytes[26];
};

constexpr BitmapHead bitmapHead(int32_t width, int32_t height)
{
    BitmapHead head{};
    head.bytes[0] = 'B';
    head.bytes[1] = 'M';
    head.bytes[14] = 40; // the size of the information header that follows
    for (int i = 0; i < 4; ++i) {
        head.bytes[18 + i] = static_cast<uint8_t>(width >> (8 * i));
        head.bytes[22 + i] = static_cast<uint8_t>(height >> (8 * i));
    }
    return head;
}

constexpr BitmapHead kButtonBitmap = bitmapHead(32, 32);
constexpr BitmapHead kBannerBitmap = bitmapHead(304, 40);
constexpr BitmapHead kLogoBitmap = bitmapHead(180, 60);

constexpr xt::Resource bitmap(int32_t id, const BitmapHead& head)
{
    return {xt::kResourceBitmap, id, head.bytes, static_cast<uint32_t>(sizeof head.bytes)};
}

/// Cursors and the tool's icon are stand-ins too: the host only needs to find them under their ids.
constexpr uint8_t kIconStandIn[] = {0, 0, 1, 0};

} // namespace

const std::array<xt::Resource, kResourceCount> kSipetteResources = {{
    {xt::kResourceVersion, 1, kVersionText, sizeof kVersionText},
    {kUndoTextType, kUndoTextId, kUndoTexts, sizeof kUndoTexts},
    dialogEntry(ColourDialogResource, kColourDialogTemplate),
    dialogEntry(AttributeDialogResource, kAttributeDialogTemplate),
    dialogEntry(SamplingWindowResource, kSamplingWindowTemplate),
    bitmap(FramePresetBitmap, kButtonBitmap),
    bitmap(BackgroundPresetBitmap, kButtonBitmap),
    bitmap(BothPresetBitmap, kButtonBitmap),
    bitmap(FramePresetBitmap + PressedOffset, kButtonBitmap),
    bitmap(BackgroundPresetBitmap + PressedOffset, kButtonBitmap),
    bitmap(BothPresetBitmap + PressedOffset, kButtonBitmap),
    bitmap(BannerBitmap, kBannerBitmap),
    bitmap(SamplingLogoBitmap, kLogoBitmap),
    {xt::kResourceGroupCursor, PickingCursor, kIconStandIn, sizeof kIconStandIn},
    {xt::kResourceGroupCursor, TargetCursor, kIconStandIn, sizeof kIconStandIn},
    {xt::kResourceGroupIcon, ToolIcon, kIconStandIn, sizeof kIconStandIn},
}};

} // namespace sipette
