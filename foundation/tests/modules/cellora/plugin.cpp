// The Cellora-shaped test module: "BBR4" (an id of its own, so it loads beside Cellora), six window ids, the five handlers of the example, one item.
#include <array>

#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "foundation/tests/modules/menu/menu_module.h"
#include "xtapi/messages.h"

namespace {

// Every window id needs a callback registered, and the test only checks that one exists for each
// id, so the callback does nothing and answers 0.
int32_t ignoreWindowEvent(void*)
{
    return 0;
}

// kItemLabels is bound to this array further down, so itemCount() in the menu code gives 1 and the
// shared menu gets the single line "Cellora...".
constexpr std::array<const char*, 1> kLabels = {"Cellora..."};

// The second number is how many references the component is acquired at; here it is one, so the
// set-up adds a single acquisition after its tables and services.
constexpr std::array<foundation::ComponentRequest, 1> kComponents = {{
    {xt::fourCC("XPTA"), 1},
}};

constexpr std::array<foundation::MessageEntry, 5> kMessages = {{
    {xt::QuitMessage, &menu_module::OnQuit},
    {xt::MenuSetupMessage, &menu_module::OnBuildMenus},
    {xt::MenuUpdateMessage, &menu_module::OnMenuUpdate},
    {xt::MenuCommandMessage, &menu_module::OnMenuCommand},
    {xt::LanguageMessage, &foundation::OnLanguage},
}};

// Base + 5 is the progress box.
constexpr std::array<foundation::WindowEntry, 6> kWindows = {{
    {0, &ignoreWindowEvent},
    {1, &ignoreWindowEvent},
    {2, &ignoreWindowEvent},
    {3, &ignoreWindowEvent},
    {4, &ignoreWindowEvent},
    {5, &ignoreWindowEvent},
}};

// ReserveFirst puts the window-id reservation ahead of the service, which is why a failed
// ReserveWindowIds leaves NewServiceId and PublishService uncalled in the tests. OneBlock asks for
// all six ids in one reservation.
constexpr foundation::PluginDescription kCellora{
    .id = xt::fourCC("BBR4"),
    .windowIdCount = 6,
    .reservation = foundation::Reservation::OneBlock,
    .serviceOrder = foundation::ServiceOrder::ReserveFirst,
    .menuService = foundation::MenuService::Shared,
    .componentOrder = foundation::ComponentOrder::FindFirst,
    .components = kComponents,
    .messages = kMessages,
    .windows = kWindows,
    .libraryEntry = foundation::LibraryEntry::WithBitmap,
};

// Three trailing spaces pad the text to eight characters, and the resource length below drops the
// terminating zero, so exactly 8 bytes are registered.
constexpr char kVersion[] = "8.0.3   ";
constexpr unsigned char kBanner[] = {'B', 'M', 0, 0};

// The description and this table together are what XT_DEFINE_PLUGIN turns into the module's entry.
constexpr std::array<xt::Resource, 2> kResources = {{
    {xt::kResourceVersion, 1, kVersion, sizeof kVersion - 1},
    {xt::kResourceBitmap, 102, kBanner, sizeof kBanner},
}};

} // namespace

// The shared menu handlers read their labels through this span, so each menu module defines it
// exactly once, over its own array.
const std::span<const char* const> menu_module::kItemLabels = kLabels;

XT_DEFINE_PLUGIN(kCellora, kResources);
