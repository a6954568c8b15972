// The level-200 set-up: bind the host (record, tables, services, components), then register.
#include "foundation/binding/tables.h"
#include "foundation/plugin/plugin_state.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/status.h"

namespace foundation {

namespace {

// The host writes the component's first reference into bound.reference. acquireComponentTables
// counts up from that reference.
int32_t findComponent(xt::RegistrationRecord& record, ComponentBinding& bound)
{
    if (!record.findPlugin)
        return xt::kStatusRefused;
    return record.findPlugin(bound.code, &bound.reference);
}

// Accepts from 1 to kMaxComponentReferences references. For example, reference 40 with 3
// references asks the host for 40, 41 and 42, and stores them in tables[0] to tables[2]. The first
// failing status is returned unchanged, and the tables acquired before it stay filled.
int32_t acquireComponentTables(xt::RegistrationRecord& record, const ComponentRequest& request, ComponentBinding& bound)
{
    if (request.references < 1 || request.references > kMaxComponentReferences || !record.acquireHostInterface)
        return xt::kStatusRefused;
    for (int32_t k = 0; k < request.references; ++k) {
        void* table = nullptr;
        const uint32_t reference = bound.reference + static_cast<uint32_t>(k);
        const int32_t status = record.acquireHostInterface(reference, &table, nullptr, 0);
        if (status != xt::kStatusOk)
            return status;
        bound.tables[static_cast<size_t>(k)] = table;
    }
    return xt::kStatusOk;
}

// The token written here is the value componentToken later returns for this code.
int32_t askSlot14(xt::RegistrationRecord& record, ComponentBinding& bound)
{
    if (!record.hostRecordSlot14)
        return xt::kStatusRefused;
    return record.hostRecordSlot14(bound.code, &bound.token);
}

// The binding slot is taken before any host call. A request that fails therefore still uses one of
// the kMaxComponents slots, and component() still finds its code with whatever was filled so far.
// Slot14First gives the order slot 14, find, acquire. FindFirst gives find, acquire, slot 14.
int32_t acquireComponent(xt::RegistrationRecord& record, ComponentOrder order, const ComponentRequest& request)
{
    ComponentBinding* bound = pluginState().addComponent(request.code);
    if (!bound)
        return xt::kStatusRefused;
    if (order == ComponentOrder::Slot14First) {
        if (const int32_t status = askSlot14(record, *bound); status != xt::kStatusOk)
            return status;
    }
    if (const int32_t status = findComponent(record, *bound); status != xt::kStatusOk)
        return status;
    if (const int32_t status = acquireComponentTables(record, request, *bound); status != xt::kStatusOk)
        return status;
    return order == ComponentOrder::FindFirst ? askSlot14(record, *bound) : xt::kStatusOk;
}

/// Steps that may fail: after any of them fails no handler has been registered yet.
int32_t bindHost(const PluginDescription& description, xt::RegistrationRecord& record)
{
    // The three binding words go to checkRegistrationRecord. After that come the request tables,
    // then the services, then each component in the description's order. The first status that is
    // not kStatusOk stops the binding.
    const uint32_t* words = xt::kBindingWords;
    if (const int32_t status = checkRegistrationRecord(&record, words[0], words[1], words[2]); status != xt::kStatusOk)
        return status;
    if (const int32_t status = acquireRequestTables(); status != xt::kStatusOk)
        return status;
    if (const int32_t status = acquireServices(); status != xt::kStatusOk)
        return status;
    for (const ComponentRequest& request : description.components) {
        if (const int32_t status = acquireComponent(record, description.componentOrder, request); status != xt::kStatusOk)
            return status;
    }
    return xt::kStatusOk;
}

// Relies on windowId returning 0 for any offset at or past the reserved count. A window entry
// whose offset is beyond what was reserved therefore fails the check.
bool windowIdsReserved(const PluginDescription& description)
{
    for (const WindowEntry& window : description.windows) {
        if (pluginState().windowId(window.offset) == 0)
            return false;
    }
    return true;
}

// The host's status for each registration is not checked here.
void registerHandlers(const PluginDescription& description, xt::RegistrationRecord& record)
{
    for (const MessageEntry& entry : description.messages)
        record.registerMessageCallback(entry.message, entry.handler, xt::kCallbackKind, xt::kLevelCallbacks, 0);
    for (const WindowEntry& window : description.windows)
        record.registerMessageCallback(pluginState().windowId(window.offset), window.callback, xt::kCallbackKind,
            xt::kLevelCallbacks, 0);
}

} // namespace

// The record is kept in binding() before any binding step runs. Every failure, including a status
// from the host or from a description hook, comes back as kStatusRefused. The host's own status is
// not passed on.
int32_t RegisterCallbacks(xt::RegistrationRecord* record)
{
    const PluginDescription* description = pluginState().description();
    if (!record || !description)
        return xt::kStatusRefused;
    binding().record = record;
    if (bindHost(*description, *record) != xt::kStatusOk)
        return xt::kStatusRefused;
    // A window callback under an id the host never reserved would answer some message number instead.
    if (!windowIdsReserved(*description) || !record->registerMessageCallback)
        return xt::kStatusRefused;
    if (description->beforeHandlers && description->beforeHandlers() != xt::kStatusOk)
        return xt::kStatusRefused;
    registerHandlers(*description, *record);
    if (description->startUp && description->startUp() != xt::kStatusOk)
        return xt::kStatusRefused;
    return xt::kStatusOk;
}

// Returns null for an unknown code, for a reference outside 0 to kMaxComponentReferences - 1, and
// for a reference never acquired, because addComponent blanks the tables.
void* componentTable(xt::FourLetterCode code, int32_t reference)
{
    const ComponentBinding* bound = pluginState().component(code);
    if (!bound || reference < 0 || reference >= kMaxComponentReferences)
        return nullptr;
    return bound->tables[static_cast<size_t>(reference)];
}

// Returns 0 for a code never added. It also returns 0 when slot 14 never answered.
uint32_t componentToken(xt::FourLetterCode code)
{
    const ComponentBinding* bound = pluginState().component(code);
    return bound ? bound->token : 0;
}

} // namespace foundation
