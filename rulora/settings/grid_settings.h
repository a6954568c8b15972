// GridSettings, the grid half's one record: rows and columns of guides, the baseline grid, page margins
// and the pages to work on. Kept in ".prf" files as it lies in memory (112 bytes, little-endian).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "xtapi/types.h"

namespace rulora {

using xt::Fixed;

enum AutoFitMode : int16_t {
    FitMarginToMargin = 0,
    FitEdgeToEdge = 1,
    FitSeparatorRow = 2,  // the popup's row of asterisks: no mode
    FitManual = 3,
};

enum RangeMode : int16_t {
    RangeCurrentPage = 0,
    RangePages = 1,
    RangeDocument = 2,
};

struct GridSettings {
    int16_t AutoFit;         // 0x00: AutoFitMode
    uint8_t HorizontalOn;    // 0x02: build the rows (horizontal guides)
    uint8_t reserved03;
    Fixed HStart;            // 0x04
    Fixed HSpacing;          // 0x08: height of a row
    Fixed HGutter;           // 0x0C
    int32_t HRepeat;         // 0x10: number of rows
    int16_t HColour;         // 0x14: grid colour index
    uint8_t HMovable;        // 0x16: 0 = the rows' guides are locked
    uint8_t HMeasurement;    // 0x17
    uint8_t VerticalOn;      // 0x18
    uint8_t reserved19[3];
    Fixed VStart;            // 0x1C
    Fixed VSpacing;          // 0x20: width of a column
    Fixed VGutter;           // 0x24
    int32_t VRepeat;         // 0x28: number of columns
    int16_t VColour;         // 0x2C
    uint8_t VMovable;        // 0x2E
    uint8_t VMeasurement;    // 0x2F
    uint8_t LockToBaseline;  // 0x30
    uint8_t reserved31;
    int16_t GridPreset;      // 0x32: row of the "Grid presets:" popup, 0 "Custom"
    uint8_t BaselineGridOn;  // 0x34
    uint8_t reserved35[3];
    Fixed FirstLineSize;     // 0x38
    Fixed Leading;           // 0x3C: the baseline increment
    uint8_t LineCounts;      // 0x40
    uint8_t reserved41[3];
    Fixed MarginTop;         // 0x44
    Fixed MarginInside;      // 0x48
    Fixed MarginOutside;     // 0x4C
    Fixed MarginBottom;      // 0x50
    uint8_t ApplyMargins;    // 0x54
    uint8_t KeepHSpacing;    // 0x55
    uint8_t KeepHGutter;     // 0x56
    uint8_t KeepHRepeat;     // 0x57
    uint8_t KeepVSpacing;    // 0x58
    uint8_t KeepVGutter;     // 0x59
    uint8_t KeepVRepeat;     // 0x5A
    uint8_t reserved5B[9];
    int16_t RangeMode;       // 0x64
    uint8_t reserved66[2];
    int32_t FromPage;        // 0x68: first page of the run, from 1
    int32_t ToPage;          // 0x6C
};

static_assert(sizeof(GridSettings) == 112);
static_assert(offsetof(GridSettings, HorizontalOn) == 0x02);
static_assert(offsetof(GridSettings, HStart) == 0x04);
static_assert(offsetof(GridSettings, HSpacing) == 0x08);
static_assert(offsetof(GridSettings, HGutter) == 0x0C);
static_assert(offsetof(GridSettings, HRepeat) == 0x10);
static_assert(offsetof(GridSettings, HColour) == 0x14);
static_assert(offsetof(GridSettings, HMovable) == 0x16);
static_assert(offsetof(GridSettings, HMeasurement) == 0x17);
static_assert(offsetof(GridSettings, VerticalOn) == 0x18);
static_assert(offsetof(GridSettings, VStart) == 0x1C);
static_assert(offsetof(GridSettings, VSpacing) == 0x20);
static_assert(offsetof(GridSettings, VGutter) == 0x24);
static_assert(offsetof(GridSettings, VRepeat) == 0x28);
static_assert(offsetof(GridSettings, VColour) == 0x2C);
static_assert(offsetof(GridSettings, VMovable) == 0x2E);
static_assert(offsetof(GridSettings, VMeasurement) == 0x2F);
static_assert(offsetof(GridSettings, LockToBaseline) == 0x30);
static_assert(offsetof(GridSettings, GridPreset) == 0x32);
static_assert(offsetof(GridSettings, BaselineGridOn) == 0x34);
static_assert(offsetof(GridSettings, FirstLineSize) == 0x38);
static_assert(offsetof(GridSettings, Leading) == 0x3C);
static_assert(offsetof(GridSettings, LineCounts) == 0x40);
static_assert(offsetof(GridSettings, MarginTop) == 0x44);
static_assert(offsetof(GridSettings, MarginInside) == 0x48);
static_assert(offsetof(GridSettings, MarginOutside) == 0x4C);
static_assert(offsetof(GridSettings, MarginBottom) == 0x50);
static_assert(offsetof(GridSettings, ApplyMargins) == 0x54);
static_assert(offsetof(GridSettings, KeepHSpacing) == 0x55);
static_assert(offsetof(GridSettings, KeepVRepeat) == 0x5A);
static_assert(offsetof(GridSettings, RangeMode) == 0x64);
static_assert(offsetof(GridSettings, FromPage) == 0x68);
static_assert(offsetof(GridSettings, ToPage) == 0x6C);

/// The limits of the Grids window's fields, which a record read from a file is held within.
inline constexpr Fixed kPoint = 0x10000;
inline constexpr Fixed kMostLength = 1000 * kPoint;
inline constexpr int32_t kFewestRepeats = 2;
inline constexpr int32_t kMostRepeats = 16383;
inline constexpr Fixed kMostTextSize = 720 * kPoint;
inline constexpr Fixed kLeastLeading = 2 * kPoint;
inline constexpr int16_t kGridColourCount = 13;

/// The working copy of the record.
GridSettings& gridSettings();

/// The factory values of every field but FromPage, ToPage and the reserved bytes.
void SetGridDefaults(GridSettings& settings);

/// Looks over a record read from a file: false for one whose modes, colours or switches are no values
/// the window can show (a damaged file); lengths and counts beyond the fields' limits are held at them.
bool settleGridSettings(GridSettings& settings);

/// A record from a file's bytes: exactly one record, settled; nullopt for any other.
std::optional<GridSettings> gridSettingsFromBytes(const void* bytes, size_t size);

} // namespace rulora
