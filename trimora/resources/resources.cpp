// Trimora's resource table.
#include "trimora/resources/resources.h"

#include "foundation/resources/resource_builders.h"
#include "trimora/resources/dialog_resources.h"
#include "trimora/resources/strings.h"
#include "trimora/resources/window_ids.h"

namespace trimora {
namespace {

using foundation::resources::bitmapEntry;
using foundation::resources::dialogEntry;
using foundation::resources::menuEntry;
using foundation::resources::text;

/// The version text: the first 8 bytes for the banner, the whole 50 for the preferences file.
constexpr char kVersion[kVersionResourceSize] = "8.0\0\0\0\0\0Trimora crop marks for the VORNE family";
/// The seed preset is no CropSet of today's size, so the first load drops it.
constexpr char kSeedPreset[kSeedPresetSize] = {};

} // namespace

// The table holds 14 strings, 4 raw records, 6 dialogs, 1 menu, 4 bitmaps and the base string
// 20001, which comes to kResourceCount (30). Aggregate initialisation fills any missing entries
// with empty records instead of failing, so the count must be kept in step by hand. Version id 1
// takes only the first 8 bytes of kVersion ("8.0" and its padding), while the preferences id takes
// all 50. The seed preset's 584 bytes match no size isKnownBlockSize accepts: 584 is neither 1,576
// nor 984 and is no multiple of 37, so it can never be read as a CropSet.
const std::array<xt::Resource, kResourceCount> kTrimoraResources = {{
    text(StringCreateTrimmed, "Create Trimmed Document"),
    text(StringCreateFromSelection, "Create Document from Selection"),
    text(StringCurrentSpecs, "Current Specs"),
    text(StringPageSpecs, "Page Specs"),
    text(StringBoxSpecs, "Box Specs"),
    text(StringNone, "None"),
    text(StringDefaultPreset, "default"),
    text(StringPreferencesFile, "Trimora(tm) Preferences"),
    text(StringUndefinedFile, "<undefined>"),
    text(StringSelectColorbar, "Select Colorbar File"),
    text(StringSelectLogo, "Select Logo File"),
    text(StringPickTrimColour, "Pick Trim Guide Color"),
    text(StringPickSafetyColour, "Pick Safety Guide Color"),
    text(StringPickBleedColour, "Pick Bleed Guide Color"),
    {xt::kResourceVersion, 1, kVersion, 8},
    {xt::kResourceVersion, kPreferencesResourceId, kVersion, sizeof kVersion},
    {kPresetResource, kPreferencesResourceId, kSeedPreset, sizeof kSeedPreset},
    {kGuideColoursResource, kPreferencesResourceId, kSeedGuideColourComponents.data(), sizeof kSeedGuideColourComponents},
    dialogEntry(MainDialogResource, kMainDialogTemplate),
    dialogEntry(CropsTabResource, kCropsTemplate),
    dialogEntry(PositionsTabResource, kPositionsTemplate),
    dialogEntry(FoldsTabResource, kFoldsTemplate),
    dialogEntry(RegMarksTabResource, kRegMarksTemplate),
    dialogEntry(PresetsTabResource, kPresetsTemplate),
    menuEntry(ScaleUnitMenu, kScaleUnitEntries),
    bitmapEntry(RegStylePositiveBitmap),
    bitmapEntry(RegStyleFilledBitmap),
    bitmapEntry(BannerBitmap),
    bitmapEntry(102),
    text(20001, "Trimora"),
}};

} // namespace trimora
