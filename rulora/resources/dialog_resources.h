// Rulora's windows, popup menus and bitmaps.
#pragma once

#include <cstdint>

#include "foundation/resources/resource_builders.h"
#include "xtapi/dialogs.h"

namespace rulora {

// These are the numbers under which resources.cpp registers each window template. The Guides
// windows take 20000 to 20912 and the Grids windows 21000 to 21912, with tab pages from 20105 and
// 21101 and both help windows ending in 912. WindowOffset numbers the same thirteen windows in
// another order, so one numbering cannot be used for the other.
enum DialogResourceId : int32_t {
    GuidesDialogResource = 20000,
    PrintGuidesResource = 20004,
    EditGuidesResource = 20005,
    GuidesTabResource = 20105,
    OptionsTabResource = 20106,
    FunctionTabResource = 20107,
    GuidesHelpResource = 20912,
    GridsDialogResource = 21000,
    GridsTabResource = 21101,
    BaselinesTabResource = 21102,
    MarginsTabResource = 21103,
    PresetsTabResource = 21104,
    GridsHelpResource = 21912,
};

// Popup menu numbers, each registered in resources.cpp together with the matching k...Entries row
// string below.
enum MenuResourceId : int32_t {
    AutoFitMenu = 20001,
    ColourNamesMenu = 22222,
    GridPresetsMenu = 22223,
    RangeMenu = 22224,
    FunctionGuidesMenu = 22225,
    OffsetFromMenu = 22226,
};

// Bitmap numbers. The window templates name only GridsLogo, GridsPicture, GuidesPicture,
// EditGuidesPicture, BetweenTabs, OffsetTabs and NotKept, while the resource table lists all ten.
enum BitmapId : int32_t {
    BannerBitmap = 102,
    GridsLogoBitmap = 20008,
    EditGuidesPictureBitmap = 20010,
    OffsetTabsBitmap = 20011,
    BetweenTabsBitmap = 20012,
    GuidesPictureBitmap = 23010,
    KeptBitmap = 22001,
    NotKeptBitmap = 22002,
    ManualKeepBitmap = 22003,
    GridsPictureBitmap = 22010,
};

// Each count equals the number of items in the matching array in dialog_resources.cpp. The
// declaration and the definition must agree, or the definition names a different type.
extern const xt::DialogResource<14> kGridsDialogTemplate;
extern const xt::DialogResource<37> kGridsTabTemplate;
extern const xt::DialogResource<6> kBaselinesTabTemplate;
extern const xt::DialogResource<9> kMarginsTabTemplate;
extern const xt::DialogResource<10> kPresetsTabTemplate;
extern const xt::DialogResource<9> kGridsHelpTemplate;
extern const xt::DialogResource<13> kGuidesDialogTemplate;
extern const xt::DialogResource<19> kGuidesTabTemplate;
extern const xt::DialogResource<28> kOptionsTabTemplate;
extern const xt::DialogResource<13> kFunctionTabTemplate;
extern const xt::DialogResource<9> kPrintGuidesTemplate;
extern const xt::DialogResource<12> kEditGuidesTemplate;
extern const xt::DialogResource<9> kGuidesHelpTemplate;

// Rows are split at each \0, and the last row ends at the literal's own terminator. A row's place
// is its AutoFitMode value: 0 Margin to Margin, 1 Edge to Edge, 2 the asterisk row
// FitSeparatorRow, and 3 Manual.
inline constexpr char kAutoFitEntries[] = "Margin to Margin\0Edge to Edge\0********************\0Manual";
// Its 23 rows follow the order of the guide colour names 20024 to 20046 in the string table, so
// row n names guide colour entry n.
inline constexpr char kColourNameEntries[] =
    "Default\0Purple\0Orange\0Cyan\0Yellow\0Magenta\0Black\0White\0Electro Blue\0Navy Blue\0Royal Blue\0"
    "Light Blue\0Turquiose\0Electro Green\0Lime Green\0Olive Green\0Peach\0Red\0Coral\0Pink\0Chocolate\0Gold\0Copper";
// "\0006" is the escape \000 followed by the digit 6, since "\06" alone would read as a single
// octal escape; "\00010" likewise gives \000 and then "10". Row 0, "Custom", is GridPreset 0.
inline constexpr char kGridPresetEntries[] =
    "Custom\0006 Block\0008 Block\0009 Block\00010 Block\00012 Block\00016 Block\00020 Block\00024 Block\00032 Block\00040 Block";
// Rows 0 to 2 are the RangeMode values RangeCurrentPage, RangePages and RangeDocument.
inline constexpr char kRangeEntries[] = "Current page\0Pages:\0Document";
// Nine rows: the horizontal, vertical and both choices, first for a page, then for a spread, then
// for all guides.
inline constexpr char kFunctionGuidesEntries[] = "Horizontal page\0Vertical page\0Both page\0Horizontal spread\0"
                                                 "Vertical spread\0Both spread\0All Horizontal\0All Vertical\0All Guides";
inline constexpr char kOffsetFromEntries[] = "Page\0Margins\0Ruler";

/// The help window's four texts, which are longer than a window template's item text holds.
inline constexpr const char* kGridsHelpTexts[] = {
    "The grid can be set to use the page margins (Margin to Margin), the page trim (Edge to Edge) or by a Manual "
    "Start position to enclose the grid. Margins can be set in the Margins tab.",
    "With Measurement selected for either Horizontal or Vertical grid, a textbox is added to the page showing the "
    "measurement of each grid block. This measurement is from the top/left edge of the page.",
    "With this selected the Horizontal grid spacing and gutter settings are adjusted so that the grid will align "
    "with the baseline grid. Baseline grid must be enabled in the Baselines tab.",
    "This a list of commonly used grids. These grids are fitted to the current document's page size. The bottom of "
    "this menu contains the current grid presets.",
};

/// The guides help's four texts.
inline constexpr const char* kGuidesHelpTexts[] = {
    "Crop marks will be added at the ends of each of the guides. These are created grouped with a white line "
    "touching the page so they will print.",
    "When guides are set on a page, rules wil be placed on each guide from edge to edge of the page. When guides "
    "are set to a box, rules will go from edge to edge of the box, which is good for tables.",
    "When a box is preselected, by checking \"Horizontal\" or \"Vertical\" and entering a number in the accross and "
    "down fields, the box will be divided into that number of sections by guides.",
    "When a text box is preselected, this option will appear. To use it you must make sure \"Horizontal\" is "
    "checked. Enter a number in the \"across\" field to evenly set TABs for that many columns. Center or Left tabs "
    "can be set. The offset can also be set.",
};

} // namespace rulora
