// Cellora's resource table.
#include "cellora/resources/resources.h"

#include "cellora/resources/dialog_resources.h"
#include "cellora/resources/strings.h"
#include "foundation/resources/resource_builders.h"

namespace cellora {
namespace {

using foundation::resources::bitmapEntry;
using foundation::resources::dialogEntry;
using foundation::resources::menuEntry;
using foundation::resources::text;

// The version text is padded with NULs to eight bytes, and sizeof below registers all eight.
constexpr char kVersionText[8] = {'8', '.', '0', 0, 0, 0, 0, 0};

} // namespace

// The initializer must list exactly kResourceCount (18) entries: six texts, the version, six
// dialogs, four menus and the bitmap. A std::array given fewer would value-initialize the rest
// without complaint.
const std::array<xt::Resource, kResourceCount> kCelloraResources = {{
    text(StringPresetFolder, "VORNE Cellora Presets"),
    text(StringBackupFolder, "_tempdata"),
    text(StringName, "Cellora"),
    text(StringDefaultFill, "--"),
    text(StringPresetFolderCopy, "VORNE Cellora Presets"),
    text(StringBackupFolderCopy, "_tempdata"),
    {xt::kResourceVersion, 1, kVersionText, sizeof kVersionText},
    dialogEntry(MainDialogResource, kMainDialogTemplate),
    dialogEntry(TablePageResource, kTablePageTemplate),
    dialogEntry(NewTableResource, kNewTableTemplate),
    dialogEntry(ColumnsPageResource, kColumnsPageTemplate),
    dialogEntry(ProgressResource, kProgressTemplate),
    dialogEntry(PresetsPageResource, kPresetsPageTemplate),
    menuEntry(TabTypeMenu, kTabTypeEntries),
    menuEntry(ShadeMenu, kShadeEntries),
    menuEntry(DelimiterMenu, kDelimiterEntries),
    menuEntry(VerticalAlignMenu, kVerticalAlignEntries),
    bitmapEntry(kLogoBitmap),
}};

} // namespace cellora
