// CropSet, Trimora's one settings record: which marks, guides, folds, registration marks and slug lines
// are placed, where and how. The same 1,560 bytes are the defaults, the working copy, every preset and
// the copy a page or box keeps, stored byte for byte (little-endian), so every offset is a file format.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/text/text_helpers.h"
#include "xtapi/types.h"

namespace trimora {

// Records are kept as the raw bytes of this struct, so a build for a big-endian target stops here
// instead of storing its Fixed and integer fields in another byte order.
static_assert(std::endian::native == std::endian::little, "CropSet is stored as it lies in memory, little-endian");

using xt::Fixed;

// Stored presets are checked against this size, and a record of any other size is removed from the
// file when read, so changing a field's size drops every saved preset.
inline constexpr size_t kCropSetSize = 1560;
// Each text size includes the closing zero: a preset name holds at most 31 bytes of text and a
// colour name 63.
inline constexpr size_t kPresetNameSize = 32;
inline constexpr size_t kColourNameSize = 64;
inline constexpr size_t kNotesSize = 256;
inline constexpr size_t kFileNameSize = 256;
// Six Fixed slots per direction take 24 bytes, which is why customVerticalFolds starts at 140, 24
// bytes after customHorizontalFolds at 116.
inline constexpr int kFoldSlots = 6;

/// scaleUnit: the unit of scaled sizes.
enum ScaleUnit : uint8_t { ScaleInches = 0, ScaleCentimetres = 1, ScaleFeet = 2, ScaleMetres = 3 };

#pragma pack(push, 1)
// Packed to one byte, so the compiler adds no padding; the reserved fields hold every offset to
// the stored layout instead, and fields such as colorbarFolder at 442 can sit at unaligned
// offsets.
struct CropSet {
    char name[kPresetNameSize];          // 0
    uint8_t bleedCropMarks;              // 32
    uint8_t bleedGuides;                 // 33
    uint8_t bleedArrows;                 // 34
    uint8_t reserved35;                  // 35
    Fixed bleedWidth;                    // 36: below 64 pt the amount added on each side, else the width
    Fixed bleedHeight;                   // 40
    uint8_t trimCropMarks;               // 44
    uint8_t trimGuides;                  // 45
    uint8_t trimArrows;                  // 46
    uint8_t reserved47;                  // 47
    Fixed trimWidth;                     // 48
    Fixed trimHeight;                    // 52
    uint8_t safetyCropMarks;             // 56
    uint8_t safetyGuides;                // 57
    uint8_t safetyArrows;                // 58
    uint8_t reserved59;                  // 59
    Fixed safetyWidth;                   // 60: below 72 pt an inset from each trim edge, else the width
    Fixed safetyHeight;                  // 64
    uint8_t lockGuides;                  // 68
    uint8_t noCrops;                     // 69
    uint8_t addToCurrent;                // 70
    uint8_t reserved71;                  // 71
    uint8_t verticalCenter;              // 72
    uint8_t horizontalCenter;            // 73
    uint8_t resetRulerOrigin;            // 74
    uint8_t reserved75;                  // 75
    Fixed verticalPosition;              // 76
    Fixed horizontalPosition;            // 80
    Fixed markSpacing;                   // 84
    Fixed markThickness;                 // 88
    Fixed markLength;                    // 92
    uint8_t reserved96[4];               // 96
    uint8_t foldMode;                    // 100: 0 even, 1 custom
    uint8_t evenVerticalFolds;           // 101
    uint8_t verticalFoldCount;           // 102
    uint8_t reserved103;                 // 103
    Fixed verticalGutter;                // 104
    uint8_t evenHorizontalFolds;         // 108
    uint8_t horizontalFoldCount;         // 109
    uint8_t foldArrows;                  // 110
    uint8_t relativeFolds;               // 111
    Fixed horizontalGutter;              // 112
    // Only used when foldMode is 1; with even folds these slots keep whatever they hold.
    Fixed customHorizontalFolds[kFoldSlots]; // 116
    Fixed customVerticalFolds[kFoldSlots];   // 140
    Fixed customHorizontalGutter;        // 164
    Fixed customVerticalGutter;          // 168
    uint8_t registrationMarks;           // 172
    uint8_t regCorners;                  // 173
    uint8_t regCenters;                  // 174
    uint8_t regNegative;                 // 175
    uint8_t regStyle;                    // 176
    uint8_t slugDateTime;                // 177
    uint8_t slugDocumentName;            // 178
    uint8_t slugNotes;                   // 179
    uint8_t slugColorbar;                // 180
    uint8_t slugLogo;                    // 181
    uint8_t reserved182[2];              // 182
    char notes[kNotesSize];              // 184
    // An int16 at 440 followed by an int32 at 442: under one-byte packing the int32 is not 4-byte
    // aligned, so it should be read through the field and not through a pointer to int32.
    int16_t colorbarVolume;              // 440
    int32_t colorbarFolder;              // 442
    char colorbarFile[kFileNameSize];    // 446
    uint8_t reserved702[2];              // 702
    int16_t logoVolume;                  // 704
    int32_t logoFolder;                  // 706
    char logoFile[kFileNameSize];        // 710
    uint8_t reserved966[2];              // 966
    char bleedColor[kColourNameSize];    // 968
    char bleedLabel[kColourNameSize];    // 1032
    char trimColor[kColourNameSize];     // 1096
    char trimLabel[kColourNameSize];     // 1160
    char safetyColor[kColourNameSize];   // 1224
    char safetyLabel[kColourNameSize];   // 1288
    uint8_t scaleOn;                     // 1352
    // Kept as a plain byte rather than as ScaleUnit, so any byte read from a file is accepted,
    // including values above 3 that the enum does not name.
    uint8_t scaleUnit;                   // 1353: ScaleUnit
    uint8_t fontOn;                      // 1354
    uint8_t reserved1355;                // 1355
    Fixed scalePageLength;               // 1356
    Fixed scaleRealLength;               // 1360
    char labelFont[kColourNameSize];     // 1364
    char foldColor[kColourNameSize];     // 1428
    uint8_t cmykLegend;                  // 1492
    uint8_t scaleLegend;                 // 1493
    uint8_t reserved1494[2];             // 1494
    char slugColor[kColourNameSize];     // 1496
};
#pragma pack(pop)

// Together with the offset checks that follow, any field added, removed or resized fails to
// compile instead of silently changing the stored format.
static_assert(sizeof(CropSet) == kCropSetSize);
static_assert(offsetof(CropSet, bleedCropMarks) == 32);
static_assert(offsetof(CropSet, bleedWidth) == 36);
static_assert(offsetof(CropSet, trimCropMarks) == 44);
static_assert(offsetof(CropSet, trimWidth) == 48);
static_assert(offsetof(CropSet, safetyCropMarks) == 56);
static_assert(offsetof(CropSet, safetyWidth) == 60);
static_assert(offsetof(CropSet, lockGuides) == 68);
static_assert(offsetof(CropSet, verticalCenter) == 72);
static_assert(offsetof(CropSet, verticalPosition) == 76);
static_assert(offsetof(CropSet, markSpacing) == 84);
static_assert(offsetof(CropSet, markLength) == 92);
static_assert(offsetof(CropSet, foldMode) == 100);
static_assert(offsetof(CropSet, verticalGutter) == 104);
static_assert(offsetof(CropSet, evenHorizontalFolds) == 108);
static_assert(offsetof(CropSet, horizontalGutter) == 112);
static_assert(offsetof(CropSet, customHorizontalFolds) == 116);
static_assert(offsetof(CropSet, customVerticalFolds) == 140);
static_assert(offsetof(CropSet, customHorizontalGutter) == 164);
static_assert(offsetof(CropSet, registrationMarks) == 172);
static_assert(offsetof(CropSet, slugLogo) == 181);
static_assert(offsetof(CropSet, notes) == 184);
static_assert(offsetof(CropSet, colorbarVolume) == 440);
static_assert(offsetof(CropSet, colorbarFolder) == 442);
static_assert(offsetof(CropSet, colorbarFile) == 446);
static_assert(offsetof(CropSet, logoVolume) == 704);
static_assert(offsetof(CropSet, logoFile) == 710);
static_assert(offsetof(CropSet, bleedColor) == 968);
static_assert(offsetof(CropSet, trimColor) == 1096);
static_assert(offsetof(CropSet, safetyLabel) == 1288);
static_assert(offsetof(CropSet, scaleOn) == 1352);
static_assert(offsetof(CropSet, scalePageLength) == 1356);
static_assert(offsetof(CropSet, scaleRealLength) == 1360);
static_assert(offsetof(CropSet, labelFont) == 1364);
static_assert(offsetof(CropSet, foldColor) == 1428);
static_assert(offsetof(CropSet, cmykLegend) == 1492);
static_assert(offsetof(CropSet, slugColor) == 1496);

// Twelve characters and a zero, well inside the 64-byte colour fields it is copied into.
inline constexpr char kRegistrationColour[] = "Registration";
inline constexpr char kDefaultLabelFont[] = "Helvetica";

/// Clears all 1,560 bytes, then writes the built-in defaults.
void SetDefaultCropSet(CropSet& cropSet);

/// Copies `text` into a fixed text field, cut to leave room for its zero, and never inside a character.
template <size_t N>
void setText(char (&field)[N], std::string_view text)
{
    // The length is at most N - 1, so the last byte is always left for a zero, and it is cut back
    // to a character boundary so that a multi-byte character is never split.
    const size_t length = foundation::characterBoundary(text, N - 1);
    for (size_t i = 0; i < N; ++i)
        field[i] = i < length ? text[i] : '\0';
}

/// A text field as a string: up to its first zero, and never past its end.
template <size_t N>
std::string_view textOf(const char (&field)[N])
{
    // Stops at N when the field has no zero, so an unterminated field yields all N bytes and
    // nothing past it.
    size_t length = 0;
    while (length < N && field[length] != '\0')
        ++length;
    // The view points into the field itself and is only valid while the record it came from is
    // alive and unchanged.
    return {field, length};
}

/// Ends every text field with a zero, so that a record read from outside is never read past a field.
void terminateTexts(CropSet& cropSet);

} // namespace trimora
