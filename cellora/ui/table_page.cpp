// The Table page (20001): rules, stripes, indents, fitting, the delimiter and the kind of table.
#include <algorithm>
#include <array>

#include "cellora/resources/dialog_resources.h"
#include "cellora/settings/column_figures.h"
#include "cellora/settings/table_settings.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/colour_popups.h"
#include "cellora/ui/pages.h"
#include "foundation/binding/calls/lists.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;
using namespace foundation::dialog;

// Item numbers of the page resource. The gaps (10, 12, 15, 19, 26, 29 and others) are items with
// no name here; some of them are enabled by number in enableTablePageItems.
enum TableItem : int32_t {
    AdjustTabsBox = 3,
    TopRowCenterBox = 4,
    InsertTabsBox = 5,
    AdjustTextBox = 6,
    SizeTypeRadio = 7,
    ScaleTypeRadio = 8,
    AdjustIndentsBox = 9,
    LeftIndentField = 11,
    RightIndentField = 13,
    AddRulesBox = 14,
    RuleColourPopup = 16,
    RuleShadePopup = 17,
    HorizontalBox = 18,
    HorizontalWidthField = 20,
    VerticalBox = 21,
    VerticalWidthField = 23,
    DoubleRuleBox = 24,
    StripesBox = 25,
    Stripe1ColourPopup = 27,
    Stripe1ShadePopup = 28,
    Stripe2ColourPopup = 30,
    Stripe2ShadePopup = 31,
    DelimiterPopup = 33,
    StripesAcrossRadio = 34,
    StripesDownRadio = 35,
    TextBoxRadio = 37,
    TableBoxRadio = 38,
    Stripe1CountField = 39,
    Stripe2CountField = 40,
    VerticalAlignLabel = 42,
    VerticalAlignPopup = 43,
};

// Pairs a checkbox with its int16 member so that FillTablePage, ReadTablePage and onItemHit treat
// all nine boxes alike. TopRowCenterBox is not among them and is handled by hand in each.
struct FlagItem {
    int32_t item;
    int16_t TableSettings::*flag;
};

constexpr std::array<FlagItem, 9> kFlags = {{
    {AddRulesBox, &TableSettings::addRules},
    {HorizontalBox, &TableSettings::horizontalRules},
    {VerticalBox, &TableSettings::verticalRules},
    {StripesBox, &TableSettings::backgroundStripes},
    {DoubleRuleBox, &TableSettings::doubleRuleFromBottom},
    {AdjustTabsBox, &TableSettings::adjustTabs},
    {AdjustTextBox, &TableSettings::adjustText},
    {InsertTabsBox, &TableSettings::insertTabsWhereNeeded},
    {AdjustIndentsBox, &TableSettings::adjustIndents},
}};

// A length field: its value is shown in `unit`, from 0 up to maximumPoints, which setUpItems turns
// into a Fixed limit by multiplying by kFixedOne.
struct LengthItem {
    int32_t item;
    xt::Fixed TableSettings::*value;
    int32_t unit;
    int32_t maximumPoints;
};

// The rule widths are measured in points up to 72. The indents use unit 0x66, up to 144.
constexpr std::array<LengthItem, 4> kLengths = {{
    {HorizontalWidthField, &TableSettings::horizontalRuleWidth, xt::UnitPoints, 72},
    {VerticalWidthField, &TableSettings::verticalRuleWidth, xt::UnitPoints, 72},
    {LeftIndentField, &TableSettings::leftIndent, 0x66, 144},
    {RightIndentField, &TableSettings::rightIndent, 0x66, 144},
}};

// Stripe counts are stored as whole int32 numbers but shown in Fixed fields, so they are
// multiplied by kFixedOne on the way in and divided on the way out.
struct CountItem {
    int32_t item;
    int32_t TableSettings::*count;
};

constexpr std::array<CountItem, 2> kCounts = {{
    {Stripe1CountField, &TableSettings::stripe1Count},
    {Stripe2CountField, &TableSettings::stripe2Count},
}};

struct ShadeItem {
    int32_t item;
    xt::Fixed TableSettings::*shade;
};

constexpr std::array<ShadeItem, 3> kShades = {{
    {RuleShadePopup, &TableSettings::ruleShade},
    {Stripe1ShadePopup, &TableSettings::stripe1Shade},
    {Stripe2ShadePopup, &TableSettings::stripe2Shade},
}};

struct ColourItem {
    int32_t item;
    int16_t TableSettings::*colour;
};

constexpr std::array<ColourItem, 3> kColours = {{
    {RuleColourPopup, &TableSettings::ruleColour},
    {Stripe1ColourPopup, &TableSettings::stripe1Colour},
    {Stripe2ColourPopup, &TableSettings::stripe2Colour},
}};

// Row i of the delimiter popup stands for kDelimiters[i], so this order must match the rows of
// DelimiterMenu.
constexpr std::array<int16_t, 4> kDelimiters = {DelimiterTab, DelimiterComma, DelimiterSemicolon, DelimiterPipe};

constexpr int32_t kShadeSteps = 10;

