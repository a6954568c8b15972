// The palette's window callback: its buttons and popup rows run the list actions and the settings
// dialog; the window's own steps (pictures, place on screen) are the palette view's.
#include <cstdint>

#include "dotwise/commands/list_command.h"
#include "dotwise/commands/settings_command.h"
#include "dotwise/engine/list_run.h"
#include "dotwise/resources/dialog_resources.h"
#include "dotwise/settings/palette_prefs.h"
#include "dotwise/startup/handlers.h"
#include "dotwise/ui/palette_view.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace dotwise {
namespace {

// Clears the popup's row after any choice, including a row that matches no case.
void choosePopupRow()
{
    switch (chosenPopupRow()) {
    case RowSettings: RunSettingsCommand(); break;
    case RowRemoveMarkers: RunListCommand(ActionRemoveMarkers); break;
    case RowRemoveMarkersAndIndent: RunListCommand(ActionRemoveMarkersAndIndent); break;
    case RowZeroIndents: RunListCommand(ActionZeroIndents); break;
    default: break;
    }
    clearPopupRow();
}

void paletteItemHit(int32_t item, int32_t detail)
{
    // Buttons 1 to kButtonCount pass their item number straight on as the action, so the button
    // numbers must equal the ListAction values. The button is tracked before the action runs.
    if (item >= 1 && item <= kButtonCount && detail == xt::PictureClicked) {
        trackButton(item);
        RunListCommand(static_cast<int16_t>(item));
        return;
    }
    // The popup acts only when its selection changes, not on other hits.
    if (item == kActionPopup && detail == xt::SelectionChanged)
        choosePopupRow();
}

} // namespace

int32_t PaletteCallback(void* block)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(block);
    switch (record.event) {
    case xt::WhichResourceEvent:
        // One palette resource per language: the language code is added to PaletteResource.
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = PaletteResource + foundation::languageCode();
        break;
    // Marks the palette as shown in the palette's state as soon as the window is created.
    case xt::CreatedEvent: paletteState().setShown(true); break;
    case xt::InitItemsEvent: initialisePaletteItems(); break;
    case xt::WindowOpened: paletteOpened(); break;
    case xt::ItemHit: paletteItemHit(record.item, record.argument.pair.detail); break;
    case xt::ClosingEvent: paletteClosing(); break;
    // Events not listed here return without setting handled; the listed ones set handled = 1, and
    // both paths return 0.
    default: return 0;
    }
    record.handled = 1;
    return 0;
}

} // namespace dotwise
