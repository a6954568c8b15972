// The skeleton's per-module state.
#include "foundation/plugin/plugin_state.h"

namespace foundation {

// A function-local static, built on its first call and shared by every caller in the module.
PluginState& pluginState()
{
    static PluginState state;
    return state;
}

// m_instance and m_banner are left as they are: the library entry sets them before activation. The
// old window ids stay in the array, but a count of 0 hides them from windowId.
void PluginState::describe(const PluginDescription& description)
{
    m_description = &description;
    m_windowIdCount = 0;
    m_serviceId = 0;
    m_serviceBlock = nullptr;
    m_resourceFile = 0;
    m_languageCode = 0;
    m_componentCount = 0;
}

// With 3 ids kept, offsets 0 to 2 return ids, and offset 3 or -1 returns 0.
int32_t PluginState::windowId(int32_t offset) const
{
    if (offset < 0 || offset >= m_windowIdCount)
        return 0;
    return m_windowIds[static_cast<size_t>(offset)];
}

// Ids past kMaxWindowIds are dropped without any sign to the caller.
void PluginState::addWindowId(int32_t id)
{
    if (m_windowIdCount >= kMaxWindowIds)
        return;
    m_windowIds[static_cast<size_t>(m_windowIdCount++)] = id;
}

void PluginState::keepService(uint32_t serviceId, xt::Handle block)
{
    m_serviceId = serviceId;
    m_serviceBlock = block;
}

// The slot is reset to a blank binding, so tables or tokens left by an earlier host never show
// through.
ComponentBinding* PluginState::addComponent(xt::FourLetterCode code)
{
    if (m_componentCount >= kMaxComponents)
        return nullptr;
    ComponentBinding& slot = m_components[static_cast<size_t>(m_componentCount++)];
    slot = ComponentBinding{};
    slot.code = code;
    return &slot;
}

// A linear search. With a duplicate code, the first binding added wins.
const ComponentBinding* PluginState::component(xt::FourLetterCode code) const
{
    for (int32_t i = 0; i < m_componentCount; ++i) {
        if (m_components[static_cast<size_t>(i)].code == code)
            return &m_components[static_cast<size_t>(i)];
    }
    return nullptr;
}

} // namespace foundation
