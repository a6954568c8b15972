// The Folds page (20003): even or custom folds, their gutters, "Relative folds", "Arrows" and the fold
// colour, and the buttons that copy, zero, mirror and nudge the custom folds.
#include <array>

#include "foundation/binding/calls/resources.h"
#include "foundation/binding/calls/windows.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "trimora/resources/window_ids.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/startup/handlers.h"
#include "trimora/ui/field_bindings.h"
#include "trimora/ui/fold_actions.h"
#include "trimora/ui/tab_pages.h"
#include "xtapi/dialogs.h"
#include "xtapi/measurement_unit.h"

namespace trimora::ui {
namespace {

using namespace foundation::dialog;

// The page items this file refers to by name; the other bound items appear as plain numbers in
// kFields.
enum FoldsItem : int32_t {
    EvenRadio = 1,
    CustomRadio = 2,
    VerticalBox = 3,
    VerticalCountField = 5,
    VerticalGutterField = 7,
    HorizontalBox = 9,
    HorizontalCountField = 11,
    HorizontalGutterField = 13,
    CopyToCustomButton = 15,
    FirstHorizontalField = 19,
    HorizontalCustomGutter = 25,
    FirstVerticalField = 28,
    VerticalCustomGutter = 34,
    ZeroButton = 35,
    HorizontalPlus = 37,
    HorizontalMinus = 38,
    VerticalPlus = 39,
    VerticalMinus = 40,
    MirrorButton = 41,
};

// In custom mode every item from 16 to 41 inclusive is enabled, and in even mode all are disabled.
// This covers the custom fields, their gutters, Zero, Mirror and the "+" and "-" buttons.
constexpr int32_t kCustomFirst = 16;
constexpr int32_t kCustomLast = 41;
// The count fields take whole numbers from 0 to 99.
constexpr Fixed kMostFolds = 99 * xt::kFixedOne;

constexpr FieldBinding length(int32_t item, size_t offset, int32_t unit)
{
    return {item, FieldKind::Length, offset, 0, unit, 0, kLongestLength};
}

/// A custom fold may be negative: "Mirror" gives later relative folds the other direction.
constexpr FieldBinding customFold(int32_t item, size_t offset, int slot, int32_t unit)
{
    // The slot's value is at the array's offset plus slot Fixed sizes, so slot 2 is two Fixed
    // values past the start. Unlike the other lengths, the range is symmetric around zero.
    return {item, FieldKind::Length, offset + sizeof(Fixed) * static_cast<size_t>(slot), 0, unit, -kLongestLength,
        kLongestLength};
}

// A single Radio binding on EvenRadio covers foldMode: 0 is even, 1 is custom. Items 19–24 and
// 28–33 must map to slots 0–5 in order, because nudge takes the slot as item minus the first
// field.
constexpr std::array<FieldBinding, 24> kFields = {{
    {EvenRadio, FieldKind::Radio, offsetof(CropSet, foldMode), 0, 0, 0, 0, CustomRadio},
    {VerticalBox, FieldKind::Flag, offsetof(CropSet, evenVerticalFolds)},
    {VerticalCountField, FieldKind::Count, offsetof(CropSet, verticalFoldCount), 0, xt::UnitWholeNumber, 0, kMostFolds},
    length(VerticalGutterField, offsetof(CropSet, verticalGutter), xt::UnitHorizontal),
    {HorizontalBox, FieldKind::Flag, offsetof(CropSet, evenHorizontalFolds)},
    {HorizontalCountField, FieldKind::Count, offsetof(CropSet, horizontalFoldCount), 0, xt::UnitWholeNumber, 0, kMostFolds},
    length(HorizontalGutterField, offsetof(CropSet, horizontalGutter), xt::UnitVertical),
    customFold(19, offsetof(CropSet, customHorizontalFolds), 0, xt::UnitVertical),
    customFold(20, offsetof(CropSet, customHorizontalFolds), 1, xt::UnitVertical),
    customFold(21, offsetof(CropSet, customHorizontalFolds), 2, xt::UnitVertical),
    customFold(22, offsetof(CropSet, customHorizontalFolds), 3, xt::UnitVertical),
    customFold(23, offsetof(CropSet, customHorizontalFolds), 4, xt::UnitVertical),
    customFold(24, offsetof(CropSet, customHorizontalFolds), 5, xt::UnitVertical),
    length(HorizontalCustomGutter, offsetof(CropSet, customHorizontalGutter), xt::UnitVertical),
    customFold(28, offsetof(CropSet, customVerticalFolds), 0, xt::UnitHorizontal),
    customFold(29, offsetof(CropSet, customVerticalFolds), 1, xt::UnitHorizontal),
    customFold(30, offsetof(CropSet, customVerticalFolds), 2, xt::UnitHorizontal),
    customFold(31, offsetof(CropSet, customVerticalFolds), 3, xt::UnitHorizontal),
    customFold(32, offsetof(CropSet, customVerticalFolds), 4, xt::UnitHorizontal),
    customFold(33, offsetof(CropSet, customVerticalFolds), 5, xt::UnitHorizontal),
    length(VerticalCustomGutter, offsetof(CropSet, customVerticalGutter), xt::UnitHorizontal),
    {36, FieldKind::Flag, offsetof(CropSet, relativeFolds)},
    {43, FieldKind::Flag, offsetof(CropSet, foldArrows)},
    {45, FieldKind::Colour, offsetof(CropSet, foldColor), kColourNameSize},
}};

constexpr std::span<const FieldBinding> fields()
{
    return kFields;
}

/// The custom fold field the user worked in last, for "+" and "-".
int32_t g_lastHorizontal = FirstHorizontalField;
// Starts at the first vertical fold, so a "+" or "-" before any field is used moves slot 0.
int32_t g_lastVertical = FirstVerticalField;

// Reads only the working record, so clicked boxes and radios must be read into it first. Each even
// count and gutter also needs its own box on.
void enableFoldsItems()
{
    const CropSet& s = state().working;
    const bool even = s.foldMode == 0;
    setEnabled(VerticalBox, even);
    setEnabled(HorizontalBox, even);
    setEnabled(VerticalCountField, even && s.evenVerticalFolds != 0);
    setEnabled(VerticalGutterField, even && s.evenVerticalFolds != 0);
    setEnabled(HorizontalCountField, even && s.evenHorizontalFolds != 0);
    setEnabled(HorizontalGutterField, even && s.evenHorizontalFolds != 0);
    setEnabled(CopyToCustomButton, even);
    for (int32_t item = kCustomFirst; item <= kCustomLast; ++item)
        setEnabled(item, !even);
}

void fillFolds()
{
    // Filling always re-runs enabling, so any action that refills leaves the items matching the
    // record.
    fillFields(fields(), state().working);
    enableFoldsItems();
}

void readFolds()
{
    readFields(fields(), state().working);
}

/// Reads the page, acts on the working record, and shows the result.
void act(void (*action)(CropSet&))
{
    // The page is read first so values typed but not yet read reach the action, and refilled
    // afterwards to show the result.
    readFolds();
    action(state().working);
    fillFolds();
}

void nudge(FoldList list, Fixed sign)
{
    // Read first so that the nudge adds to what is typed, not to an older value.
    readFolds();
    const int32_t keys = xt::calls::GetModifierKeys();
    const Fixed step = foldNudgeStep(xt::calls::GetMeasurementUnit(), (keys & xt::kFirstModifierKey) != 0);
    const int32_t first = list == FoldList::Horizontal ? FirstHorizontalField : FirstVerticalField;
    const int32_t last = list == FoldList::Horizontal ? g_lastHorizontal : g_lastVertical;
    // The slot is the last used field minus the list's first: with g_lastHorizontal 21 it is slot
    // 2. The second modifier key moves every non-zero fold of the list instead.
    NudgeCustomFolds(state().working, list, last - first, sign * step, (keys & xt::kSecondModifierKey) != 0);
    fillFolds();
}

void noteField(int32_t item)
{
    // The `<` bounds leave out the custom gutters, so only the six fold fields of each list can
    // become a nudge target.
    if (item >= FirstHorizontalField && item < HorizontalCustomGutter)
        g_lastHorizontal = item;
    if (item >= FirstVerticalField && item < VerticalCustomGutter)
        g_lastVertical = item;
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    // Noted before the switch so that a click in a fold field also makes it the target of "+" and
    // "-".
    noteField(record.item);
    switch (record.item) {
    case CopyToCustomButton:
        act(&CopyEvenToCustomFolds);
        return true;
    case ZeroButton:
        act(&ZeroCustomFolds);
        return true;
    case MirrorButton:
        act(&MirrorCustomFolds);
        return true;
    case HorizontalPlus:
    case HorizontalMinus:
        nudge(FoldList::Horizontal, record.item == HorizontalPlus ? 1 : -1);
        return true;
    case VerticalPlus:
    case VerticalMinus:
        nudge(FoldList::Vertical, record.item == VerticalPlus ? 1 : -1);
        return true;
    default:
        break;
    }
    // Only check boxes and the radio are read at once, so enabling follows the click; lengths wait
    // for readFolds.
    for (const FieldBinding& field : fields()) {
        if (field.item == record.item && (field.kind == FieldKind::Flag || field.kind == FieldKind::Radio))
            readFields(std::span(&field, 1), state().working);
    }
    // CustomRadio is not the item of any binding, so its click is not matched above, and foldMode
    // is set here.
    if (record.item == CustomRadio)
        state().working.foldMode = 1;
    enableFoldsItems();
    return true;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::ClosingEvent};

constexpr foundation::dialog::DialogHandlers kFoldsPage{
    .resourceId = FoldsTabResource,
    .created = [] { tabWindow(FoldsPage) = xt::calls::GetCallbackWindow(); },
    .initItems = [] { setUpFields(fields()); },
    .opened = fillFolds,
    .itemHit = onItemHit,
    .quietEvents = kQuietEvents,
};

} // namespace

PageTransfer foldsTransfer()
{
    return {&fillFolds, &readFolds};
}

} // namespace trimora::ui

namespace trimora {

// FieldChanged events stop here and are marked handled, skipping dispatchTabEvent, so working in a
// custom fold field makes it the target of "+" and "-".
int32_t FoldsTabCallback(void* record)
{
    auto& event = *static_cast<xt::WindowCallbackRecord*>(record);
    if (event.event == xt::FieldChanged) {
        ui::noteField(event.item);
        event.handled = 1;
        return 0;
    }
    return ui::dispatchTabEvent(ui::kFoldsPage, ui::foldsTransfer(), record);
}

} // namespace trimora
