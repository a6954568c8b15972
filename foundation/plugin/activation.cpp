// The library entries and XTActivateCallback's work: what happens when the host loads the module.
#include <cstdint>

#include "foundation/menu/vendor_menu.h"
#include "foundation/plugin/plugin_state.h"
#include "foundation/plugin/skeleton.h"
#include "win32/windows.h"
#include "xtapi/messages.h"
#include "xtapi/status.h"

namespace foundation {

namespace {
constexpr uint16_t kBannerBitmapId = 102;
}

// Keeps the module instance only on process attach; every reason returns 1, so this entry never
// makes the load fail.
int32_t DllMain(xt::ModuleInstance instance, uint32_t reason, void*)
{
    if (reason == xt::kProcessAttach)
        pluginState().keepInstance(instance);
    return 1;
}

// Does the same as DllMain, and also loads the banner bitmap from the module's own resources. The
// result of LoadBitmapA is kept as returned.
int32_t DllMainWithBitmap(xt::ModuleInstance instance, uint32_t reason, void*)
{
    if (reason != xt::kProcessAttach)
        return 1;
    pluginState().keepInstance(instance);
    pluginState().keepBanner(LoadBitmapA(instance, MAKEINTRESOURCEA(kBannerBitmapId)));
    return 1;
}

// Runs in a fixed order. The old state is reset and the vendor menu forgotten before the host is
// asked anything. Then the plug-in is offered, the activation value is set, and both set-up
// callbacks are registered. Each failing step returns kStatusRefused.
int32_t activatePlugin(const PluginDescription& description, xt::ActivationRecord* record)
{
    if (!record || !record->offerPlugin)
        return xt::kStatusRefused;
    pluginState().describe(description);
    // Runs before the offer, so a module that a host set up before does not reuse a menu id from
    // that host.
    forgetVendorMenu();
    const uint32_t answer = record->offerPlugin(
        description.id, xt::kOfferWords[0], xt::kOfferWords[1], xt::kOfferWords[2], xt::kOfferWords[3]);
    // Only the low byte of the answer counts.
    if ((answer & 0xFFu) == 0)
        return xt::kStatusRefused;
    if (record->setActivationValue)
        record->setActivationValue(xt::kActivationValue);
    // Without both set-up callbacks the plug-in would register nothing and vanish in silence; refusing
    // lets the host name it.
    if (!record->registerSetupCallback || !record->registerServiceSetupCallback)
        return xt::kStatusRefused;
    // Level callbacks are registered before level services. A nonzero status from either
    // registration refuses the activation.
    if (record->registerSetupCallback(&RegisterCallbacks, xt::kCallbackKind, xt::kLevelCallbacks, 0) != 0)
        return xt::kStatusRefused;
    if (record->registerServiceSetupCallback(&RegisterServices, xt::kCallbackKind, xt::kLevelServices, 0) != 0)
        return xt::kStatusRefused;
    return xt::kStatusOk;
}

// A null block still answers kStatusOk and leaves the kept language code unchanged.
int32_t OnLanguage(void* block)
{
    if (!block)
        return xt::kStatusOk;
    pluginState().setLanguageCode(static_cast<const xt::LanguageBlock*>(block)->languageCode);
    return xt::kStatusOk;
}

uint16_t languageCode()
{
    return pluginState().languageCode();
}

void setLanguageCode(uint16_t code)
{
    pluginState().setLanguageCode(code);
}

xt::ModuleInstance moduleInstance()
{
    return pluginState().instance();
}

void* bannerBitmap()
{
    return pluginState().banner();
}

// Returns 0 for an offset that level 300 never reserved, as PluginState::windowId does.
int32_t windowId(int32_t offset)
{
    return pluginState().windowId(offset);
}

} // namespace foundation
