// Vettor's resource table.
#include "vettor/resources/resources.h"

#include "foundation/resources/resource_builders.h"
#include "vettor/resources/dialog_resources.h"
#include "vettor/resources/vettor_ids.h"

namespace vettor {
namespace {

using foundation::resources::bitmapEntry;
using foundation::resources::dialogEntry;
using foundation::resources::text;

// Eight bytes, the text "1.0" and zero padding; the entry below passes sizeof kVersionText, so the
// padding goes into the resource too.
constexpr char kVersionText[8] = {'1', '.', '0', 0, 0, 0, 0, 0};
// sizeof kPluginQuery counts the closing zero, so the XTQQ 100 entry is 7 bytes long.
constexpr char kPluginQuery[] = "Vettor";

} // namespace

// The entries here must number exactly kResourceCount (19); the four wide button bitmaps are the
// narrow ids plus WideButtonStep, e.g. ProcessButton 20010 becomes 21010.
const std::array<xt::Resource, kResourceCount> kVettorResources = {{
    text(StringShowPalette, "Show Vettor"),
    text(StringHidePalette, "Hide Vettor"),
    {xt::kResourceVersion, 1, kVersionText, sizeof kVersionText},
    {xt::fourCC("XTQQ"), 100, kPluginQuery, sizeof kPluginQuery},
    dialogEntry(PaletteDialog, kPaletteTemplate),
    dialogEntry(HelpDialog, kHelpTemplate),
    bitmapEntry(ProcessIcon), bitmapEntry(SpotIcon), bitmapEntry(NotConvertibleMark), bitmapEntry(NotSpotGroupMark),
    bitmapEntry(ProcessButton), bitmapEntry(SpotButton), bitmapEntry(ProcessButtonPressed), bitmapEntry(SpotButtonPressed),
    bitmapEntry(ProcessButton + WideButtonStep), bitmapEntry(SpotButton + WideButtonStep),
    bitmapEntry(ProcessButtonPressed + WideButtonStep), bitmapEntry(SpotButtonPressed + WideButtonStep),
    bitmapEntry(HelpPicture),
}};

} // namespace vettor
