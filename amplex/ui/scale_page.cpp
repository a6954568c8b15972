// The Scale page's transfers: fill (record to controls), read-back (controls to record), enabling, size line.
#include "amplex/ui/scale_page.h"

#include <climits>
#include <string>

#include "amplex/resources/dialog_resources.h"
#include "amplex/settings/settings.h"
#include "amplex/ui/dialog_items.h"
#include "amplex/ui/fit_targets.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/text/measurement_text.h"
#include "xtapi/dialogs.h"

namespace amplex::ui {
namespace {

using xt::calls::FixedDivide;
using xt::calls::FixedMultiply;

// ScaleByPercent's value for percent; 0 means size.
constexpr int16_t kPercent = 1;

void showValues(Fixed horizontal, Fixed vertical, Fixed step)
{
    showNumber(HorizontalField, horizontal);
    showNumber(VerticalField, vertical);
    showNumber(StepField, step);
}

// Any value other than document or from-page shows the selection radio.
int32_t scaleWhatRadio(int16_t scaleWhat)
{
    if (scaleWhat == ScaleWhatDocument)
        return DocumentRadio;
    return scaleWhat == ScaleWhatFromPage ? FromPageRadio : SelectionRadio;
}

// A radio outside the three keeps the fallback.
int16_t scaleWhatOf(int32_t radio, int16_t fallback)
{
    switch (radio) {
    case SelectionRadio: return ScaleWhatSelection;
    case DocumentRadio: return ScaleWhatDocument;
    case FromPageRadio: return ScaleWhatFromPage;
    default: return fallback;
    }
}

// In percent mode the entries take the factors and show as percentages. In size mode they take the
// kept targets, or the selection's size when no target width is kept, and the step shows 0.
void fillValueFields(ScaleSettings& settings)
{
    setValueUnits(settings.ScaleByPercent == kPercent);
    if (settings.ScaleByPercent == kPercent) {
        settings.HorizontalEntry = settings.HorizontalFactor;
        settings.VerticalEntry = settings.VerticalFactor;
        settings.StepEntry = settings.StepFactor;
        showValues(settings.HorizontalEntry, settings.VerticalEntry, settings.StepEntry);
        return;
    }
    const Size reference = scaleReference();
    const bool useReference = settings.TargetWidth == 0;
    settings.HorizontalEntry = useReference ? reference.width : settings.TargetWidth;
    settings.VerticalEntry = useReference ? reference.height : settings.TargetHeight;
    showValues(settings.HorizontalEntry, settings.VerticalEntry, 0);
}

/// Reads the three value fields into the entries; a field the user left unreadable keeps its entry.
void readValueFields(ScaleSettings& settings)
{
    settings.HorizontalEntry = fieldNumber(HorizontalField).value_or(settings.HorizontalEntry);
    settings.VerticalEntry = fieldNumber(VerticalField).value_or(settings.VerticalEntry);
    settings.StepEntry = fieldNumber(StepField).value_or(settings.StepEntry);
}

// The size as a Fixed ratio of the reference; e.g. 150 pt on a 100 pt reference gives 1.5, shown
// as 150 %.
Fixed ratio(Fixed size, Fixed reference)
{
    // A line has no height (or no width); its ratio stays 100 % rather than dividing by zero.
    return reference == 0 ? xt::kFixedOne : FixedDivide(size, reference);
}

} // namespace

// Only the units change with the mode; the range stays the full 32-bit span, and the step uses the
// horizontal unit.
void setValueUnits(bool percent)
{
    makeNumericField(HorizontalField, percent ? xt::UnitPercent : xt::UnitHorizontal, INT32_MIN, INT32_MAX);
    makeNumericField(VerticalField, percent ? xt::UnitPercent : xt::UnitVertical, INT32_MIN, INT32_MAX);
    makeNumericField(StepField, percent ? xt::UnitPercent : xt::UnitHorizontal, INT32_MIN, INT32_MAX);
}

// The reference is the current selection bounds, which chooseScaleWhat replaces with the page
// bounds when not scaling the selection.
Size scaleReference()
{
    const Bounds& bounds = dialogState().selectionBounds();
    return {bounds.width(), bounds.height()};
}

// Selection entries appear only when scaling the selection and a selection exists. FitToChoice is
// 1-based and anything out of range shows row 0; e.g. choice 3 of 5 shows row 2, choice 0 shows
// row 0.
void FillFitToList()
{
    auto& settings = currentSettings();
    const bool selection = settings.ScaleWhat == ScaleWhatSelection && !dialogState().noSelection();
    dialogState().setFitToEntries(selection ? FitToEntries::Selection : FitToEntries::Paper);
    const int32_t count = selection ? kSelectionFitToCount : kPaperFitToCount;
    const int32_t choice = settings.FitToChoice;
    const int32_t row = choice >= 1 && choice <= count ? choice - 1 : 0;
    loadListMenu(FitToList, selection ? SelectionFitToMenu : PaperFitToMenu, row);
}

// While a text or picture fit is requested, the value controls are disabled. Repeat and step are
// enabled only when not fitting and scaling the selection.
void UpdateScalePageEnabling()
{
    const auto& settings = currentSettings();
    const bool fitting = settings.FitTextRequest != 0 || settings.FitPictureRequest != 0;
    for (int32_t item : {PercentRadio, ConstrainBox, HorizontalField, VerticalField, ScaleFromList, ScaleByLabel,
             ScaleFromLabel, HorizontalPicture, VerticalPicture})
        setEnabled(item, !fitting);
    const bool stepping = !fitting && settings.ScaleWhat == ScaleWhatSelection;
    for (int32_t item : {RepeatField, StepField, RepeatLabel, StepLabel})
        setEnabled(item, stepping);
}

// Sets the size line. With fit-to on and a choice, it shows that entry's line. Entries below
// kSmallestShownFactor show a warning. Otherwise it shows the scaled size, with percent entries
// multiplied by the reference; e.g. a 200 x 100 reference at 50 % and 50 % reads 100 x 50.
void BuildFitToList()
{
    const auto& settings = currentSettings();
    const DialogState& state = dialogState();
    if (state.fitToOn() && settings.FitToChoice != 0) {
        foundation::dialog::setStaticText(SizeLine, std::string(fitToLine(state.fitToEntries(), settings.FitToChoice)));
        return;
    }
    if (settings.HorizontalEntry < kSmallestShownFactor || settings.VerticalEntry < kSmallestShownFactor) {
        foundation::dialog::setStaticText(SizeLine, "IMPROPER VALUE!!!");
        return;
    }
    Fixed width = settings.HorizontalEntry;
    Fixed height = settings.VerticalEntry;
    if (settings.ScaleByPercent == kPercent) {
        const Size reference = scaleReference();
        width = FixedMultiply(reference.width, settings.HorizontalEntry);
        height = FixedMultiply(reference.height, settings.VerticalEntry);
    }
    foundation::dialog::setStaticText(SizeLine, "Scaled Size: " + foundation::MeasurementToCString(xt::UnitHorizontal, width) + " x "
            + foundation::MeasurementToCString(xt::UnitVertical, height));
}

// Fills only when the page window can be drawn. Each fill clears the fit choice and turns fit-to
// off before the enabling and size line are set from the record.
void FillScalePage()
{
    DrawingScope scope(pageWindows().scale);
    if (!scope.active())
        return;
    auto& settings = currentSettings();
    settings.FitToChoice = 0;
    FillFitToList();
    loadListMenu(ScaleFromList, ScaleFromMenu, settings.ScaleFrom);
    const DialogState& state = dialogState();
    showNumber(PageFromField, state.pageFrom());
    showNumber(PageToField, state.pageTo());
    showNumber(RepeatField, state.repeatCount());
    fillValueFields(settings);
    turnOnRadio(scaleWhatRadio(settings.ScaleWhat));
    turnOnRadio(settings.ScaleByPercent == kPercent ? PercentRadio : SizeRadio);
    dialogState().setFitToOn(false);
    setChecked(FitToBox, false);
    setChecked(ConstrainBox, settings.Constrain != 0);
    UpdateScalePageEnabling();
    BuildFitToList();
}

// Reads the controls back and returns true even when the page has no window. In size mode the
// typed sizes become the targets unless keepTargets is set, and the entries become ratios of the
// reference; e.g. 300 on a 200 reference gives 1.5. The factors then copy the entries.
bool ReadScalePage(bool keepTargets)
{
    DrawingScope scope(pageWindows().scale);
    if (!scope.active())
        return true;
    auto& settings = currentSettings();
    settings.ScaleWhat = scaleWhatOf(radioOn(SelectionRadio), settings.ScaleWhat);
    settings.ScaleByPercent = radioOn(PercentRadio) == SizeRadio ? 0 : kPercent;
    settings.Constrain = checkedByte(ConstrainBox, settings.Constrain);
    const bool fitTo = isChecked(FitToBox);
    dialogState().setFitToOn(fitTo);
    // Turning fit-to on without a choice picks the first entry.
    if (fitTo && settings.FitToChoice == 0)
        settings.FitToChoice = 1;
    readValueFields(settings);
    if (settings.ScaleByPercent == kPercent) {
        if (!keepTargets)
            settings.TargetWidth = settings.TargetHeight = 0;
    } else {
        if (!keepTargets) {
            settings.TargetWidth = settings.HorizontalEntry;
            settings.TargetHeight = settings.VerticalEntry;
        }
        const Size reference = scaleReference();
        settings.HorizontalEntry = ratio(settings.HorizontalEntry, reference.width);
        settings.VerticalEntry = ratio(settings.VerticalEntry, reference.height);
        settings.StepEntry = ratio(settings.StepEntry, reference.width);
    }
    settings.HorizontalFactor = settings.HorizontalEntry;
    settings.VerticalFactor = settings.VerticalEntry;
    settings.StepFactor = settings.StepEntry;
    return true;
}

} // namespace amplex::ui
