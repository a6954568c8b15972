// The probe's table of Amplex's own calls: settings files, warnings, palette and menus (see probe_api.h).
#include <cstring>

#include "amplex/engine/common/scaled_page.h"
#include "amplex/messages/scale_warning.h"
#include "amplex/settings/palette_state.h"
#include "amplex/settings/settings_file.h"
#include "amplex/startup/menus.h"
#include "amplex/startup/mouse_hook.h"
#include "amplex/tests/probe/probe_api.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/plugin/skeleton.h"

namespace amplex::probe {
namespace {

// Copies the first size bytes of the palette record into bytes. It returns false, writing nothing,
// when there is no record or when the handle holds fewer than size bytes. Example: a 40-byte
// handle asked for 48 gives false.
bool copyPaletteRecord(void* bytes, int32_t size)
{
    xt::Handle record = paletteState().record();
    if (!record || xt::calls::GetHandleSize(record) < size)
        return false;
    // The handle is dereferenced once to reach its data, and only the requested size is copied,
    // even when the handle is larger.
    std::memcpy(bytes, *record, static_cast<size_t>(size));
    return true;
}

} // namespace
} // namespace amplex::probe

// The three settings-file entries all go through the one settingsFile() object. read fills a
// caller's record; create and write take a const one. The remaining entries forward to Amplex's
// message, page, palette and menu state.
extern "C" XT_PLUGIN_EXPORT const amplex::probe::ProbeApi XTAmplexProbe{
    .currentSettings = [] { return &amplex::currentSettings(); },
    .readSettingsFile = [](amplex::ScaleSettings* record, const char* name) {
        return amplex::settingsFile().read(record, name);
    },
    .createSettingsFile = [](const amplex::ScaleSettings* record, const char* name) {
        return amplex::settingsFile().create(record, name);
    },
    .writeSettingsFile = [](const amplex::ScaleSettings* record, const char* name) {
        return amplex::settingsFile().write(record, name);
    },
    .languageCode = &foundation::languageCode,
    .showScaleWarning = &amplex::ShowScaleWarning,
    .confirmLinkedChainScale = &amplex::ConfirmLinkedChainScale,
    .isOnScaledPage = &amplex::IsOnScaledPage,
    .paletteShown = [] { return amplex::paletteState().shown(); },
    .paletteRecord = &amplex::probe::copyPaletteRecord,
    .selectionHookInstalled = &amplex::selectionHookInstalled,
    .amplexItem = [] { return amplex::amplexMenus().amplexItem(); },
    .paletteItem = [] { return amplex::amplexMenus().paletteItem(); },
};
