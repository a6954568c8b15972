// " Create New Table" (20002): the rows, the columns and the text each cell is filled with.
#include <algorithm>
#include <string>

#include "cellora/settings/dialog_outcome.h"
#include "cellora/resources/dialog_resources.h"
#include "cellora/settings/table_settings.h"
#include "cellora/startup/handlers.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;
using namespace foundation::dialog;

// Item numbers of the two count fields and the fill field.
enum NewTableItem : int32_t {
    RowsField = 6,
    ColumnsField = 7,
    FillField = 8,
};

// The three labels are made bold in setUpItems.
constexpr int32_t kLabels[] = {3, 4, 5};
constexpr int32_t kBoldStyle = 1;
/// The host's timer the dialog runs until it is first drawn, every 200 ms.
constexpr int32_t kTimerPeriod = 200;
constexpr int32_t kLargestCount = 100;

// The timer's handle, or 0 while no timer runs.
int32_t g_timer = 0;

void stopTimer()
{
    // Releases the timer and zeroes the handle, so a second call does nothing. The first draw and
    // closing can both call it.
    if (g_timer != 0)
        ReleaseItemObject1527(g_timer);
    g_timer = 0;
}

/// What the fill field takes, of which the record keeps the first 254 bytes.
constexpr size_t kMostTypedFill = 1000;

void setUpItems()
{
    // Both counts are whole numbers from 0 to 100. The fill field takes text.
    setUpNumberField(RowsField, xt::UnitWholeNumber, 0, kLargestCount * xt::kFixedOne);
    setUpNumberField(ColumnsField, xt::UnitWholeNumber, 0, kLargestCount * xt::kFixedOne);
    SetFieldNumber(FillField, 1, 0, xt::UnitText, 0, 0, 0);
    for (const int32_t label : kLabels)
        SetItemStyle(label, kBoldStyle, 0, 0);
    // Any timer left from an earlier opening is released before a new one is attached. If
    // attaching fails, the handle stays 0.
    stopTimer();
    if (AttachItemObject1526(kTimerPeriod, 0, &g_timer) != 0)
        g_timer = 0;
}

void onOpened()
{
    const TableSettings& s = tableSettings();
    // The record keeps plain counts. Multiplying by kFixedOne shows, for example, 5 rows as the
    // fixed value 5 * kFixedOne.
    showNumber(RowsField, s.newTableRows * xt::kFixedOne);
    showNumber(ColumnsField, s.newTableColumns * xt::kFixedOne);
    setFieldText(FillField, fillText(s));
}

int16_t readCount(int32_t item, int16_t kept)
{
    // If the field is invalid, the current count is returned. Otherwise the fraction is dropped
    // and the result clamped: 2.5 becomes 2, and 150 becomes 100.
    const xt::Fixed read = readNumber(item, kept * xt::kFixedOne);
    return static_cast<int16_t>(std::clamp(read / xt::kFixedOne, 0, kLargestCount));
}


foundation::dialog::OkAnswer onOk()
{
    TableSettings& s = tableSettings();
    s.newTableRows = readCount(RowsField, s.newTableRows);
    s.newTableColumns = readCount(ColumnsField, s.newTableColumns);
    setFillText(s, fieldText(FillField, kMostTypedFill));
    // newTableRequested becomes true only here, on OK. created clears it and Cancel leaves it
    // false.
    dialogOutcome().newTableRequested = true;
    return foundation::dialog::OkAnswer::Close;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::AcceptEvent, xt::TimerEvent};

// created clears the request flag, Cancel marks the dialog cancelled, and closing releases the
// timer, if it is still running.
constexpr foundation::dialog::DialogHandlers kNewTableDialog{
    .resourceId = NewTableResource,
    .created = [] { dialogOutcome().newTableRequested = false; },
    .initItems = setUpItems,
    .opened = onOpened,
    .ok = onOk,
    .cancel = [] { dialogOutcome().dialogCancelled = true; },
    .closing = stopTimer,
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace cellora::ui

namespace cellora {

int32_t NewTableCallback(void* block)
{
    // The first drawing of the dialog stops its timer.
    if (static_cast<const xt::WindowCallbackRecord*>(block)->event == xt::DrawEvent24)
        ui::stopTimer();
    // Every event, including the first draw after its timer is stopped, goes on to the dispatcher.
    return foundation::dialog::dispatchDialogEvent(ui::kNewTableDialog, block);
}

} // namespace cellora