/// The shade menu's row for a shade: "0%" to "100%" in steps of 10.
int32_t shadeRow(xt::Fixed shade)
{
    // Rounds to the nearest tenth, in int64 so that shade times 10 cannot overflow. For example, a
    // shade of 0.35 gives 3.5 + 0.5 = 4, which is row 4, while 0.34 gives 3.9, which is row 3.
    // Shades below 0 or above 1 land on row 0 or row 10.
    const int64_t scaled = (static_cast<int64_t>(shade) * kShadeSteps + xt::kFixedOne / 2) / xt::kFixedOne;
    return static_cast<int32_t>(std::clamp<int64_t>(scaled, 0, kShadeSteps));
}

xt::Fixed shadeOfRow(int32_t row)
{
    // Truncates: row 3 gives just under 0.3 of kFixedOne, and shadeRow maps that back to 3, so a
    // round trip keeps the row.
    return static_cast<xt::Fixed>(static_cast<int64_t>(row) * xt::kFixedOne / kShadeSteps);
}

int32_t delimiterRow(int16_t delimiter)
{
    // A delimiter missing from the list shows as row 0, the tab. ReadTablePage then stores the tab
    // unless the user picks another row.
    const auto found = std::find(kDelimiters.begin(), kDelimiters.end(), delimiter);
    return found == kDelimiters.end() ? 0 : static_cast<int32_t>(found - kDelimiters.begin());
}

/// Which items a choice makes meaningful, in the order the rules apply.
void enableTablePageItems()
{
    // Works from the working record, not from the controls, so a hit has to be stored before this
    // runs. Later calls override earlier ones: with a table box, the indent fields end up disabled
    // even when adjustIndents is on.
    const TableSettings& s = tableSettings();
    setEnabled(LeftIndentField, s.adjustIndents != 0);
    setEnabled(RightIndentField, s.adjustIndents != 0);
    setEnabled(TopRowCenterBox, s.adjustTabs != 0);
    setEnabled(InsertTabsBox, s.adjustTabs != 0);
    setEnabled(SizeTypeRadio, s.adjustText != 0);
    for (const int32_t item : {15, 16, 17, 18, 20, 21, 23, 24})
        setEnabled(item, s.addRules != 0);
    for (const int32_t item : {26, 27, 28, 29, 30, 31, 34, 35, 39, 40})
        setEnabled(item, s.backgroundStripes != 0);
    const bool tableBox = s.tableType == TableTypeTableBox;
    setEnabled(VerticalAlignLabel, tableBox);
    setEnabled(VerticalAlignPopup, tableBox);
    for (const int32_t item : {AdjustIndentsBox, LeftIndentField, RightIndentField})
        setEnabled(item, !tableBox);
}

void setUpItems()
{
    // Length fields run from 0 to their maximum; count fields run from 1 to 144 whole units.
    for (const LengthItem& length : kLengths)
        setUpNumberField(length.item, length.unit, 0, length.maximumPoints * xt::kFixedOne);
    for (const CountItem& count : kCounts)
        setUpNumberField(count.item, xt::UnitWholeNumber, xt::kFixedOne, 144 * xt::kFixedOne);
    for (const ShadeItem& shade : kShades)
        SetPopupMenuResource(shade.item, nullptr, ShadeMenu);
    // The colour popups get no menu resource here; FillTablePage fills them with fillColourPopups.
    SetPopupMenuResource(DelimiterPopup, nullptr, DelimiterMenu);
    SetPopupMenuResource(VerticalAlignPopup, nullptr, VerticalAlignMenu);
}

void onItemHit(const xt::WindowCallbackRecord& record)
{
    // Each hit goes into the working record at once, so that enableTablePageItems sees it. The
    // fitting and stripe radios are stored only by ReadTablePage.
    TableSettings& s = tableSettings();
    for (const FlagItem& flag : kFlags) {
        if (flag.item == record.item)
            s.*flag.flag = isChecked(flag.item, s.*flag.flag != 0) ? 1 : 0;
    }
    if (record.item == TopRowCenterBox)
        s.topRowCenterTabs = isChecked(TopRowCenterBox, s.topRowCenterTabs != 0) ? 1 : 0;
    if (record.item == TextBoxRadio || record.item == TableBoxRadio)
        s.tableType = record.item == TableBoxRadio ? TableTypeTableBox : TableTypeTextBox;
    // The delimiter is the one item on this page that asks for a new analysis. A row outside 0..3
    // is clamped into kDelimiters.
    if (record.item == DelimiterPopup) {
        s.delimiter = kDelimiters[static_cast<size_t>(std::clamp(chosenRow(DelimiterPopup, 0), 0, 3))];
        requestAnalysis();
    }
    enableTablePageItems();
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::TabEvent22,
    xt::ClosingEvent};

constexpr foundation::dialog::DialogHandlers kTablePage{
    .resourceId = TablePageResource,
    .created = [] { pageWindows().table = GetCallbackWindow(); },
    .initItems = setUpItems,
    .opened = FillTablePage,
    .itemHit = [](const xt::WindowCallbackRecord& record) {
        onItemHit(record);
        return true;
    },
    .cancel = [] {},
    .closing = [] { pageWindows().table = 0; },
    .quietEvents = kQuietEvents,
};

} // namespace

