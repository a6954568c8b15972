// A plug-in module written straight against the contract (no foundation), built in several variants
// to exercise the host's loader: a good one, one that refuses, one missing a symbol, one failing set-up.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "host/tests/modules/raw_calls.h"
#include "win32/windows.h"
#include "xtapi/messages.h"
#include "xtapi/operations.h"
#include "xtapi/records.h"
#include "xtapi/status.h"
#include "xtapi/window_callback.h"

// C linkage and default visibility keep the exported names unmangled and visible, so the loader
// can look up XTResourceTable and the activate entry point by name.
#define RAW_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Variants, chosen by RAW_MODE at build time.
enum Variant : int {
    // RAW_MODE is compared with these values in C++ and also in a preprocessor test further down.
    // That test uses the literal 2, so kNoActivate must keep the value 2.
    kGood = 0,
    kRefuses = 1,
    kNoActivate = 2,
    kWrongImageVersion = 3,
    kFailsLevel200 = 4,
};

// RAW_ID, RAW_SIBLING, RAW_NAME, RAW_VERSION and RAW_MODE are all supplied by the build. Each
// variant is therefore a separate compile of this one file.
constexpr xt::PluginId kId = RAW_ID;
// A sibling whose published service this module's level-200 set-up requires (0: none).
constexpr xt::PluginId kSibling = RAW_SIBLING;

// Set only by libraryEntry on process attach. LoadStringA in onWindow reads this module's strings
// through it.
HINSTANCE g_instance = nullptr;
xt::RegistrationRecord* g_record = nullptr;
// Filled by registerServices at the services level. registerCallbacks refuses while it is still 0,
// so the services set-up has to run first.
int32_t g_windowBase = 0;
uint32_t g_serviceId = 0;
// Written by onMenuSetup and handed to siblings through menuIdOfService. A sibling that asks
// before menu set-up gets 0.
int32_t g_menuId = 0;
uint16_t g_itemId = 0;
// The last code delivered by onLanguage. It stays 0 until a language message arrives and is shown
// in the menu label.
uint16_t g_language = 0;

// Its address is stored in the shared-menu block that registerServices publishes. Siblings call it
// to learn this module's menu id.
int32_t menuIdOfService()
{
    return g_menuId;
}

int32_t onLanguage(void* block)
{
    g_language = static_cast<xt::LanguageBlock*>(block)->languageCode;
    return 0;
}

int32_t onMenuSetup(void*)
{
    char label[64];
    // snprintf truncates the label to 63 characters plus the terminator, however long RAW_NAME is.
    std::snprintf(label, sizeof label, "%s item (language %u)", RAW_NAME, static_cast<unsigned>(g_language));
    // One title object serves both NewMenu and InsertMenu and is disposed only after both calls.
    // The item label gets its own object, which is disposed after AppendMenuItem.
    xt::TextObject title = call<xt::op::NewTextObject>()(RAW_NAME, 0, static_cast<int32_t>(std::strlen(RAW_NAME)));
    int32_t scratch = 0;
    call<xt::op::NewMenu>()(&g_menuId, title);
    call<xt::op::InsertMenu>()(g_menuId, title, -1, &scratch);
    call<xt::op::DisposeTextObject>()(title);
    call<xt::op::NewMenuItemId>()(&g_itemId);
    xt::TextObject text = call<xt::op::NewTextObject>()(label, 0, static_cast<int32_t>(std::strlen(label)));
    call<xt::op::AppendMenuItem>()(g_menuId, g_itemId, text);
    call<xt::op::DisposeTextObject>()(text);
    return 0;
}

/// Enabled only while a document is open.
int32_t onMenuUpdate(void*)
{
    // Preset to -1, so the item is disabled when GetCurrentDocument leaves the value unwritten.
    int16_t document = -1;
    call<xt::op::GetCurrentDocument>()(&document);
    if (document < 0)
        call<xt::op::DisableMenuItem>()(g_menuId, g_itemId);
    else
        call<xt::op::EnableMenuItem>()(g_menuId, g_itemId);
    return 0;
}

/// Shows the module's own version text, read through GetResource.
int32_t onMenuCommand(void* block)
{
    // Menu commands arrive for every item, not only this module's, so anything other than g_itemId
    // is ignored.
    if (static_cast<xt::MenuCommandBlock*>(block)->itemId != g_itemId)
        return 0;
    // Kept as the message when GetResource returns a null handle.
    char text[32] = "no version";
    if (xt::Handle version = call<xt::op::GetResource>()(xt::kResourceVersion, 1)) {
        const int32_t size = call<xt::op::GetHandleSize>()(version);
        // The version resource is registered without its terminator (sizeof kVersion - 1). %.*s
        // therefore limits the read to the handle's size, and snprintf caps the result at 31
        // characters.
        std::snprintf(text, sizeof text, "%.*s", static_cast<int>(size), *version);
        call<xt::op::ReleaseResource>()(version);
    }
    MessageBoxA(nullptr, text, RAW_NAME, MB_OKCANCEL);
    return 0;
}

/// Answers the created event with its window and the string of its first resource.
int32_t onWindow(void* block)
{
    auto* record = static_cast<xt::WindowCallbackRecord*>(block);
    // Events other than the created one return at once and leave handled unchanged.
    if (record->event != xt::CreatedEvent)
        return 0;
    char text[64];
    // Reads string 1, the id under which kResources registers kString1. The returned length bounds
    // the %.*s below.
    const int length = LoadStringA(g_instance, 1, text, sizeof text);
    char message[128];
    std::snprintf(message, sizeof message, "window %d: %.*s", call<xt::op::GetCallbackWindow>()(), length, text);
    MessageBoxA(nullptr, message, RAW_NAME, MB_OK);
    record->handled = 1;
    return 0;
}

