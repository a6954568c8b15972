// The built-in CropSet and the zero every text field ends with.
#include "trimora/settings/crop_set.h"

#include <cstring>

namespace trimora {
namespace {

// Turns whole points into a Fixed by multiplying by kFixedOne, so points(9) is 9 * kFixedOne and
// points(72) is 72 * kFixedOne.
constexpr Fixed points(int value)
{
    return value * xt::kFixedOne;
}

} // namespace

void SetDefaultCropSet(CropSet& c)
{
    // Every field not set below stays zero, including every flag, every reserved byte and every
    // text field left empty, so the defaults are the same bytes each time they are stored.
    std::memset(&c, 0, sizeof c);
    c.bleedWidth = points(9);
    c.bleedHeight = points(9);
    c.trimCropMarks = 1;
    c.trimGuides = 1;
    c.trimWidth = points(612);
    c.trimHeight = points(792);
    c.safetyGuides = 1;
    c.safetyWidth = points(504);
    c.safetyHeight = points(720);
    c.horizontalCenter = 1;
    c.verticalPosition = points(72);
    c.horizontalPosition = points(72);
    c.markSpacing = points(9);
    // A raw Fixed value written as it stands, not a whole number of points.
    c.markThickness = 0x4000;
    c.markLength = points(27);
    c.verticalFoldCount = 1;
    c.verticalGutter = points(36);
    c.horizontalFoldCount = 1;
    c.horizontalGutter = points(36);
    c.customHorizontalGutter = points(36);
    c.customVerticalGutter = points(36);
    c.regCorners = 1;
    // setText also zeroes the rest of the field, so "Registration" leaves 52 zero bytes behind its
    // 12 characters.
    setText(c.bleedColor, kRegistrationColour);
    setText(c.trimColor, kRegistrationColour);
    setText(c.safetyColor, kRegistrationColour);
    c.scaleUnit = ScaleFeet;
    c.scalePageLength = points(72);
    c.scaleRealLength = xt::kFixedOne;
    setText(c.labelFont, kDefaultLabelFont);
    setText(c.foldColor, kRegistrationColour);
    c.cmykLegend = 1;
    setText(c.slugColor, kRegistrationColour);
}

void terminateTexts(CropSet& c)
{
    // Writes a zero into the last byte of each of the 13 text fields, so a field holding N bytes
    // of text keeps only its first N - 1.
    for (char* end : {&c.name[kPresetNameSize - 1], &c.notes[kNotesSize - 1], &c.colorbarFile[kFileNameSize - 1],
             &c.logoFile[kFileNameSize - 1], &c.bleedColor[kColourNameSize - 1], &c.bleedLabel[kColourNameSize - 1],
             &c.trimColor[kColourNameSize - 1], &c.trimLabel[kColourNameSize - 1],
             &c.safetyColor[kColourNameSize - 1], &c.safetyLabel[kColourNameSize - 1],
             &c.labelFont[kColourNameSize - 1], &c.foldColor[kColourNameSize - 1], &c.slugColor[kColourNameSize - 1]})
        *end = '\0';
}

} // namespace trimora
