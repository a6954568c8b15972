// The host's messages about the whole plug-in: palettes reopened at start, the language, quitting, and
// colours changed outside the palette.
#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/menus.h"
#include "foundation/plugin/skeleton.h"
#include "vettor/settings/palette_state.h"
#include "vettor/startup/handlers.h"
#include "vettor/startup/menus.h"
#include "vettor/startup/preferences_file.h"
#include "xtapi/messages.h"

namespace vettor {

/// Opens the palette when it was open at the last quit; a palette open already stays the only one.
int32_t OnReopenPalette(void*)
{
    PaletteState& state = paletteState();
    if (state.shown())
        openPalette();
    state.setStartUpDone();
    return 0;
}

/// Keeps the code; a palette that is open is built anew, since its texts may be another language's.
int32_t OnLanguageVettor(void* block)
{
    foundation::setLanguageCode(static_cast<const xt::LanguageBlock*>(block)->languageCode);
    PaletteState& state = paletteState();
    if (!state.startUpDone() || !state.shown() || state.window() == 0)
        return 0;
    closePalette();
    openPalette();
    return 0;
}

int32_t OnQuit(void*)
{
    writePreferences();
    PaletteState& state = paletteState();
    xt::Handle block = state.block();
    state.setBlock(nullptr);
    if (block)
        xt::calls::DisposeHandle(block);
    return 0;
}

int32_t OnChangeNotice(void*)
{
    PaletteState& state = paletteState();
    if (!state.listShowsColourChanges(xt::calls::ColorOp312()))
        state.setChangeNoticed(true);
    return 0;
}

} // namespace vettor
