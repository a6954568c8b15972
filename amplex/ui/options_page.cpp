// The Options page: one check box per scale switch, the keep-proportional column and the font rounding.
#include "amplex/ui/options_page.h"
#include "amplex/ui/page_events.h"

#include <cstddef>
#include <cstdint>

#include "amplex/settings/settings.h"
#include "amplex/startup/handlers.h"
#include "amplex/ui/dialog_items.h"
#include "amplex/ui/dialog_state.h"
#include "amplex/ui/scale_page.h"
#include "foundation/binding/calls/dialogs.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace amplex::ui {
namespace {

// Ties each Options check box to a byte of the scale settings through a table of member pointers,
// and moves values both ways. The fill sets the boxes, enabled states and the rounding step from
// the current settings, and the read stores every box and the step back. Both work only while a
// DrawingScope on the options window is active, so item calls reach that window. Clicks on the
// rounding box, "All" and the keep column are handled first, then the whole page is read again, so
// the record follows each click.
struct SwitchBox {
    int32_t item;
    uint8_t ScaleSettings::*field;
};

/// The page's check boxes in the order the page reads them.
constexpr SwitchBox kSwitches[] = {
    {19, &ScaleSettings::RoundFonts},
    {20, &ScaleSettings::SizeWarnings},
    {4, &ScaleSettings::ScaleText},
    {5, &ScaleSettings::ScaleLeading},
    {6, &ScaleSettings::ScaleTabs},
    {7, &ScaleSettings::ScaleGutters},
    {8, &ScaleSettings::ScaleAnchoredBoxes},
    {9, &ScaleSettings::ScaleRunaround},
    {10, &ScaleSettings::ScaleLines},
    {11, &ScaleSettings::ScaleLineWeights},
    {12, &ScaleSettings::ScalePictureBoxes},
    {13, &ScaleSettings::ScaleGraphics},
    {14, &ScaleSettings::ScaleBezierShapes},
    {16, &ScaleSettings::ScaleStyleSheets},
    {17, &ScaleSettings::ScaleGuides},
    {18, &ScaleSettings::ScaleDocumentSize},
    {15, &ScaleSettings::ScaleDropShadows},
    {21, &ScaleSettings::KeepTextBoxesProportional},
    {28, &ScaleSettings::KeepAllProportional},
    {22, &ScaleSettings::KeepTextProportional},
    {23, &ScaleSettings::KeepAnchoredProportional},
    {24, &ScaleSettings::KeepLinesProportional},
    {25, &ScaleSettings::KeepPictureBoxesProportional},
    {26, &ScaleSettings::KeepGraphicsProportional},
    {27, &ScaleSettings::KeepBezierProportional},
};

/// The keep column below "All": items 21 to 27.
constexpr size_t kFirstKeepRow = 17;
constexpr int32_t kRoundFontsBox = 19;
constexpr int32_t kAllBox = 28;
constexpr int32_t kTextBoxesLabel = 3;
constexpr int32_t kRoundStepField = 29;

// By the table, items 16, 17 and 18 are the Style Sheets, Guides and Document Size boxes. Style
// sheets are offered for any scope except a selection; guides and document size are offered only
// for the whole document.
void applyScopeRule(int16_t scaleWhat)
{
    setEnabled(16, scaleWhat != ScaleWhatSelection);
    setEnabled(17, scaleWhat == ScaleWhatDocument);
    setEnabled(18, scaleWhat == ScaleWhatDocument);
}

// While a Fit To choice is set, the keep column keeps its enabled states. Otherwise the table rows
// from kFirstKeepRow to the end, All included, and the label are enabled only while Constrain is
// off.
void applyKeepRule(const ScaleSettings& settings)
{
    if (settings.FitToChoice != 0)
        return;
    const bool enabled = settings.Constrain == 0;
    for (size_t i = kFirstKeepRow; i < std::size(kSwitches); ++i)
        setEnabled(kSwitches[i].item, enabled);
    setEnabled(kTextBoxesLabel, enabled);
}

// Writes each keep row's setting and its box together, so record and page agree; the loop covers
// All itself as well.
void setAllKeep(bool on)
{
    auto& settings = currentSettings();
    for (size_t i = kFirstKeepRow; i < std::size(kSwitches); ++i) {
        settings.*kSwitches[i].field = on ? 1 : 0;
        setChecked(kSwitches[i].item, on);
    }
}

// Only the rounding-box branch leaves record.handled as it came; every other branch sets it to 0.
void itemHit(xt::WindowCallbackRecord& record)
{
    const int32_t item = record.item;
    if (item == kRoundFontsBox) {
        currentSettings().RoundFonts = isChecked(item) ? 1 : 0;
        setEnabled(kRoundStepField, currentSettings().RoundFonts != 0);
    } else if (item == kAllBox) {
        setAllKeep(isChecked(kAllBox));
        record.handled = 0;
    } else if (item >= 21 && item <= 27) {
        // Unchecking any single keep row clears All in the record and on the page; checking one
        // leaves All as it is.
        if (!isChecked(item)) {
            currentSettings().KeepAllProportional = 0;
            setChecked(kAllBox, false);
        }
        record.handled = 0;
    } else {
        record.handled = 0;
    }
    // Reads the whole page after every click, so the record matches every box, not only the one
    // clicked.
    ReadOptionsPage();
}

void initItems()
{
    for (const auto& box : kSwitches)
        xt::calls::SetControlState1562(box.item, 2);
    xt::calls::SetItemValue1690(kTextBoxesLabel, 2);
    // The rounding step is numeric in text-size units, from 0 to 2 with one decimal.
    makeNumericField(kRoundStepField, xt::UnitTextSize, 0, 2 * xt::kFixedOne, 1);
}

} // namespace

void FillOptionsPage()
{
    DrawingScope scope(pageWindows().options);
    // A zero options window or a host refusal leaves the items untouched.
    if (!scope.active())
        return;
    const auto& settings = currentSettings();
    for (const auto& box : kSwitches)
        setChecked(box.item, settings.*box.field != 0);
    applyScopeRule(settings.ScaleWhat);
    applyKeepRule(settings);
    showNumber(kRoundStepField, settings.RoundFontsStep);
    setEnabled(kRoundStepField, settings.RoundFonts != 0);
}

bool ReadOptionsPage()
{
    DrawingScope scope(pageWindows().options);
    // An inactive scope returns true, the same as a completed read.
    if (!scope.active())
        return true;
    auto& settings = currentSettings();
    for (const auto& box : kSwitches)
        settings.*box.field = checkedByte(box.item, settings.*box.field);
    // A step the field cannot read keeps the one the record holds.
    settings.RoundFontsStep = fieldNumber(kRoundStepField).value_or(settings.RoundFontsStep);
    return true;
}

} // namespace amplex::ui

namespace amplex {

int32_t OptionsPageProc(void* block)
{
    // Hands the options window slot and this file's init, fill and item handlers to the shared
    // switches page procedure.
    return ui::switchesPageProc(block, {21002, &ui::PageWindows::options, ui::initItems, ui::FillOptionsPage, ui::itemHit});
}

} // namespace amplex
