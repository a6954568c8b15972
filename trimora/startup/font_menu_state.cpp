// Trimora's font menu.
#include "trimora/startup/font_menu_state.h"

#include "foundation/text/font_menu.h"

namespace trimora {
namespace {

HMENU g_fontMenu = nullptr;

} // namespace

void buildTrimoraFontMenu()
{
    // Built once: later calls keep the existing menu, and a failed CreateMenu leaves it null so a
    // later call tries again.
    if (g_fontMenu)
        return;
    g_fontMenu = CreateMenu();
    if (g_fontMenu)
        foundation::BuildFontMenu(g_fontMenu);
}

HMENU trimoraFontMenu()
{
    return g_fontMenu;
}

void freeTrimoraFontMenu()
{
    // Font names are freed even when no menu exists; the null reset lets buildTrimoraFontMenu
    // build anew.
    foundation::freeFontNames();
    if (g_fontMenu)
        DestroyMenu(g_fontMenu);
    g_fontMenu = nullptr;
}

} // namespace trimora
