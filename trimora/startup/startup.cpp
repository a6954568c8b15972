// Trimora's set-up beyond the skeleton, and its quit.
#include <cstddef>

#include "foundation/binding/calls/data_blocks.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/text/font_menu.h"
#include "foundation/text/text_helpers.h"
#include "trimora/resources/trimora_id.h"
#include "trimora/settings/crop_blocks.h"
#include "trimora/settings/preferences.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/font_menu_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/startup/menus.h"

namespace trimora {

namespace {

void tellPreferencesRead(PreferencesRead read)
{
    if (read == PreferencesRead::Read)
        return;
    const char* told = read == PreferencesRead::Unreadable ? kPreferencesUnreadable : kGuideColoursDamaged;
    foundation::WarningBox(preferencesKeptMessage(told).c_str());
}

} // namespace

int32_t trimoraStartUp()
{
    TrimoraState& kept = state();
    // A host may set the module up again after an earlier one quit: nothing of that session stays.
    kept = TrimoraState{};
    forgetTrimoraMenu();
    xt::calls::GetCurrentResourceFile();
    SetDefaultCropSet(kept.startUp);
    kept.working = kept.startUp;
    OpenPreferences();
    tellPreferencesRead(LoadPresets());
    kept.remembered = rememberedSizesOf(kept.startUp);
    applyGuideColors(kept.guideColors);
    buildTrimoraFontMenu();
    // A copy's tags then name the copied box, so that marking the copy never takes the original's marks.
    // Without it a copied tag names the original, and the copy's run leaves such marks alone: nothing of
    // the original's is lost, so a host that cannot map the reference does not stop Trimora starting.
    xt::calls::DeclareXtDataItemReference(kMarkTagId, sizeof(MarkTag), offsetof(MarkTag, box));
    return 0;
}

int32_t OnQuit(void*)
{
    if (!SavePresets())
        foundation::WarningBox(kPreferencesNotSaved);
    // The list lives in a host handle: freed while the host that made it still answers, not at unloading.
    freePresetList();
    disableCommands();
    freeTrimoraFontMenu();
    return 0;
}

} // namespace trimora
