// Rulora's resource table.
#include "rulora/resources/resources.h"

#include "foundation/resources/resource_builders.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/resources/strings.h"

namespace rulora {
namespace {

using foundation::resources::bitmapEntry;
using foundation::resources::dialogEntry;
using foundation::resources::menuEntry;
using foundation::resources::text;

// Eight bytes: the version characters, padded with zero bytes. The version entry stores them
// through sizeof, so its size stays eight whatever the text is.
constexpr char kVersionText[8] = {'9', '.', '0', 0, 0, 0, 0, 0};

} // namespace

// 46 texts, one version record, 13 windows, 6 menus and 10 bitmaps make the 76 of kResourceCount.
// A std::array given fewer initialisers fills the rest with zeroed records without complaint,
// while one too many fails to compile, so adding a resource means raising kResourceCount as well.
// The grid colour names sit at StringFirstGridColour plus their entry (20001 to 20013) and the
// guide colour names at StringFirstGuideColour plus their entry (20024 to 20046), 13 and 23 names
// to match the two colour tables. The version record is written out as a plain record: its kind,
// number 1, the bytes and their size.
const std::array<xt::Resource, kResourceCount> kRuloraResources = {{
    text(20001, "Default"),
    text(20002, "Purple"),
    text(20003, "Orange"),
    text(20004, "Cyan"),
    text(20005, "Yellow"),
    text(20006, "Magenta"),
    text(20007, "Red"),
    text(20008, "Green"),
    text(20009, "Blue"),
    text(20010, "Light gray"),
    text(20011, "Dark gray"),
    text(20012, "Black"),
    text(20013, "White"),
    text(StringPresetFolder, "VORNE Meshel Presets"),
    text(StringRevertFolder, "__revert__"),
    text(StringTooManyGuides, "A page holds at most 32767 guides: the grid would pass that on this page, so it stopped here."),
    text(StringMasterRangeTooLong, "Page range is out of bounds. This master spread has 2 pages."),
    text(StringRangeTooLong, "Page range is greater than the number of pages in the current document."),
    text(StringDeleteInDocument, "Delete guides in entire document?"),
    text(StringOpenGuides, "Open Guides"),
    text(StringSaveGuides, "Save Guides"),
    text(StringHorizontal, "Horizontal"),
    text(StringVertical, "Vertical"),
    text(20024, "Default"),
    text(20025, "Purple"),
    text(20026, "Orange"),
    text(20027, "Cyan"),
    text(20028, "Yellow"),
    text(20029, "Magenta"),
    text(20030, "Black"),
    text(20031, "White"),
    text(20032, "Electro Blue"),
    text(20033, "Navy Blue"),
    text(20034, "Royal Blue"),
    text(20035, "Light Blue"),
    text(20036, "Turquoise"),
    text(20037, "Electro Green"),
    text(20038, "Lime Green"),
    text(20039, "Olive Green"),
    text(20040, "Peach"),
    text(20041, "Red"),
    text(20042, "Coral"),
    text(20043, "Pink"),
    text(20044, "Chocolate"),
    text(20045, "Gold"),
    text(20046, "Copper"),
    {xt::kResourceVersion, 1, kVersionText, sizeof kVersionText},
    dialogEntry(GridsDialogResource, kGridsDialogTemplate),
    dialogEntry(GridsTabResource, kGridsTabTemplate),
    dialogEntry(BaselinesTabResource, kBaselinesTabTemplate),
    dialogEntry(MarginsTabResource, kMarginsTabTemplate),
    dialogEntry(PresetsTabResource, kPresetsTabTemplate),
    dialogEntry(GridsHelpResource, kGridsHelpTemplate),
    dialogEntry(GuidesDialogResource, kGuidesDialogTemplate),
    dialogEntry(GuidesTabResource, kGuidesTabTemplate),
    dialogEntry(OptionsTabResource, kOptionsTabTemplate),
    dialogEntry(FunctionTabResource, kFunctionTabTemplate),
    dialogEntry(PrintGuidesResource, kPrintGuidesTemplate),
    dialogEntry(EditGuidesResource, kEditGuidesTemplate),
    dialogEntry(GuidesHelpResource, kGuidesHelpTemplate),
    menuEntry(AutoFitMenu, kAutoFitEntries),
    menuEntry(ColourNamesMenu, kColourNameEntries),
    menuEntry(GridPresetsMenu, kGridPresetEntries),
    menuEntry(RangeMenu, kRangeEntries),
    menuEntry(FunctionGuidesMenu, kFunctionGuidesEntries),
    menuEntry(OffsetFromMenu, kOffsetFromEntries),
    bitmapEntry(BannerBitmap),
    bitmapEntry(GridsLogoBitmap),
    bitmapEntry(EditGuidesPictureBitmap),
    bitmapEntry(OffsetTabsBitmap),
    bitmapEntry(BetweenTabsBitmap),
    bitmapEntry(GuidesPictureBitmap),
    bitmapEntry(KeptBitmap),
    bitmapEntry(NotKeptBitmap),
    bitmapEntry(ManualKeepBitmap),
    bitmapEntry(GridsPictureBitmap),
}};

} // namespace rulora
