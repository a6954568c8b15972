// The menu test modules' handlers over the foundation's shared menu.
#include "foundation/tests/modules/menu/menu_module.h"

#include <array>
#include <string>

#include "foundation/binding/calls/menus.h"
#include "foundation/menu/vendor_menu.h"
#include "foundation/plugin/skeleton.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/messages.h"

namespace menu_module {

namespace {

// Item ids are kept in a fixed array of four. An entry stays 0 until OnBuildMenus appends that
// item and the host writes its id.
constexpr size_t kMaxItems = 4;
std::array<uint16_t, kMaxItems> g_itemIds{};

// Labels beyond the fourth are ignored: two labels give 2, six labels give 4.
size_t itemCount()
{
    return kItemLabels.size() < kMaxItems ? kItemLabels.size() : kMaxItems;
}

} // namespace

int32_t OnQuit(void*)
{
    for (size_t i = 0; i < itemCount(); ++i)
        xt::calls::DisableMenuItem(foundation::vendorMenuId(), g_itemIds[i]);
    return 0;
}

int32_t OnBuildMenus(void*)
{
    // Only a vendor menu that was just created or successfully joined gets items. Any other result
    // leaves every id at 0, and OnQuit and OnMenuUpdate then pass those zeros to the host
    // unchanged.
    const foundation::VendorMenuJoin join = foundation::CreateOrJoinVendorMenu();
    if (join != foundation::VendorMenuJoin::Created && join != foundation::VendorMenuJoin::Joined)
        return 0;
    for (size_t i = 0; i < itemCount(); ++i)
        foundation::AppendLabelledMenuItem(foundation::vendorMenuId(), kItemLabels[i], &g_itemIds[i]);
    return 0;
}

int32_t OnMenuUpdate(void*)
{
    for (size_t i = 0; i < itemCount(); ++i)
        xt::calls::EnableMenuItem(foundation::vendorMenuId(), g_itemIds[i]);
    return 0;
}

int32_t OnMenuCommand(void* block)
{
    const auto* command = static_cast<const xt::MenuCommandBlock*>(block);
    for (size_t i = 0; i < itemCount(); ++i) {
        // Skipping ids of 0 keeps an item that was never appended from matching a command whose
        // item id is 0.
        if (g_itemIds[i] == 0 || command->itemId != g_itemIds[i])
            continue;
        // languageCode() is unsigned, so a code sent as -1 shows up here as 65535.
        const std::string message = std::string(kItemLabels[i]) + " chosen, language " + std::to_string(foundation::languageCode());
        foundation::WarningBox(message.c_str());
    }
    return 0;
}

} // namespace menu_module