void FillTablePage()
{
    // Does nothing while the Table page is not open, so the presets page can call it at any time.
    WindowScope scope(pageWindows().table);
    if (!scope.active())
        return;
    TableSettings& s = tableSettings();
    // The colour popups must hold their rows before colourRow looks up a colour's row in them.
    fillColourPopups({RuleColourPopup, Stripe1ColourPopup, Stripe2ColourPopup});
    for (const FlagItem& flag : kFlags)
        setChecked(flag.item, s.*flag.flag != 0);
    setChecked(TopRowCenterBox, s.topRowCenterTabs != 0);
    setRadioGroup(SizeTypeRadio, ScaleTypeRadio, s.textFitting == FitHorizontalScale ? ScaleTypeRadio : SizeTypeRadio);
    setRadioGroup(StripesAcrossRadio, StripesDownRadio, s.stripeDirection != 0 ? StripesDownRadio : StripesAcrossRadio);
    setRadioGroup(TextBoxRadio, TableBoxRadio, s.tableType == TableTypeTableBox ? TableBoxRadio : TextBoxRadio);
    for (const LengthItem& length : kLengths)
        showNumber(length.item, s.*length.value);
    for (const CountItem& count : kCounts) {
        // A count below 1 is raised to 1 in the working record itself, not only on screen, which
        // matches the field's minimum.
        s.*count.count = std::max(s.*count.count, 1);
        showNumber(count.item, s.*count.count * xt::kFixedOne);
    }
    for (const ShadeItem& shade : kShades)
        chooseRow(shade.item, shadeRow(s.*shade.shade));
    for (const ColourItem& colour : kColours)
        chooseRow(colour.item, colourRow(colour.item, s.*colour.colour));
    chooseRow(DelimiterPopup, delimiterRow(s.delimiter));
    // A vertical alignment outside 0..2 shows as the nearer end.
    chooseRow(VerticalAlignPopup, std::clamp<int32_t>(s.verticalAlign, 0, 2));
    enableTablePageItems();
}

void ReadTablePage()
{
    // Like FillTablePage, this reads nothing unless the page is open.
    WindowScope scope(pageWindows().table);
    if (!scope.active())
        return;
    TableSettings& s = tableSettings();
    for (const FlagItem& flag : kFlags)
        s.*flag.flag = isChecked(flag.item, s.*flag.flag != 0) ? 1 : 0;
    s.topRowCenterTabs = isChecked(TopRowCenterBox, s.topRowCenterTabs != 0) ? 1 : 0;
    // A stored fitting the radios do not know stays until the user picks one.
    const int32_t fitting = radioOn(SizeTypeRadio, 0);
    // Suppose the stored fitting is neither FitPointSize nor FitHorizontalScale and the Size radio
    // is on: false != false, so nothing is written. Once the user picks Scale, true != false, and
    // FitHorizontalScale is stored. A radio answer that is neither item also leaves the record as
    // it is.
    if ((fitting == SizeTypeRadio || fitting == ScaleTypeRadio) && (fitting == ScaleTypeRadio) != (s.textFitting == FitHorizontalScale))
        s.textFitting = fitting == ScaleTypeRadio ? FitHorizontalScale : FitPointSize;
    // Any nonzero stripe direction shows as Down and reads back as 1.
    s.stripeDirection = secondRadioOn(StripesAcrossRadio, StripesDownRadio, s.stripeDirection != 0) ? 1 : 0;
    s.tableType = secondRadioOn(TextBoxRadio, TableBoxRadio, s.tableType == TableTypeTableBox) ? TableTypeTableBox : TableTypeTextBox;
    for (const LengthItem& length : kLengths)
        s.*length.value = readNumber(length.item, s.*length.value);
    for (const CountItem& count : kCounts)
        s.*count.count = std::max(readNumber(count.item, s.*count.count * xt::kFixedOne) / xt::kFixedOne, 1);
    for (const ShadeItem& shade : kShades)
        s.*shade.shade = shadeOfRow(chosenRow(shade.item, shadeRow(s.*shade.shade)));
    for (const ColourItem& colour : kColours)
        s.*colour.colour = colourOfRow(colour.item, s.*colour.colour);
    // An unknown stored delimiter falls back to row 0 and so becomes the tab.
    s.delimiter = kDelimiters[static_cast<size_t>(std::clamp(chosenRow(DelimiterPopup, delimiterRow(s.delimiter)), 0, 3))];
    s.verticalAlign = static_cast<int16_t>(std::clamp(chosenRow(VerticalAlignPopup, s.verticalAlign), 0, 2));
}

} // namespace cellora::ui

namespace cellora {

int32_t TablePageCallback(void* block)
{
    // Every event of the Table page goes through the skeleton's dispatch with the handlers above.
    return foundation::dialog::dispatchDialogEvent(ui::kTablePage, block);
}

} // namespace cellora
