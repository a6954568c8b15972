// The Crops page (20001): bleed, trim and safety marks, guides and arrows with their sizes, colours and
// labels, the guide colour swatches, "No Crops", "Lock Guides", "Add To Current", the scale and the font.
#include <algorithm>
#include <array>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "trimora/resources/dialog_resources.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/colour_popups.h"
#include "trimora/ui/field_bindings.h"
#include "trimora/ui/guide_swatches.h"
#include "trimora/ui/tab_pages.h"
#include "xtapi/dialogs.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// The page items this file refers to by name; the other items in kFields appear as plain numbers.
enum CropsItem : int32_t {
    BleedCropsBox = 8,
    TrimCropsBox = 17,
    SafetyCropsBox = 26,
    BleedColourPopup = 14,
    TrimColourPopup = 23,
    SafetyColourPopup = 32,
    NoCropsBox = 35,
    ScaleBox = 38,
    ScalePageField = 39,
    ScaleEqualsLabel = 40,
    ScaleRealField = 41,
    ScaleUnitPopup = 42,
    FontBox = 43,
    FontPopup = 44,
};

// The bytes of each label text, terminating zero included, so at most 31 characters are kept.
constexpr size_t kLabelSize = 32;
constexpr int32_t kH = xt::UnitHorizontal;
constexpr int32_t kV = xt::UnitVertical;
constexpr int32_t kScaleLengthUnit = 0x66;

// A Length binding with range from `minimum` (0 unless given) to kLongestLength; size and second
// stay 0.
constexpr FieldBinding length(int32_t item, size_t offset, int32_t unit, Fixed minimum = 0)
{
    return {item, FieldKind::Length, offset, 0, unit, minimum, kLongestLength};
}
constexpr FieldBinding flag(int32_t item, size_t offset)
{
    return {item, FieldKind::Flag, offset};
}

// Each guide kind (bleed, trim, safety) has a marks box, guides and arrows boxes, a width and a
// height. The scale page length may not go below one unit (kFixedOne), while the real length is a
// plain number from 0. Each colour entry has kColourNameSize bytes.
constexpr std::array<FieldBinding, 28> kFields = {{
    flag(BleedCropsBox, offsetof(CropSet, bleedCropMarks)),
    flag(11, offsetof(CropSet, bleedGuides)),
    flag(12, offsetof(CropSet, bleedArrows)),
    length(9, offsetof(CropSet, bleedWidth), kH),
    length(10, offsetof(CropSet, bleedHeight), kV),
    flag(TrimCropsBox, offsetof(CropSet, trimCropMarks)),
    flag(20, offsetof(CropSet, trimGuides)),
    flag(21, offsetof(CropSet, trimArrows)),
    length(18, offsetof(CropSet, trimWidth), kH),
    length(19, offsetof(CropSet, trimHeight), kV),
    flag(SafetyCropsBox, offsetof(CropSet, safetyCropMarks)),
    flag(29, offsetof(CropSet, safetyGuides)),
    flag(30, offsetof(CropSet, safetyArrows)),
    length(27, offsetof(CropSet, safetyWidth), kH),
    length(28, offsetof(CropSet, safetyHeight), kV),
    {BleedColourPopup, FieldKind::Colour, offsetof(CropSet, bleedColor), kColourNameSize},
    {TrimColourPopup, FieldKind::Colour, offsetof(CropSet, trimColor), kColourNameSize},
    {SafetyColourPopup, FieldKind::Colour, offsetof(CropSet, safetyColor), kColourNameSize},
    {15, FieldKind::Text, offsetof(CropSet, bleedLabel), kLabelSize},
    {24, FieldKind::Text, offsetof(CropSet, trimLabel), kLabelSize},
    {33, FieldKind::Text, offsetof(CropSet, safetyLabel), kLabelSize},
    flag(NoCropsBox, offsetof(CropSet, noCrops)),
    flag(36, offsetof(CropSet, lockGuides)),
    flag(37, offsetof(CropSet, addToCurrent)),
    flag(ScaleBox, offsetof(CropSet, scaleOn)),
    length(ScalePageField, offsetof(CropSet, scalePageLength), kScaleLengthUnit, xt::kFixedOne),
    {ScaleRealField, FieldKind::Length, offsetof(CropSet, scaleRealLength), 0, xt::UnitPlainNumber, 0, kLongestLength},
    flag(FontBox, offsetof(CropSet, fontOn)),
}};

