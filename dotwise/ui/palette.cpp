// The floating palette: four buttons (bullets, numbers, level out, level in) and the action popup.
#include <array>

#include "dotwise/engine/list_run.h"
#include "dotwise/resources/dialog_resources.h"
#include "dotwise/settings/palette_prefs.h"
#include "dotwise/startup/handlers.h"
#include "dotwise/startup/menus.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/item_pictures.h"
#include "foundation/plugin/skeleton.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace dotwise {
namespace {

using namespace xt::calls;

constexpr int32_t kButtonCount = 4;
constexpr int32_t kActionPopup = 5;
constexpr int32_t kButtonStyle = 0x54;
constexpr int32_t kBitmapKind = 0x30000000;
constexpr int32_t kPopupSetup = static_cast<int32_t>(0xC0000010u);

// Rows as GetListSelection reports them; RowSeparator has no case in chooseAction, so choosing it
// only clears the selection.
enum PopupRow : int32_t {
    RowSettings = 0,
    RowSeparator = 1,
    RowRemoveMarkers = 2,
    RowRemoveMarkersAndIndent = 3,
    RowZeroIndents = 4,
};

// Indexed by button number 1 to kButtonCount with slot 0 unused; filled in initialiseItems and
// emptied in closing.
std::array<int32_t, kButtonCount + 1> g_pictures{};

void initialiseItems()
{
    for (int32_t button = 1; button <= kButtonCount; ++button) {
        SetItemStyle(button, kButtonStyle, 0, 0);
        g_pictures[static_cast<size_t>(button)] = NewPictureObject();
        // Each button's bitmap id is FirstButtonBitmap plus its number; itemHit uses
        // FirstPressedButtonBitmap the same way for the pressed look.
        LoadBitmapResource(g_pictures[static_cast<size_t>(button)], kBitmapKind, 2, FirstButtonBitmap + button, 0);
    }
    ConfigureList1596(kActionPopup, 0, static_cast<uint32_t>(kPopupSetup), 0);
}

/// Every button gets its picture; only the move waits for a saved place, which keeps the palette's own size.
void opened()
{
    for (int32_t button = 1; button <= kButtonCount; ++button)
        SetItemPicture(button, g_pictures[static_cast<size_t>(button)]);
    const PalettePrefs prefs = paletteState().prefs();
    xt::WindowRect place{};
    // Either coordinate other than kNoPosition counts as a saved place; the current width and
    // height are kept, so a place of 10,20-110,60 with prefs 300,400 becomes 300,400-400,440.
    if ((prefs.x != kNoPosition || prefs.y != kNoPosition) && WindowOp1519(&place) == 0) {
        const int32_t width = place.right - place.left;
        const int32_t height = place.bottom - place.top;
        const xt::WindowRect moved{prefs.x, prefs.y, prefs.x + width, prefs.y + height};
        WindowOp1520(&moved);
    }
    SetPopupMenuResource(kActionPopup, 0, PaletteActionMenu);
}

void chooseAction()
{
    int32_t row = -1;
    GetListSelection(kActionPopup, &row);
    switch (row) {
    case RowSettings: openSettingsDialog(); break;
    case RowRemoveMarkers: RunListAction(ActionRemoveMarkers); break;
    case RowRemoveMarkersAndIndent: RunListAction(ActionRemoveMarkersAndIndent); break;
    case RowZeroIndents: RunListAction(ActionZeroIndents); break;
    default: break;
    }
    // The popup is left with no row selected after every choice, handled or not.
    SetListSelection(kActionPopup, -1);
}

void itemHit(int32_t item, int32_t detail)
{
    // Only a picture click on items 1 to kButtonCount runs an action, after the press is tracked;
    // the button number itself is the action passed to RunListAction.
    if (item >= 1 && item <= kButtonCount && detail == xt::PictureClicked) {
        foundation::dialog::TrackBitmapButton(item, g_pictures[static_cast<size_t>(item)], FirstButtonBitmap + item,
            FirstPressedButtonBitmap + item);
        RunListAction(static_cast<int16_t>(item));
        return;
    }
    if (item == kActionPopup && detail == xt::SelectionChanged)
        chooseAction();
}

/// Keeps the place; the shown flag is cleared unless the host is quitting, so the palette comes back
/// at the next start.
void closing()
{
    PaletteState& palette = paletteState();
    xt::WindowRect place{};
    // The place is kept only when palette.block() is set and WindowOp1519 succeeds; its left and
    // top are narrowed to int16_t.
    if (palette.block() && WindowOp1519(&place) == 0) {
        PalettePrefs prefs = palette.prefs();
        prefs.x = static_cast<int16_t>(place.left);
        prefs.y = static_cast<int16_t>(place.top);
        palette.setPrefs(prefs);
    }
    uint8_t quitting = 0;
    XaqOp142(&quitting);
    // A nonzero flag from XaqOp142 leaves the shown flag as CreatedEvent set it.
    if (quitting == 0)
        palette.setShown(false);
    for (int32_t button = 1; button <= kButtonCount; ++button) {
        // Every picture is disposed and its slot zeroed; the palette's window slot is cleared
        // last.
        DisposePictureObject(g_pictures[static_cast<size_t>(button)]);
        g_pictures[static_cast<size_t>(button)] = 0;
    }
    *palette.windowSlot() = 0;
}

} // namespace

int32_t PaletteCallback(void* block)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(block);
    switch (record.event) {
    // The resource id answered is PaletteResource offset by foundation::languageCode().
    case xt::WhichResourceEvent:
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = PaletteResource + foundation::languageCode();
        break;
    case xt::CreatedEvent: paletteState().setShown(true); break;
    case xt::InitItemsEvent: initialiseItems(); break;
    case xt::WindowOpened: opened(); break;
    case xt::ItemHit: itemHit(record.item, record.argument.pair.detail); break;
    case xt::ClosingEvent: closing(); break;
    // Unlisted events return 0 without setting handled; every listed one sets it to 1.
    default: return 0;
    }
    record.handled = 1;
    return 0;
}

} // namespace dotwise
