// Trimora's window templates and its popup menu.
#pragma once

#include "xtapi/dialogs.h"

namespace trimora {

/// The scale unit popup's entries: "Inches", "Centimeters", "Feet", "Meters".
inline constexpr int32_t ScaleUnitMenu = 20100;
inline constexpr char kScaleUnitEntries[] = "Inches\0Centimeters\0Feet\0Meters";

extern const xt::DialogResource<6> kMainDialogTemplate;
extern const xt::DialogResource<44> kCropsTemplate;
extern const xt::DialogResource<17> kPositionsTemplate;
extern const xt::DialogResource<45> kFoldsTemplate;
extern const xt::DialogResource<22> kRegMarksTemplate;
extern const xt::DialogResource<8> kPresetsTemplate;

} // namespace trimora
