// Building, updating and retiring the "Grids and Guides" submenu, and the settings the menu set-up loads.
#include "rulora/startup/menus.h"

#include <array>

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/menu/vendor_menu.h"
#include "rulora/commands/guide_commands.h"
#include "rulora/commands/guides_file.h"
#include "rulora/commands/settings_messages.h"
#include "rulora/commands/window_runner.h"
#include "rulora/engine/colours/guide_colours.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/grid_settings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/settings/settings_file.h"
#include "rulora/startup/handlers.h"
#include "xtapi/messages.h"

namespace rulora {
namespace {

// The submenu shows these commands in this order, and each command's item id is kept at the same
// index in MenuIds::commands, so appendSubmenu, commandItemId, OnMenuCommand and OnQuit all reach
// a command by its place here.
constexpr std::array<MenuCommand, 8> kCommands = {{
    {"Grids...", &RunGridsCommand},
    {"Guides...", &RunGuidesCommand},
    {"Print Guides...", &PrintGuidesCommand},
    {"Open Guides...", &OpenGuidesFile},
    {"Save Guides...", &SaveGuidesFile},
    {"Delete Guides", &DeleteAllGuides},
    {"Lock Guides", &LockAllGuides},
    {"Unlock Guides", &UnlockAllGuides},
}};

// Item ids handed back by the host; 0 means not built. A nonzero submenuItem marks the submenu as
// built, which stops OnBuildMenus from building it twice and lets OnMenuUpdate enable or disable
// it.
struct MenuIds {
    uint16_t submenuItem = 0;
    int32_t submenu = 0;
    std::array<uint16_t, kCommands.size()> commands{};
};

MenuIds& menuIds()
{
    static MenuIds ids;
    return ids;
}

int16_t& resourceFile()
{
    static int16_t file = 0;
    return file;
}

// Stops at the first step that fails: if the "Grids and Guides" item cannot be appended, or
// MenuOp2642 gives 0, no submenu is attached and every command id stays 0.
void appendSubmenu()
{
    MenuIds& ids = menuIds();
    if (foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kMenuTitle, &ids.submenuItem) != 0)
        return;
    ids.submenu = xt::calls::MenuOp2642();
    if (ids.submenu == 0)
        return;
    // A command whose item fails to append keeps id 0, and OnMenuCommand never matches id 0.
    for (size_t i = 0; i < kCommands.size(); ++i)
        foundation::AppendLabelledMenuItem(ids.submenu, kCommands[i].label, &ids.commands[i]);
    xt::calls::MenuOp2655(foundation::vendorMenuId(), ids.submenuItem, ids.submenu);
}

} // namespace

std::span<const MenuCommand> menuCommands()
{
    return kCommands;
}

// An index past the last command gives 0, the same answer as before the menus are built.
uint16_t commandItemId(size_t index)
{
    return index < kCommands.size() ? menuIds().commands[index] : 0;
}

int32_t OnBuildMenus(void*)
{
    // Does nothing when the vendor menu is already built or could not be made, or when our submenu
    // item already exists, so the set-up below runs at most once.
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    if (join == foundation::VendorMenuJoin::AlreadyBuilt || join == foundation::VendorMenuJoin::Failed
        || menuIds().submenuItem != 0)
        return 0;
    // The factory values go in first. The teller is set before the presets are configured and
    // "Default.prf" is read, so a problem in the default file reaches the user. A refused file
    // leaves the factory values in place.
    SetGridDefaults(gridSettings());
    SetDefaultGuideSettings();
    tellSettingsProblemsTo(&tellSettingsProblem);
    configureRuloraPresets();
    LoadDefaultGridSettings();
    BuildColorTables();
    xt::calls::GetOwnResourceFile(&resourceFile());
    appendSubmenu();
    return 0;
}

/// "Grids and Guides" is enabled while a document is open; its commands stay as they are.
int32_t OnMenuUpdate(void* block)
{
    // The answer is set before the check below, so it is 1 even when the submenu was never built.
    static_cast<xt::MenuUpdateBlock*>(block)->answer = 1;
    const uint16_t item = menuIds().submenuItem;
    if (item == 0)
        return 0;
    // Starts at -1, so a GetCurrentDocument that writes nothing counts as no document and the
    // submenu is disabled.
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    if (document < 0)
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), item);
    else
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), item);
    return 0;
}

int32_t OnMenuCommand(void* block)
{
    const uint16_t chosen = static_cast<xt::MenuCommandBlock*>(block)->itemId;
    int16_t document = -1;
    xt::calls::GetCurrentDocument(&document);
    for (size_t i = 0; i < kCommands.size(); ++i) {
        // An unbuilt command has id 0, so a zero choice must never match it.
        if (chosen != 0 && menuIds().commands[i] == chosen) {
            kCommands[i].run();
            break;
        }
    }
    return 0;
}

int32_t OnQuit(void*)
{
    DisposeColorLists();
    // "Grids...", "Guides...", "Open Guides...", "Save Guides...", "Print Guides...", then the rest.
    constexpr size_t kQuitOrder[] = {0, 1, 3, 4, 2, 5, 6, 7};
    // Items never built (id 0) are skipped, and so is every item when there is no submenu.
    for (const size_t index : kQuitOrder) {
        const uint16_t item = menuIds().commands[index];
        if (item != 0 && menuIds().submenu != 0)
            xt::calls::DisableMenuItem(menuIds().submenu, item);
    }
    return 0;
}

} // namespace rulora
