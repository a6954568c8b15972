// The host's record of modules, handlers, window ids, services and component references.
#include "host/loader/plugin_registry.h"

#include <algorithm>

namespace host::loader {

// Gives each component in kComponents its own run of referenceCount consecutive references, and
// records both the run's first reference by code and each reference's component and index within
// the run. It runs before any module is added, so components take the lowest references: counts of
// 2 then 3 give 0x1000–0x1001 and 0x1002–0x1004.
PluginRegistry::PluginRegistry()
{
    for (const auto& component : kComponents) {
        const uint32_t first = newReferences(component.referenceCount);
        m_componentReferences.emplace(component.code, first);
        for (int32_t k = 0; k < component.referenceCount; ++k)
            m_componentPlaces.emplace(first + static_cast<uint32_t>(k), ComponentPlace{component.code, k});
    }
}

// The unique_ptr keeps the module at one address while m_modules grows, so the returned reference
// stays valid until remove.
LoadedModule& PluginRegistry::add(std::unique_ptr<LoadedModule> module)
{
    m_modules.push_back(std::move(module));
    return *m_modules.back();
}

// makeInert must run while the module still exists, since it writes its state; the module is
// destroyed last, leaving the caller's reference dangling.
void PluginRegistry::remove(LoadedModule& module)
{
    makeInert(module);
    std::erase_if(m_services, [&](const auto& entry) { return entry.second.first == &module; });
    std::erase_if(m_modules, [&](const auto& entry) { return entry.get() == &module; });
}

void PluginRegistry::addHandler(LoadedModule& module, int32_t number, xt::MessageHandler handler)
{
    m_handlers.push_back({&module, number, handler});
}

// Returns copies, skipping handlers of inert modules, in the order addHandler stored them.
std::vector<RegisteredHandler> PluginRegistry::handlersFor(int32_t number) const
{
    std::vector<RegisteredHandler> found;
    for (const auto& entry : m_handlers) {
        if (entry.number == number && entry.module->state == PluginState::Active)
            found.push_back(entry);
    }
    return found;
}

// Window ids are handed out in consecutive runs from kFirstWindowId and never reused: asking for 5
// and then 3 returns base B and then B+5.
int32_t PluginRegistry::reserveWindowIds(LoadedModule& module, int32_t count)
{
    const int32_t base = m_nextWindowId;
    m_nextWindowId += count;
    module.windowIds.push_back({base, count});
    return base;
}

// Each range is half-open: base 10 with count 5 owns ids 10 to 14.
bool PluginRegistry::ownsWindowId(const LoadedModule& module, int32_t windowId) const
{
    return std::any_of(module.windowIds.begin(), module.windowIds.end(),
        [&](const WindowIdRange& range) { return windowId >= range.base && windowId < range.base + range.count; });
}

// Ranges never overlap, so only the id's owner gets past this check; registering the same id again
// replaces the earlier callback.
bool PluginRegistry::addWindowCallback(LoadedModule& module, int32_t windowId, xt::MessageHandler callback)
{
    if (!ownsWindowId(module, windowId))
        return false;
    m_windowCallbacks[windowId] = {&module, windowId, callback};
    return true;
}

std::optional<RegisteredHandler> PluginRegistry::windowCallback(int32_t windowId) const
{
    auto found = m_windowCallbacks.find(windowId);
    // A callback kept for an inert module is hidden, not returned.
    if (found == m_windowCallbacks.end() || found->second.module->state != PluginState::Active)
        return std::nullopt;
    return found->second;
}

// One counter serves component references and each module's own reference, so no two are ever
// equal.
uint32_t PluginRegistry::newReferences(int32_t count)
{
    const uint32_t first = m_nextReference;
    m_nextReference += static_cast<uint32_t>(count);
    return first;
}

// A module may publish only under an id recorded in its serviceIds and with a non-null handle;
// publishing the same id again replaces the handle.
bool PluginRegistry::publish(LoadedModule& module, uint32_t serviceId, xt::Handle service)
{
    const bool owned = std::find(module.serviceIds.begin(), module.serviceIds.end(), serviceId) != module.serviceIds.end();
    if (!owned || !service)
        return false;
    m_services[serviceId] = {&module, service};
    return true;
}

xt::Handle PluginRegistry::published(uint32_t reference) const
{
    auto found = m_services.find(reference);
    if (found == m_services.end() || found->second.first->state != PluginState::Active)
        return nullptr;
    return found->second.second;
}

std::optional<uint32_t> PluginRegistry::componentReference(xt::FourLetterCode code) const
{
    auto found = m_componentReferences.find(code);
    if (found == m_componentReferences.end())
        return std::nullopt;
    return found->second;
}

std::optional<PluginRegistry::ComponentPlace> PluginRegistry::componentPlace(uint32_t reference) const
{
    auto found = m_componentPlaces.find(reference);
    if (found == m_componentPlaces.end())
        return std::nullopt;
    return found->second;
}

// Needs the module to have offered, to carry this id and to be active; the first such module in
// load order wins.
LoadedModule* PluginRegistry::findActive(xt::PluginId id) const
{
    for (const auto& module : m_modules) {
        if (module->offered && module->id == id && module->state == PluginState::Active)
            return module.get();
    }
    return nullptr;
}

void PluginRegistry::makeInert(LoadedModule& module)
{
    module.state = PluginState::Inert;
    std::erase_if(m_handlers, [&](const RegisteredHandler& entry) { return entry.module == &module; });
    std::erase_if(m_windowCallbacks, [&](const auto& entry) { return entry.second.module == &module; });
    // Its services stay on record, unpublished (published() asks for an active module), so the host
    // can still free them when it quits.
}

// Inert modules' handles are included too, in reference order.
std::vector<xt::Handle> PluginRegistry::serviceHandles() const
{
    std::vector<xt::Handle> handles;
    for (const auto& [reference, service] : m_services)
        handles.push_back(service.second);
    return handles;
}

bool PluginRegistry::useResourceFile(int16_t file, bool openElsewhere)
{
    // With openElsewhere any number is accepted; otherwise only the application's file or an
    // active module's.
    if (!openElsewhere && file != kApplicationResourceFile && !resourceModuleOf(file))
        return false;
    m_resourceFile = file;
    return true;
}

const LoadedModule* PluginRegistry::resourceModule() const
{
    return resourceModuleOf(m_resourceFile);
}

const LoadedModule* PluginRegistry::resourceModuleOf(int16_t file) const
{
    if (file == kApplicationResourceFile)
        return nullptr;
    for (const auto& module : m_modules) {
        if (module->resourceFile == file && module->state == PluginState::Active)
            return module.get();
    }
    return nullptr;
}

} // namespace host::loader
