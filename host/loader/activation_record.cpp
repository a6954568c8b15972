// The ActivationRecord's functions: the offer, the activation value and the two set-up registrations.
#include <cstdio>

#include "host/host_context.h"
#include "host/loader/host_records.h"
#include "host/loader/plugin_registry.h"
#include "host/loader/record_caller.h"

namespace host::loader {
namespace {

std::string idText(xt::PluginId id)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", id);
    return text;
}

/// Why the host refuses an offer; empty when it accepts.
std::string refusalOf(LoadedModule& module, xt::PluginId id, const uint32_t (&words)[4])
{
    // Another module already active under the same id causes a refusal, while the same module
    // offering again is let through. Each of the four words must then equal its counterpart in
    // kOfferWords, checked in order.
    auto& plugins = context().plugins();
    if (plugins.findActive(id) && plugins.findActive(id) != &module)
        return "its id " + idText(id) + " is already loaded";
    for (int i = 0; i < 4; ++i) {
        if (words[i] != xt::kOfferWords[i])
            return "it offered interface version words the host does not speak";
    }
    return {};
}

uint32_t offerPlugin(xt::PluginId id, uint32_t w0, uint32_t w1, uint32_t w2, uint32_t w3)
{
    // With no caller to pin the offer on, the answer is 0 and nothing is recorded.
    const RecordCaller caller = recordCaller("OfferPlugin");
    if (!caller)
        return 0;
    LoadedModule* module = caller.module;
    const uint32_t words[4] = {w0, w1, w2, w3};
    // The refusal is stored even when empty, so an accepted offer clears the text a refused
    // earlier offer left on the module.
    module->offerRefusal = refusalOf(*module, id, words);
    if (!module->offerRefusal.empty())
        return 0;
    module->id = id;
    module->offered = true;
    // A forced answer is returned as given, after the id and offered flag are already set. One
    // whose low byte is zero is also recorded as a refusal: 0x100 is returned and noted as
    // "answered the offer with 0x00000100".
    if (auto forced = context().options().offerAnswer) {
        if ((*forced & 0xFF) == 0)
            module->offerRefusal = "the host answered the offer with " + idText(*forced);
        return *forced;
    }
    return 1;
}

int32_t setActivationValue(int32_t /*value*/)
{
    // The host has no use for the value (200 from every plug-in); it only accepts it.
    return context().plugins().current() ? 0 : kRecordNoModule;
}

int32_t addSetupCallback(SetupKind kind, void* function, int32_t level, const char* name)
{
    const RecordCaller caller = recordCaller(name);
    // A known caller with a null function gets kRecordBadArgument; otherwise the caller's own
    // status decides, and only status 0 keeps the callback.
    const int32_t status = caller && !function ? kRecordBadArgument : caller.status;
    if (status == 0) {
        caller.module->setupCallbacks.push_back({kind, function, level});
        return 0;
    }
    // Any module the caller names gets a refusal text carrying the level, e.g. "level-3", whenever
    // the callback is not kept.
    if (caller.module)
        caller.module->setupRefusal = "the host refused its level-" + std::to_string(level) + " set-up callback";
    return status;
}

int32_t registerSetupCallback(xt::RegisterCallbacksFn callback, int32_t /*kind*/, int32_t level, int32_t /*flags*/)
{
    // The kind and flags arguments are ignored; the SetupKind comes from which of the two record
    // entries the plug-in called.
    return addSetupCallback(SetupKind::Registration, reinterpret_cast<void*>(callback), level, "RegisterSetupCallback");
}

int32_t registerServiceSetupCallback(xt::RegisterServicesFn callback, int32_t /*kind*/, int32_t level, int32_t /*flags*/)
{
    return addSetupCallback(SetupKind::Services, reinterpret_cast<void*>(callback), level, "RegisterServiceSetupCallback");
}

} // namespace

xt::ActivationRecord makeActivationRecord()
{
    // Zero-initialised, so any entry not set below is null; size holds the record's own byte
    // count.
    xt::ActivationRecord record{};
    record.size = sizeof record;
    record.offerPlugin = &offerPlugin;
    record.setActivationValue = &setActivationValue;
    record.registerSetupCallback = &registerSetupCallback;
    record.registerServiceSetupCallback = &registerServiceSetupCallback;
    return record;
}

} // namespace host::loader
