// The Amplex palette's window (22000): its buttons' pictures and states, the preset chosen in its
// list, and its place on screen. What its buttons run is the command layer's (palette_buttons.cpp).
#include "amplex/ui/palette_view.h"

#include "amplex/settings/palette_state.h"
#include "amplex/startup/startup.h"
#include "amplex/ui/dialog_items.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/drawing.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/windows.h"
#include "xtapi/box_record.h"
#include "xtapi/dialogs.h"
#include "xtapi/tools.h"
#include "xtapi/window_callback.h"

namespace amplex::ui {
namespace {

using namespace xt::calls;

// A kept left and top both equal to this mean no place was saved, so restorePosition leaves the
// window where the host put it.
constexpr int16_t kUnplaced = 0x7FFF;

// Swaps an item's picture to another bitmap resource. It reuses the picture object held for that
// item in palette().pictures, which initPaletteItems creates, so that slot must already hold one.
void show(int32_t item, int32_t bitmap)
{
    const int32_t picture = palette().pictures[item];
    DisposePictureObject(picture);
    LoadBitmapResource(picture, 0x30000000, 2, bitmap, 0);
    SetItemPicture(item, picture);
}

// The text fit applies only when the content tool is active and the box is a text box.
bool textBoxWithContentTool(int32_t box)
{
    return GetCurrentTool() == xt::kContentTool && IsTextBox(box) != 0;
}

// With no document open, all three buttons and the preset popup are greyed and disabled, the
// dialog button included.
void disableAll()
{
    show(DialogButton, kDialogBitmaps.disabled);
    show(PresetButton, kPresetBitmaps.disabled);
    show(FitButton, kTextFitBitmaps.disabled);
    for (int32_t item : {PresetButton, FitButton, PresetPopup, DialogButton})
        setEnabled(item, false);
}

void disableBoxButtons()
{
    show(PresetButton, kPresetBitmaps.disabled);
    show(FitButton, kTextFitBitmaps.disabled);
    for (int32_t item : {PresetButton, FitButton, PresetPopup})
        setEnabled(item, false);
}

/// The fit button for a box that is no text box: a picture box can fit itself to a picture of kind 4.
void setPictureFitButton(int32_t box)
{
    // When ItemTypeOp767 returns 0, fitting is disabled outright and the picture is never queried.
    if (ItemTypeOp767(box) == 0) {
        show(FitButton, kTextFitBitmaps.disabled);
        setEnabled(FitButton, false);
        return;
    }
    int32_t information = 0;
    int16_t kind = 0;
    // Fitting is offered only when XpuOp4302 succeeds and reports the fittable picture kind; a
    // failed call counts as not fittable.
    const bool fits = XpuOp4302(box, &information, &kind) == 0 && kind == xt::kFittablePictureKind;
    show(FitButton, fits ? kPictureFitBitmaps.normal : kPictureFitBitmaps.disabled);
    setEnabled(FitButton, fits);
}

// Gives the kept palette record as PalettePreferences, or null when there is no record or its
// handle is smaller than the struct. Callers therefore never read past a short handle.
PalettePreferences* preferences()
{
    const xt::Handle record = paletteState().record();
    if (!record || GetHandleSize(record) < static_cast<int32_t>(sizeof(PalettePreferences)))
        return nullptr;
    return reinterpret_cast<PalettePreferences*>(*record);
}

void restorePosition()
{
    const PalettePreferences* kept = preferences();
    if (!kept || (kept->left == kUnplaced && kept->top == kUnplaced))
        return;
    // Only the top-left corner is kept. Width and height come from the default palette size for
    // the screen's resolution.
    const PaletteSize size = defaultPaletteSize(screenPixelsPerInch());
    const xt::WindowRect place{kept->left, kept->top, kept->left + size.width, kept->top + size.height};
    WindowOp1520(&place);
}

void savePosition()
{
    PalettePreferences* kept = preferences();
    xt::WindowRect place{};
    // Nothing is written when there is no record or WindowOp1519 fails, so the previous place
    // stays.
    if (!kept || WindowOp1519(&place) != 0)
        return;
    // The corner is narrowed to 16 bits to fit the kept record's fields.
    kept->left = static_cast<int16_t>(place.left);
    kept->top = static_cast<int16_t>(place.top);
}

} // namespace

// One Palette for the plug-in's life, made on first use and shared by every palette handler.
Palette& palette()
{
    static Palette held;
    return held;
}

/// Shows the pressed picture while the mouse button is held, then the normal one again.
void trackButton(int32_t item, const ButtonBitmaps& bitmaps)
{
    show(item, bitmaps.pressed);
    // Waits in a busy loop until ToolboxOp2071 returns 0.
    while (ToolboxOp2071() != 0) {
    }
    show(item, bitmaps.normal);
}

void takeCurrent()
{
    GetCurrentBox(&palette().box);
    GetCurrentDocument(&palette().document);
}

// Sets every button from the current document and box. Without a document everything is disabled.
// A document without a box leaves only the dialog button. A box enables the preset button and
// popup, and the fit button follows the box kind. lastTextBox keeps a text box met with the
// content tool, and every path ends with WindowOp1509.
void updateButtons()
{
    Palette& state = palette();
    if (state.document < 0) {
        disableAll();
        state.lastTextBox = 0;
        WindowOp1509();
        return;
    }
    show(DialogButton, kDialogBitmaps.normal);
    setEnabled(DialogButton, true);
    if (state.box == 0) {
        state.lastTextBox = 0;
        disableBoxButtons();
        WindowOp1509();
        return;
    }
    show(PresetButton, kPresetBitmaps.normal);
    setEnabled(PresetButton, true);
    setEnabled(PresetPopup, true);
    if (textBoxWithContentTool(state.box)) {
        state.lastTextBox = state.box;
        show(FitButton, kTextFitBitmaps.normal);
        setEnabled(FitButton, true);
    } else {
        state.lastTextBox = 0;
        setPictureFitButton(state.box);
    }
    WindowOp1509();
}

void initPaletteItems()
{
    ConfigureList1596(PresetPopup, -1, 0xC0000040, 0);
    // Indexed by item number, so each button's bitmap must sit at its own item's index; the zero
    // slots are never read by the loop.
    const int32_t normal[] = {0, kDialogBitmaps.normal, kTextFitBitmaps.normal, 0, kPresetBitmaps.normal};
    for (int32_t item : {DialogButton, FitButton, PresetButton}) {
        SetItemStyle(item, 0x44, 0, 0);
        // The pictures live as long as the plug-in: made at the first opening and reused after.
        if (palette().pictures[item] == 0)
            palette().pictures[item] = NewPictureObject();
        LoadBitmapResource(palette().pictures[item], 0x30000000, 2, normal[item], 0);
    }
}

// Stores the created window in the shared slot, marks the palette shown and takes the current box
// and document, so opening can set the buttons from them.
void paletteCreated()
{
    *paletteState().windowSlot() = GetCallbackWindow();
    paletteState().setShown(true);
    takeCurrent();
}

// Sets the pictures made in initPaletteItems on their items, then fills the preset list, restores
// the kept place and sets the buttons.
void paletteOpened()
{
    for (int32_t item : {DialogButton, FitButton, PresetButton})
        SetItemPicture(item, palette().pictures[item]);
    FillPresetPopup();
    restorePosition();
    updateButtons();
}

void paletteRefill()
{
    takeCurrent();
    // Buttons are redone only when the current box is not the text box last set up, or when no
    // document is open. A text box that stays current skips the work.
    if (palette().box != palette().lastTextBox || palette().document < 0)
        updateButtons();
}

// Saves the place while the window still exists, then takes the shown flag from XaqOp142 and
// empties the window slot.
void paletteClosing()
{
    savePosition();
    int16_t shown = 0;
    XaqOp142(&shown);
    paletteState().setShown(shown != 0);
    *paletteState().windowSlot() = 0;
}

} // namespace amplex::ui