/// The scale unit and font popups are filled by hand.
constexpr std::span<const FieldBinding> fields()
{
    return kFields;
}

// Reads only the working record, so a box the user just clicked must be read into it first. For
// example, with "No Crops" on, the three crop boxes and the three colour popups are disabled.
void enableCropsItems()
{
    const CropSet& s = state().working;
    for (const int32_t item : {BleedCropsBox, TrimCropsBox, SafetyCropsBox, BleedColourPopup, TrimColourPopup, SafetyColourPopup})
        setEnabled(item, s.noCrops == 0);
    for (const int32_t item : {ScalePageField, ScaleEqualsLabel, ScaleRealField, ScaleUnitPopup})
        setEnabled(item, s.scaleOn != 0);
    setEnabled(FontPopup, s.fontOn != 0);
}

void fillCrops()
{
    const CropSet& s = state().working;
    // The scale unit popup and the font popup are not in kFields, so they are filled here by hand
    // after the table.
    fillFields(fields(), s);
    chooseRow(ScaleUnitPopup, s.scaleUnit);
    fillFontPopup(FontPopup, textOf(s.labelFont));
    enableCropsItems();
}

void readCrops()
{
    CropSet& s = state().working;
    readFields(fields(), s);
    // When nothing is chosen, the current unit is kept, and any row is clamped to 0..3: a row of 5
    // would store 3.
    s.scaleUnit = static_cast<uint8_t>(std::clamp(chosenRow(ScaleUnitPopup, s.scaleUnit), 0, 3));
    const std::string font = chosenFontName(FontPopup);
    // An empty name (no row, or a row past the font list) leaves labelFont unchanged.
    if (!font.empty())
        setText(s.labelFont, font);
}

void setUpCrops()
{
    setUpFields(fields());
    // The scale unit popup's rows come from the ScaleUnitMenu resource, and fillCrops picks its
    // row by s.scaleUnit.
    xt::calls::SetPopupMenuResource(ScaleUnitPopup, nullptr, ScaleUnitMenu);
}

// A swatch click is handled by the picker and stops here. Otherwise only a clicked check box is
// read at once, so that enabling follows it; typed values wait until readCrops runs. Every item
// hit is reported as handled.
bool onItemHit(const xt::WindowCallbackRecord& record)
{
    if (pickGuideColour(record.item))
        return true;
    CropSet& s = state().working;
    for (const FieldBinding& field : fields()) {
        if (field.item == record.item && field.kind == FieldKind::Flag)
            readFields(std::span(&field, 1), s);
    }
    enableCropsItems();
    return true;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::ClosingEvent};

// created keeps the page's callback window in tabWindow(CropsPage). opened draws the swatches
// after the fields are filled.
constexpr foundation::dialog::DialogHandlers kCropsPage{
    .resourceId = CropsTabResource,
    .created = [] { tabWindow(CropsPage) = xt::calls::GetCallbackWindow(); },
    .initItems = setUpCrops,
    .opened = [] {
        fillCrops();
        drawGuideSwatches();
    },
    .itemHit = onItemHit,
    .quietEvents = kQuietEvents,
};

} // namespace

// The page's fill and read pair that dispatchTabEvent receives together with the page's handlers.
PageTransfer cropsTransfer()
{
    return {&fillCrops, &readCrops};
}

} // namespace trimora::ui

namespace trimora {

// Sends every event of the Crops page to dispatchTabEvent.
int32_t CropsTabCallback(void* record)
{
    return ui::dispatchTabEvent(ui::kCropsPage, ui::cropsTransfer(), record);
}

} // namespace trimora
