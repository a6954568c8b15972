// The Create New Color dialog's handlers: set-up, opening, the user's edits, OK and Cancel.
#include "sipette/ui/colour_dialog.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/dialog/item_pictures.h"
#include "sipette/engine/colour/colour_name.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/settings/sampled_color.h"
#include "sipette/state/pick_state.h"
#include "sipette/ui/banner.h"
#include "win32/windows.h"
#include "xtapi/dialogs.h"

namespace sipette {
namespace {

using foundation::dialog::isChecked;
using foundation::dialog::showNumber;

/// The maker's web page the banner opens.
constexpr char kMakerPage[] = "https://www.vorne.example/sipette";
// Passed as the item number to AttachItemObject1526 on opening; the value that call writes into
// g_dialog.timer is what closing hands back to ReleaseItemObject1527.
constexpr int32_t kBannerTimer = 200;
constexpr int32_t kNumberFormat = 26;
constexpr int32_t kWholeSelection = 0x7FFF;

// The loops below pair field i with component i of the arrays that rgb() and cmyk() return, so the
// order of these lists must match theirs.
constexpr std::array<int32_t, 3> kRgbFields = {RedField, GreenField, BlueField};
constexpr std::array<int32_t, 4> kCmykFields = {CyanField, MagentaField, YellowField, BlackField};
// Enabled and disabled together, following the harmony check box.
constexpr std::array<int32_t, 5> kHarmonyItems = {HarmonyCountField, HarmonyRangeField, WarmerRadio, BothRadio, CoolerRadio};

// State shared by the handlers during one showing of the dialog; the one instance is g_dialog.
struct DialogState {
    // Set by any press in the name field, and cleared on each opening; while it is set, the name
    // no longer follows the colour.
    bool nameTyped = false;
    // The banner picture, loaded in initItems, shown on opening and disposed on closing.
    int32_t banner = 0;
    int32_t timer = 0;
    // True only when attaching the timer returned 0, so closing releases only what was attached.
    bool timerAttached = false;
};

DialogState g_dialog;

/// The field's number, or nothing when the host could not read one (no field here takes a negative value).
std::optional<xt::Fixed> typedNumber(int32_t item)
{
    constexpr xt::Fixed kUnread = -1;
    const xt::Fixed value = foundation::dialog::readNumber(item, kUnread);
    return value == kUnread ? std::nullopt : std::optional<xt::Fixed>(value);
}

void showRgb()
{
    // The fields show whole 8-bit values: eightBitOf reduces each 16-bit component, and the result
    // is scaled to a fixed number.
    const SampledColor& colour = sampledColor();
    const std::array<uint16_t, 3> rgb = colour.rgb();
    for (size_t i = 0; i < kRgbFields.size(); ++i)
        showNumber(kRgbFields[i], eightBitOf(rgb[i]) * xt::kFixedOne);
}

void showCmyk()
{
    const std::array<uint16_t, 4> cmyk = sampledColor().cmyk();
    for (size_t i = 0; i < kCmykFields.size(); ++i)
        showNumber(kCmykFields[i], cmyk[i]);
}

// The host's conversion recomputes the CMYK from the RGB, and the result replaces the stored CMYK
// outright.
void convertRgbToCmyk()
{
    SampledColor& colour = sampledColor();
    std::array<uint16_t, 3> rgb = colour.rgb();
    std::array<uint16_t, 4> cmyk{};
    xt::calls::RgbToCmyk(rgb.data(), cmyk.data());
    colour.setCmyk(cmyk);
}

void convertCmykToRgb()
{
    SampledColor& colour = sampledColor();
    std::array<uint16_t, 4> cmyk = colour.cmyk();
    std::array<uint16_t, 3> rgb{};
    xt::calls::CmykToRgb(cmyk.data(), rgb.data());
    colour.setRgb(rgb);
}

void enableHarmonyItems(bool enabled)
{
    for (int32_t item : kHarmonyItems)
        foundation::dialog::setEnabled(item, enabled);
}

void redrawBanner()
{
    drawBannerOverItem(BannerPicture, kColourBannerScheme);
}

/// The name follows the colour until the user types one.
void renameUnlessTyped()
{
    // Once the user has typed a name, later edits to the colour leave it alone.
    if (g_dialog.nameTyped)
        return;
    foundation::dialog::setFieldText(NameField, ColorNameText(sampledColor()));
    xt::calls::FieldOp1577(NameField, 0, kWholeSelection);
}

ColourModel chosenModel()
{
    // Any state other than RGB checked yields CMYK.
    return isChecked(RgbRadio, true) ? ColourModel::Rgb : ColourModel::Cmyk;
}

HarmonyDirection chosenDirection()
{
    // When neither Warmer nor Cooler is checked, the answer is Both.
    if (isChecked(WarmerRadio))
        return HarmonyDirection::Warmer;
    if (isChecked(CoolerRadio))
        return HarmonyDirection::Cooler;
    return HarmonyDirection::Both;
}

/// An RGB field takes whole values: a typed fraction is dropped, as the field shows whole values only.
uint16_t eightBitComponent(xt::Fixed value)
{
    // value >> 16 keeps the whole part of the fixed value, and the clamp holds it to 0..255:
    // 200.75 typed becomes 200, 300 becomes 255 and -4 becomes 0.
    return componentOf8Bit(static_cast<uint8_t>(std::clamp(value >> 16, 0, 255)));
}

uint16_t fractionComponent(xt::Fixed value)
{
    // Scales a fraction of kFixedOne to 0..0xFFFF, rounding half up. The product is taken in 64
    // bits so it cannot overflow. Example: half of kFixedOne gives (kFixedOne/2 x 0xFFFF +
    // kFixedOne/2) / kFixedOne = 32768.
    return static_cast<uint16_t>(std::clamp<int64_t>((int64_t{value} * 0xFFFF + xt::kFixedOne / 2) / xt::kFixedOne, 0, 0xFFFF));
}

void initItems()
{
    g_dialog.banner = foundation::dialog::loadItemPicture(BannerPicture, BannerBitmap);
    // The RGB fields take plain numbers up to 0xFF0000, which the >> 16 reads turn into 255. The
    // CMYK and dark-amount fields take percentages up to kFixedOne.
    for (int32_t field : kRgbFields)
        xt::calls::SetFieldNumber(field, 0, 1, xt::UnitPlainNumber, 0, 0xFF0000, kNumberFormat);
    for (int32_t field : kCmykFields)
        xt::calls::SetFieldNumber(field, 0, 11, xt::UnitPercent, 0, xt::kFixedOne, kNumberFormat);
    xt::calls::SetFieldNumber(DarkAmountField, 0, 11, xt::UnitPercent, 0, xt::kFixedOne, kNumberFormat);
    xt::calls::SetFieldNumber(NameField, 0, 0, xt::UnitText, 0, 0, 0);
    // The harmony count and range are limited to their least and most values here, and they are
    // clamped to the same limits again in ReadColorDialog.
    xt::calls::SetFieldNumber(HarmonyCountField, 0, 1, xt::UnitPlainNumber, kLeastHarmonyCount * xt::kFixedOne,
        kMostHarmonyCount * xt::kFixedOne, kNumberFormat);
    xt::calls::SetFieldNumber(HarmonyRangeField, 0, 1, xt::UnitDegrees, kLeastHarmonyRange * xt::kFixedOne,
        kMostHarmonyRange * xt::kFixedOne, kNumberFormat);
    xt::calls::DefineRadioGroup(RgbRadio, CmykRadio, 0);
    xt::calls::DefineRadioGroup(WarmerRadio, CoolerRadio, 0);
    for (int32_t check : {DarkCheck, CompCheck, HarmonyCheck})
        xt::calls::SetControlState1562(check, 0);
}

// Both, and any value outside the three cases, maps to BothRadio.
int32_t directionRadio(HarmonyDirection direction)
{
    switch (direction) {
    case HarmonyDirection::Warmer: return WarmerRadio;
    case HarmonyDirection::Cooler: return CoolerRadio;
    case HarmonyDirection::Both: break;
    }
    return BothRadio;
}

// Order matters: nameTyped is cleared before the fields are filled, so renameUnlessTyped writes
// the colour's name into the freshly opened dialog.
void opened()
{
    const SampledColor& colour = sampledColor();
    foundation::dialog::showItemPicture(BannerPicture, g_dialog.banner);
    g_dialog.nameTyped = false;
    // The controls are set from the stored colour before FillColorDialog runs, and FillColorDialog
    // enables the harmony items from makeHarmony.
    xt::calls::SetControlValue(colour.model == ColourModel::Rgb ? RgbRadio : CmykRadio, 1);
    xt::calls::SetControlValue(directionRadio(colour.direction), 1);
    xt::calls::SetControlValue(DarkCheck, colour.makeDark ? 1 : 0);
    xt::calls::SetControlValue(CompCheck, colour.makeComp ? 1 : 0);
    xt::calls::SetControlValue(HarmonyCheck, colour.makeHarmony ? 1 : 0);
    FillColorDialog();
    renameUnlessTyped();
    // timerAttached is true only when the attach call returns 0; the timer's ticks then redraw the
    // banner through kHandlers.timer.
    g_dialog.timerAttached = xt::calls::AttachItemObject1526(kBannerTimer, 0, &g_dialog.timer) == 0;
}

void rgbEdited()
{
    // ReadColorDialog takes every field, the CMYK ones included. Those CMYK values are then
    // recomputed from the RGB, so the RGB edit wins; cmykEdited is the mirror of this.
    ReadColorDialog();
    convertRgbToCmyk();
    showCmyk();
    redrawBanner();
    renameUnlessTyped();
}

void cmykEdited()
{
    ReadColorDialog();
    convertCmykToRgb();
    showRgb();
    redrawBanner();
    renameUnlessTyped();
}

void invert()
{
    // Each 16-bit component becomes its complement: 0x0000 becomes 0xFFFF and 0x4000 becomes
    // 0xBFFF. The fields are not read first, so it is the stored colour that gets inverted.
    SampledColor& colour = sampledColor();
    colour.setRgb({static_cast<uint16_t>(0xFFFF - colour.red), static_cast<uint16_t>(0xFFFF - colour.green),
        static_cast<uint16_t>(0xFFFF - colour.blue)});
    convertRgbToCmyk();
    showRgb();
    showCmyk();
    redrawBanner();
    renameUnlessTyped();
}

bool itemHit(const xt::WindowCallbackRecord& record)
{
    const int32_t item = record.item;
    // The banner is handled before the press test, so any hit on it opens the page.
    if (item == BannerPicture) {
        ShellExecuteA(nullptr, "open", kMakerPage, nullptr, nullptr, SW_SHOW);
        return true;
    }
    // Every other item acts only on a press; a false return leaves the event unhandled.
    if (!foundation::dialog::isPress(record))
        return false;
    switch (item) {
    case RgbRadio:
    case CmykRadio:
        sampledColor().model = chosenModel();
        renameUnlessTyped();
        return true;
    case RedField:
    case GreenField:
    case BlueField:
        rgbEdited();
        return true;
    case CyanField:
    case MagentaField:
    case YellowField:
    case BlackField:
        cmykEdited();
        return true;
    case NameField:
        // Any press in the name field counts as typing, so the name stops following the colour
        // until the next opening.
        g_dialog.nameTyped = true;
        return true;
    case InvertButton:
        invert();
        return true;
    case HarmonyCheck:
        // Only the harmony fields follow the box: the values the user typed elsewhere stay as typed.
        sampledColor().makeHarmony = isChecked(HarmonyCheck);
        enableHarmonyItems(sampledColor().makeHarmony);
        return true;
    default:
        return false;
    }
}

foundation::dialog::OkAnswer ok()
{
    SampledColor& colour = sampledColor();
    // The radios and check boxes go into the colour before ReadColorDialog reads the fields; the
    // answer always closes the dialog.
    colour.model = chosenModel();
    colour.direction = chosenDirection();
    colour.makeDark = isChecked(DarkCheck);
    colour.makeComp = isChecked(CompCheck);
    colour.makeHarmony = isChecked(HarmonyCheck);
    ReadColorDialog();
    // A name the user did not type says what the colour holds as it is made.
    if (!g_dialog.nameTyped)
        ColorNameText(colour);
    return foundation::dialog::OkAnswer::Close;
}

void cancel()
{
    // This only marks the pick as cancelled; the colour keeps whatever the edit handlers already
    // stored in it.
    pickState().cancelled = true;
}

void closing()
{
    if (g_dialog.timerAttached)
        xt::calls::ReleaseItemObject1527(xt::ClosingEvent | (g_dialog.timer & 0xFFFF));
    // The flag is cleared either way, so a second closing releases nothing.
    g_dialog.timerAttached = false;
    foundation::dialog::disposePicture(g_dialog.banner);
}

// The banner is redrawn both for draw events and on each timer tick.
constexpr foundation::dialog::DialogHandlers kHandlers{
    .resourceId = ColourDialogResource,
    .initItems = &initItems,
    .opened = &opened,
    .itemHit = &itemHit,
    .ok = &ok,
    .cancel = &cancel,
    .closing = &closing,
    .draw = &redrawBanner,
    .timer = &redrawBanner,
};

} // namespace

int32_t ColorDialogCallback(void* record)
{
    return foundation::dialog::dispatchDialogEvent(kHandlers, record);
}

void FillColorDialog()
{
    const SampledColor& colour = sampledColor();
    // The CMYK fields always come from the RGB components, which are converted again here before
    // being shown.
    showRgb();
    convertRgbToCmyk();
    showCmyk();
    showNumber(DarkAmountField, colour.darkAmount);
    showNumber(HarmonyCountField, colour.harmonyCount * xt::kFixedOne);
    showNumber(HarmonyRangeField, colour.harmonyRange * xt::kFixedOne);
    enableHarmonyItems(colour.makeHarmony);
}

void ReadColorDialog()
{
    SampledColor& colour = sampledColor();
    std::array<uint16_t, 3> rgb = colour.rgb();
    for (size_t i = 0; i < kRgbFields.size(); ++i) {
        if (const auto value = typedNumber(kRgbFields[i]))
            rgb[i] = eightBitComponent(*value);
    }
    colour.setRgb(rgb);
    std::array<uint16_t, 4> cmyk = colour.cmyk();
    for (size_t i = 0; i < kCmykFields.size(); ++i) {
        if (const auto value = typedNumber(kCmykFields[i]))
            cmyk[i] = fractionComponent(*value);
    }
    colour.setCmyk(cmyk);
    if (const auto amount = typedNumber(DarkAmountField))
        colour.darkAmount = *amount;
    // A name the user cleared gives way to the colour's component name.
    const std::string name = foundation::dialog::fieldText(NameField, kMostNameLength);
    if (name.empty())
        ColorNameText(colour);
    else
        setColourName(colour, name);
    if (const auto count = typedNumber(HarmonyCountField))
        colour.harmonyCount = static_cast<int16_t>(std::clamp<int32_t>(*count >> 16, kLeastHarmonyCount, kMostHarmonyCount));
    if (const auto range = typedNumber(HarmonyRangeField))
        colour.harmonyRange = static_cast<int16_t>(std::clamp<int32_t>(*range >> 16, kLeastHarmonyRange, kMostHarmonyRange));
}

} // namespace sipette