/// Requires the sibling to have published its service already: the host runs every level-300
/// set-up before any level-200 one.
int32_t checkSibling(xt::RegistrationRecord* record)
{
    if (kSibling == 0)
        return 0;
    uint32_t reference = 0;
    void* service = nullptr;
    // findPlugin turns the sibling's id into a reference code. acquireHostInterface with that code
    // returns the sibling's published service. Either step failing refuses set-up.
    if (record->findPlugin(kSibling, &reference) != 0 || record->acquireHostInterface(reference, &service, nullptr, 0) != 0)
        return xt::kStatusRefused;
    // The service value is read as a pointer to the block pointer. This is the same one-level
    // indirection registerServices creates when it publishes its global handle.
    auto* block = *static_cast<xt::SharedMenuServiceBlock**>(service);
    return block && block->getVendorMenuId ? 0 : xt::kStatusRefused;
}

int32_t registerCallbacks(xt::RegistrationRecord* record)
{
    g_record = record;
    // Refuses if the host tables cannot be acquired, if the sibling check fails, or if
    // g_windowBase is still 0 because registerServices did not reserve window ids.
    if (acquireEverything(record) != 0 || checkSibling(record) != 0 || g_windowBase == 0)
        return xt::kStatusRefused;
    record->registerMessageCallback(xt::LanguageMessage, &onLanguage, 5, 200, 0);
    record->registerMessageCallback(xt::MenuSetupMessage, &onMenuSetup, 5, 200, 0);
    record->registerMessageCallback(xt::MenuUpdateMessage, &onMenuUpdate, 5, 200, 0);
    record->registerMessageCallback(xt::MenuCommandMessage, &onMenuCommand, 5, 200, 0);
    // The reserved window id doubles as the message number, so onWindow receives the window events
    // for g_windowBase.
    record->registerMessageCallback(g_windowBase, &onWindow, 5, 200, 0);
    // The kFailsLevel200 variant registers every callback first and then refuses. The host
    // therefore sees a refusal after the registrations were made.
    return RAW_MODE == kFailsLevel200 ? xt::kStatusRefused : 0;
}

int32_t registerServices(xt::SetupRecord* record)
{
    // Reserves two window ids, with the first written to g_windowBase, and one service id. Either
    // call failing refuses.
    if (record->reserveWindowIds(2, &g_windowBase) != 0 || record->newServiceId(1, &g_serviceId) != 0)
        return xt::kStatusRefused;
    // GMEM_ZEROINIT leaves getVendorMenuId null until the next line sets it. checkSibling treats a
    // null function as a refusal.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, sizeof(xt::SharedMenuServiceBlock));
    if (!block)
        return xt::kStatusRefused;
    reinterpret_cast<xt::SharedMenuServiceBlock*>(*block)->getVendorMenuId = &menuIdOfService;
    return record->publishService(g_serviceId, block, 1, 0) == 0 ? 0 : xt::kStatusRefused;
}

// Records the instance only on process attach. It returns 1 for every reason.
int32_t libraryEntry(xt::ModuleInstance instance, uint32_t reason, void*)
{
    if (reason == xt::kProcessAttach)
        g_instance = instance;
    return 1;
}

// kString1 is registered with its terminator, while kVersion is registered without one.
const char kString1[] = RAW_NAME " string";
const char kVersion[] = RAW_VERSION;
// The bitmap entry reuses the first four bytes of kVersion. RAW_VERSION therefore needs at least
// three characters plus its terminator.
const xt::Resource kResources[] = {
    {xt::kResourceString, 1, kString1, sizeof kString1},
    {xt::kResourceVersion, 1, kVersion, sizeof kVersion - 1},
    {xt::kResourceBitmap, 102, kVersion, 4},
};

} // namespace

// The kWrongImageVersion variant reports the image version plus one. The loader sees a mismatch
// while everything else stays identical.
RAW_EXPORT const xt::ModuleImage XTResourceTable = {
    RAW_MODE == kWrongImageVersion ? xt::kModuleImageVersion + 1 : xt::kModuleImageVersion,
    &libraryEntry,
    kResources,
    static_cast<uint32_t>(std::size(kResources)),
};

// The variant without the entry point exports it under another name.
#if RAW_MODE == 2
#define RAW_ACTIVATE XTActivateCallbackMissing
#else
// The kNoActivate build exports the same function under a different name, so the loader finds no
// XTActivateCallback.
#define RAW_ACTIVATE XTActivateCallback
#endif

RAW_EXPORT int32_t RAW_ACTIVATE(xt::ActivationRecord* record)
{
    // Only the low byte of offerPlugin's result is tested. A zero there refuses activation before
    // any callback is registered.
    if ((record->offerPlugin(kId, xt::kOfferWords[0], xt::kOfferWords[1], xt::kOfferWords[2], xt::kOfferWords[3]) & 0xFF) == 0)
        return xt::kStatusRefused;
    // kRefuses makes the offer and then refuses, so nothing is registered.
    if (RAW_MODE == kRefuses)
        return xt::kStatusRefused;
    record->setActivationValue(xt::kActivationValue);
    // The services callback, at kLevelServices, fills g_windowBase, and the callbacks set-up, at
    // kLevelCallbacks, needs it.
    record->registerSetupCallback(&registerCallbacks, xt::kCallbackKind, xt::kLevelCallbacks, 0);
    record->registerServiceSetupCallback(&registerServices, xt::kCallbackKind, xt::kLevelServices, 0);
    return 0;
}
