// The floating palette's window: its buttons' pictures, its place on screen, and what its items say.
#include "dotwise/ui/palette_view.h"

#include <array>

#include "dotwise/resources/dialog_resources.h"
#include "dotwise/settings/palette_prefs.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/item_pictures.h"
#include "xtapi/dialogs.h"

namespace dotwise {
namespace {

constexpr int32_t kButtonStyle = 0x54;
constexpr int32_t kBitmapKind = 0x30000000;
constexpr int32_t kPopupSetup = static_cast<int32_t>(0xC0000010u);

std::array<int32_t, kButtonCount + 1> g_pictures{};

} // namespace

void initialisePaletteItems()
{
    for (int32_t button = 1; button <= kButtonCount; ++button) {
        xt::calls::SetItemStyle(button, kButtonStyle, 0, 0);
        g_pictures[static_cast<size_t>(button)] = xt::calls::NewPictureObject();
        xt::calls::LoadBitmapResource(g_pictures[static_cast<size_t>(button)], kBitmapKind, 2, FirstButtonBitmap + button, 0);
    }
    xt::calls::ConfigureList1596(kActionPopup, 0, static_cast<uint32_t>(kPopupSetup), 0);
}

/// Every button gets its picture; only the move waits for a saved place, which keeps the palette's own size.
void paletteOpened()
{
    for (int32_t button = 1; button <= kButtonCount; ++button)
        xt::calls::SetItemPicture(button, g_pictures[static_cast<size_t>(button)]);
    const PalettePrefs prefs = paletteState().prefs();
    xt::WindowRect place{};
    if ((prefs.x != kNoPosition || prefs.y != kNoPosition) && xt::calls::WindowOp1519(&place) == 0) {
        const int32_t width = place.right - place.left;
        const int32_t height = place.bottom - place.top;
        const xt::WindowRect moved{prefs.x, prefs.y, prefs.x + width, prefs.y + height};
        xt::calls::WindowOp1520(&moved);
    }
    xt::calls::SetPopupMenuResource(kActionPopup, 0, PaletteActionMenu);
}

int32_t chosenPopupRow()
{
    int32_t row = -1;
    xt::calls::GetListSelection(kActionPopup, &row);
    return row;
}

void clearPopupRow()
{
    xt::calls::SetListSelection(kActionPopup, -1);
}

void trackButton(int32_t button)
{
    foundation::dialog::TrackBitmapButton(button, g_pictures[static_cast<size_t>(button)], FirstButtonBitmap + button,
        FirstPressedButtonBitmap + button);
}

/// Keeps the place; the shown flag is cleared unless the host is quitting, so the palette comes back
/// at the next start.
void paletteClosing()
{
    PaletteState& palette = paletteState();
    xt::WindowRect place{};
    if (palette.block() && xt::calls::WindowOp1519(&place) == 0) {
        PalettePrefs prefs = palette.prefs();
        prefs.x = static_cast<int16_t>(place.left);
        prefs.y = static_cast<int16_t>(place.top);
        palette.setPrefs(prefs);
    }
    uint8_t quitting = 0;
    xt::calls::XaqOp142(&quitting);
    if (quitting == 0)
        palette.setShown(false);
    for (int32_t button = 1; button <= kButtonCount; ++button) {
        xt::calls::DisposePictureObject(g_pictures[static_cast<size_t>(button)]);
        g_pictures[static_cast<size_t>(button)] = 0;
    }
    *palette.windowSlot() = 0;
}

} // namespace dotwise
