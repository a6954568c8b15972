// The working copy of the preference record, in its host block.
#include "vettor/settings/palette_state.h"

#include <cstring>

namespace vettor {

SpotPalettePrefs PaletteState::prefs() const
{
    if (!m_block || !*m_block)
        return defaultPalettePrefs();
    SpotPalettePrefs prefs{};
    std::memcpy(&prefs, *m_block, sizeof prefs);
    return prefs;
}

void PaletteState::setPrefs(const SpotPalettePrefs& prefs)
{
    if (m_block && *m_block)
        std::memcpy(*m_block, &prefs, sizeof prefs);
}

PaletteState& paletteState()
{
    static PaletteState state;
    return state;
}

} // namespace vettor
