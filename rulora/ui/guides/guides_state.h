// What the "VORNE Guides" window and its three tabs share while it is open.
#pragma once

#include <cstdint>

#include "rulora/ui/page_range_fields.h"
#include "xtapi/dialogs.h"
#include "xtapi/types.h"

namespace rulora::ui {

enum GuidesWindowItem : int32_t {
    GuidesApplyButton = 3,
    GuidesHelpItem = 4,
    GuidesTabControl = 5,
    GuideRangePopup = 8,
    GuideFirstPage = 9,
    GuideLastPage = 10,
    GuideRangeTilde = 11,
    GridsButton = 14,
};

enum GuidesTabItem : int32_t {
    GuideColourList = 2,
    HorizontalBox = 3,
    HorizontalPosition = 4,
    HorizontalCount = 5,
    VerticalBox = 6,
    VerticalPosition = 7,
    VerticalCount = 8,
    OffsetFromPopup = 10,
    PageRadio = 11,
    SpreadRadio = 12,
    LockedBox = 13,
    AddCropsBox = 14,
    AddRulesBox = 15,
};

enum OptionsTabItem : int32_t {
    BleedBox = 3,
    LeftEdgeBox = 4,
    TopEdgeBox = 5,
    RightEdgeBox = 6,
    BottomEdgeBox = 7,
    BaselineGuidesBox = 8,
    SetTabsBox = 9,
    BetweenGuidesRadio = 10,
    OffsetFromGuidesRadio = 11,
    TabOffsetField = 12,
    GutterField = 13,
    BleedField = 14,
    GuttersBox = 17,
    AcrossBox = 22,
    DownBox = 23,
    AcrossLabel = 24,
    AcrossField = 25,
    DownField = 26,
    DownLabel = 27,
    PartsLabel = 28,
    GutterColourList = 29,
    BleedColourList = 30,
};

enum FunctionTabItem : int32_t {
    FunctionGuidesPopup = 2,
    CopyRadio = 3,
    ShiftRadio = 4,
    FlipRadio = 5,
    DeleteRadio = 6,
    AutoMirrorBox = 7,
    ToPageField = 8,
    ShiftXField = 9,
    ShiftYField = 10,
};

struct GuidesWindowState {
    xt::WindowRef dialog = 0;
    xt::WindowRef guidesTab = 0;
    xt::WindowRef optionsTab = 0;
    xt::WindowRef functionTab = 0;
    bool cancelled = false;
    /// Apply made what the window shows now; cleared by any change on a tab.
    bool applied = false;
    /// What the command read from the document before the window opened: the box selected (0: none) and
    /// whether it is a text box with text selected, the page shown (the page Copy copies from, renewed by
    /// each Apply), whether master pages are shown and a master spread of two pages, the pages there are.
    int32_t box = 0;
    bool textSelected = false;
    int16_t windowPage = 1;
    bool masterSpread = false;
    bool twoPageMaster = false;
    int16_t pageCount = 1;
    xt::WindowRect place{};
    bool placeSaved = false;

    ShownPages shown() const { return {masterSpread, twoPageMaster, pageCount}; }
};

GuidesWindowState& guidesWindow();

void FillGuidesTab();
void ReadGuidesTab();
void FillOptionsTab();
void ReadOptionsTab();
void FillFunctionTab();
void ReadFunctionTab();
void ReadGuideRange();
void UpdateRangeItems();

} // namespace rulora::ui
