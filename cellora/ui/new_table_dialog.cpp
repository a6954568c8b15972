// " Create New Table" (20002): the rows, the columns and the text each cell is filled with.
#include <algorithm>
#include <string>

#include "cellora/commands/command_state.h"
#include "cellora/resources/dialog_resources.h"
#include "cellora/settings/table_settings.h"
#include "cellora/startup/handlers.h"
#include "cellora/ui/form_items.h"
#include "foundation/binding/calls/dialogs.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace cellora::ui {
namespace {

using namespace xt::calls;

enum NewTableItem : int32_t {
    RowsField = 6,
    ColumnsField = 7,
    FillField = 8,
};

constexpr int32_t kLabels[] = {3, 4, 5};
constexpr int32_t kBoldStyle = 1;
/// The host's timer the dialog runs until it is first drawn, every 200 ms.
constexpr int32_t kTimerPeriod = 200;
constexpr int32_t kLargestCount = 100;

int32_t g_timer = 0;

void stopTimer()
{
    if (g_timer != 0)
        ReleaseItemObject1527(g_timer);
    g_timer = 0;
}
constexpr int32_t kFieldTextSize = 1001;

void setUpItems()
{
    setUpNumberField(RowsField, xt::UnitWholeNumber, 0, kLargestCount * xt::kFixedOne);
    setUpNumberField(ColumnsField, xt::UnitWholeNumber, 0, kLargestCount * xt::kFixedOne);
    SetFieldNumber(FillField, 1, 0, xt::UnitText, 0, 0, 0);
    for (const int32_t label : kLabels)
        SetItemStyle(label, kBoldStyle, 0, 0);
    stopTimer();
    if (AttachItemObject1526(kTimerPeriod, 0, &g_timer) != 0)
        g_timer = 0;
}

void onOpened()
{
    const TableSettings& s = tableSettings();
    showNumber(RowsField, s.newTableRows * xt::kFixedOne);
    showNumber(ColumnsField, s.newTableColumns * xt::kFixedOne);
    const std::string fill(fillText(s));
    xt::TextObject text = NewTextObject(fill.c_str(), 0, static_cast<int32_t>(fill.size()));
    SetFieldText(FillField, text, 0);
    DisposeTextObject(text);
}

int16_t readCount(int32_t item, int16_t kept)
{
    const xt::Fixed read = readNumber(item, kept * xt::kFixedOne);
    return static_cast<int16_t>(std::clamp(read / xt::kFixedOne, 0, kLargestCount));
}

/// The field takes up to 1,000 characters; the record keeps the first 254 of them.
void readFillText()
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    if (GetFieldNumber(FillField, &text, nullptr, &ok) != 0 || !text)
        return;
    std::string buffer(kFieldTextSize, '\0');
    if (GetTextObjectLength(text) > 0)
        foundation::TextToCString(text, buffer.data(), kFieldTextSize);
    DisposeTextObject(text);
    setFillText(tableSettings(), buffer.c_str());
}

foundation::dialog::OkAnswer onOk()
{
    TableSettings& s = tableSettings();
    s.newTableRows = readCount(RowsField, s.newTableRows);
    s.newTableColumns = readCount(ColumnsField, s.newTableColumns);
    readFillText();
    commandState().newTableRequested = true;
    return foundation::dialog::OkAnswer::Close;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::AcceptEvent, xt::TimerEvent};

constexpr foundation::dialog::DialogHandlers kNewTableDialog{
    .resourceId = NewTableResource,
    .created = [] { commandState().newTableRequested = false; },
    .initItems = setUpItems,
    .opened = onOpened,
    .ok = onOk,
    .cancel = [] { commandState().dialogCancelled = true; },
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
    return foundation::dialog::dispatchDialogEvent(ui::kNewTableDialog, block);
}

} // namespace cellora
