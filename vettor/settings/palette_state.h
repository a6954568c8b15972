// What Vettor keeps for its life: the preference record in its 20-byte host block, whether the palette is
// shown, its window, and the flags the host's messages set.
#pragma once

#include <cstdint>

#include "vettor/settings/palette_prefs.h"
#include "xtapi/types.h"

namespace vettor {

class PaletteState {
public:
    xt::Handle block() const { return m_block; }
    void setBlock(xt::Handle block) { m_block = block; }
    /// The record, or the defaults before there is a block.
    SpotPalettePrefs prefs() const;
    void setPrefs(const SpotPalettePrefs& prefs);

    /// Whether the record goes back into its file at quit: not into a file Vettor could not read.
    bool keptAtQuit() const { return m_keptAtQuit; }
    void setKeptAtQuit(bool kept) { m_keptAtQuit = kept; }

    /// 1 while the palette is open (or, at quit, was open when the host closed it).
    bool shown() const { return m_shown != 0; }
    void setShown(bool shown) { m_shown = shown ? 1 : 0; }

    xt::WindowRef window() const { return m_window; }
    xt::WindowRef* windowSlot() { return &m_window; }

    /// Set by the first ReopenPalettesMessage: from then on a language change rebuilds the palette.
    bool startUpDone() const { return m_startUpDone; }
    void setStartUpDone() { m_startUpDone = true; }

    /// Set by ChangeNoticeMessage: the next change event refills the list whatever the colour count says.
    bool changeNoticed() const { return m_changeNoticed; }
    void setChangeNoticed(bool noticed) { m_changeNoticed = noticed; }

    /// The colour change count the open palette's list was last filled at: a notice of changes the list
    /// shows already (the palette's own conversions) is no reason to fill it again and lose the chosen row.
    void setListedColourChanges(int32_t count)
    {
        m_listedColourChanges = count;
        m_listFilled = true;
    }
    bool listShowsColourChanges(int32_t count) const { return m_listFilled && count == m_listedColourChanges; }
    void forgetListedColours() { m_listFilled = false; }

private:
    xt::Handle m_block = nullptr;
    bool m_keptAtQuit = true;
    int16_t m_shown = 0;
    xt::WindowRef m_window = 0;
    bool m_startUpDone = false;
    bool m_changeNoticed = false;
    int32_t m_listedColourChanges = 0;
    bool m_listFilled = false;
};

PaletteState& paletteState();

} // namespace vettor
