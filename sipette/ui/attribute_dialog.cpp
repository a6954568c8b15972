// The attribute dialog's handlers.
#include "sipette/ui/attribute_dialog.h"

#include <array>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/items.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/dialog/item_pictures.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/settings/pickup_flags.h"
#include "sipette/state/pick_state.h"
#include "sipette/ui/banner.h"
#include "xtapi/dialogs.h"

namespace sipette {
namespace {

/// A preset button: its item, the bitmap it shows, and the preset it chooses.
struct PresetButton {
    int32_t item;
    int32_t bitmap;
    PickupPreset preset;
};

// Entry i pairs with g_dialog.pictures[i]; the loops in initItems, opened, itemHit and closing all
// rely on that pairing.
constexpr std::array<PresetButton, 3> kPresetButtons = {{
    {BackgroundPresetButton, BackgroundPresetBitmap, PickupPreset::Background},
    {FramePresetButton, FramePresetBitmap, PickupPreset::Frame},
    {BothPresetButton, BothPresetBitmap, PickupPreset::Both},
}};

// These check boxes are enabled only when both picked items are text boxes; see FillPickupDialog.
constexpr std::array<PickupFlag, 3> kTextOnlyFlags = {TextInsetFlag, VerticalAlignFlag, StyleSequenceFlag};

// State shared by the handlers: the items set by setPickedItems before the dialog opens, and one
// picture handle per preset button.
struct DialogState {
    int32_t source = 0;
    int32_t target = 0;
    std::array<int32_t, kPresetButtons.size()> pictures{};
};

DialogState g_dialog;

// Flag n is dialog item FirstFlagCheck + n, so the check boxes run consecutively in flag order.
int32_t checkOf(size_t flag)
{
    return FirstFlagCheck + static_cast<int32_t>(flag);
}

bool bothTextBoxes()
{
    // Only IsTextBox results above 0 count, and both items must pass, so a text box paired with
    // any other item gives false.
    return xt::calls::IsTextBox(g_dialog.source) > 0 && xt::calls::IsTextBox(g_dialog.target) > 0;
}

void initItems()
{
    // Pictures are loaded before the dialog opens, shown in opened and disposed in closing, so a
    // handle is valid only between those steps.
    for (size_t i = 0; i < kPresetButtons.size(); ++i)
        g_dialog.pictures[i] = foundation::dialog::loadItemPicture(kPresetButtons[i].item, kPresetButtons[i].bitmap);
}

void opened()
{
    for (size_t i = 0; i < kPresetButtons.size(); ++i)
        foundation::dialog::showItemPicture(kPresetButtons[i].item, g_dialog.pictures[i]);
    // The boxes are filled from the shared flags each time the dialog opens, after the pictures
    // are shown.
    FillPickupDialog();
}

bool itemHit(const xt::WindowCallbackRecord& record)
{
    for (size_t i = 0; i < kPresetButtons.size(); ++i) {
        const PresetButton& button = kPresetButtons[i];
        if (record.item != button.item)
            continue;
        // The button is tracked with its bitmap and the one PressedOffset ids further; the preset
        // is then applied and the boxes refilled from the flags.
        foundation::dialog::TrackBitmapButton(button.item, g_dialog.pictures[i], button.bitmap, button.bitmap + PressedOffset);
        SetPickupPreset(button.preset);
        FillPickupDialog();
        return true;
    }
    // Any item that is not a preset button gives false.
    return false;
}

void drawBanner()
{
    drawBannerOverItem(AttributeBanner, kAttributeBannerScheme);
}

foundation::dialog::OkAnswer ok()
{
    // The boxes are read back into the flags only on OK; cancel leaves the flags as they were and
    // marks the pick cancelled instead.
    ReadPickupDialog();
    return foundation::dialog::OkAnswer::Close;
}

void cancel()
{
    pickState().cancelled = true;
}

void closing()
{
    // Disposes each picture loaded in initItems.
    for (int32_t& picture : g_dialog.pictures)
        foundation::dialog::disposePicture(picture);
}

constexpr foundation::dialog::DialogHandlers kHandlers{
    .resourceId = AttributeDialogResource,
    .initItems = &initItems,
    .opened = &opened,
    .itemHit = &itemHit,
    .ok = &ok,
    .cancel = &cancel,
    .closing = &closing,
    .draw = &drawBanner,
};

} // namespace

void setPickedItems(int32_t source, int32_t target)
{
    g_dialog.source = source;
    g_dialog.target = target;
}

int32_t AttributeDialogCallback(void* record)
{
    return foundation::dialog::dispatchDialogEvent(kHandlers, record);
}

void FillPickupDialog()
{
    const PickupFlags& flags = pickupFlags();
    for (size_t flag = 0; flag < kDialogFlagCount; ++flag)
        xt::calls::SetControlValue(checkOf(flag), flags[flag] != 0 ? 1 : 0);
    const bool text = bothTextBoxes();
    // The text-only boxes keep the values just set but are disabled unless both items are text
    // boxes; ReadPickupDialog still reads their flags with the rest.
    for (PickupFlag flag : kTextOnlyFlags)
        foundation::dialog::setEnabled(checkOf(flag), text);
}

void ReadPickupDialog()
{
    PickupFlags& flags = pickupFlags();
    for (size_t flag = 0; flag < kDialogFlagCount; ++flag)
        flags[flag] = foundation::dialog::isChecked(checkOf(flag), flags[flag] != 0) ? 1 : 0;
}

} // namespace sipette
