// The probe's table of Amplex's scale commands (see commands_probe_api.h).
#include "amplex/commands/scale/command_state.h"
#include "amplex/commands/fit/fit_commands.h"
#include "amplex/commands/scale/scale_command.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/settings/palette_state.h"
#include "amplex/startup/menus.h"
#include "amplex/tests/probe/commands_probe_api.h"
#include "amplex/undo/undo_list.h"
#include "foundation/plugin/skeleton.h"

// Designated initializers must name the fields in the order CommandsProbeApi declares them. extern
// "C" keeps the exported symbol name unmangled, so the host can look the table up by that name.
extern "C" XT_PLUGIN_EXPORT const amplex::probe::CommandsProbeApi XTAmplexCommandsProbe{
    .currentSettings = [] { return &amplex::currentSettings(); },
    .scaleWithSettings = &amplex::ScaleWithSettings,
    .fitBoxToPictureCommand = &amplex::FitBoxToPictureCommand,
    .textFitCommand = &amplex::TextFitCommand,
    .setFitTo = [](bool on, bool paperSize) { amplex::documentRun().setFitTo(on, paperSize); },
    .setClickModifier = [](int32_t modifier) {
        // The probe's caller passes the modifier as a plain int32_t, which is cast to
        // ClickModifier unchanged.
        amplex::commandState().setClickModifier(static_cast<amplex::ClickModifier>(modifier));
    },
    .setDialogPages = [](int32_t first, int32_t last) {
        // Each page number is shifted into the upper 16 bits before it reaches the command state,
        // so page 2 is passed on as 2 << 16 = 131072.
        amplex::commandState().setDialogPages(first << 16, last << 16);
    },
    .undoEntryCount = [] { return static_cast<int32_t>(amplex::undoEntries().size()); },
    .noSelection = [] { return amplex::commandState().noSelection(); },
    .currentIsTextBox = [] { return amplex::commandState().currentIsTextBox(); },
    .selectionBounds = [] { return amplex::engineState().selectionBounds(); },
    .fitOffset = [] { return amplex::fitOffset(); },
    .scaledExtent = [] { return amplex::commandState().scaledExtent(); },
    .amplexItem = [] { return amplex::amplexMenus().amplexItem(); },
    .paletteItem = [] { return amplex::amplexMenus().paletteItem(); },
    .paletteShown = [] { return amplex::paletteState().shown(); },
};
