// "VORNE Print Guides" (20004): which guides Print Guides turns into rules, and the button that only
// converts them.
#include "rulora/ui/print_guides_dialog.h"

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/settings/print_guides_options.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {

PrintGuidesDialog& printGuidesDialog()
{
    // The function-local static gives one record for the program, made on first use. kPrintGuides'
    // beforeResource resets it before each opening, so an earlier run's answers do not carry over.
    static PrintGuidesDialog dialog;
    return dialog;
}

namespace {

enum PrintGuidesItem : int32_t {
    MasterGuidesBox = 3,
    HostGuidesBox = 4,
    GridGuidesBox = 5,
    ConvertButton = 6,
    BaselineGridBox = 7,
    PluginGuidesBox = 8,
    OtherGuidesBox = 9,
};

// OptionBox pairs a checkbox item with a member pointer into PrintGuidesOptions. One table then
// drives setting up, showing and reading the boxes through options.*box.option.
struct OptionBox {
    int32_t item;
    bool PrintGuidesOptions::*option;
};

// Adding a checkbox takes one row here. ConvertButton has no row because it sets no option.
constexpr OptionBox kBoxes[] = {
    {MasterGuidesBox, &PrintGuidesOptions::masterGuides},
    {HostGuidesBox, &PrintGuidesOptions::hostGuides},
    {GridGuidesBox, &PrintGuidesOptions::gridGuides},
    {BaselineGridBox, &PrintGuidesOptions::baselineGrid},
    {PluginGuidesBox, &PrintGuidesOptions::pluginGuides},
    {OtherGuidesBox, &PrintGuidesOptions::otherGuides},
};

constexpr int32_t kBoxState = 2;

void onInitItems()
{
    // Every box in the table gets the same control state.
    for (const OptionBox& box : kBoxes)
        xt::calls::SetControlState1562(box.item, kBoxState);
    xt::calls::SetControlAttribute1556(ConvertButton, 2, 0);
}

void onOpened()
{
    const PrintGuidesOptions& options = printGuidesOptions();
    for (const OptionBox& box : kBoxes)
        foundation::dialog::setChecked(box.item, options.*box.option);
}

bool onItemHit(const xt::WindowCallbackRecord& record)
{
    // Only the convert button is handled here, and the function returns false for any other item.
    if (record.item != ConvertButton)
        return false;
    // Both flags are set before the window closes, so whoever reads printGuidesDialog() afterwards
    // sees convertOnly true and cancelled false.
    printGuidesDialog().convertOnly = true;
    printGuidesDialog().cancelled = false;
    // The dialog ends as through its OK button.
    xt::calls::DrawWindowPart1506(1, 0, 0);
    return true;
}

foundation::dialog::OkAnswer onOk()
{
    PrintGuidesOptions& options = printGuidesOptions();
    // Each option takes its box's state, and the option's current value is passed to isChecked
    // along with the item.
    for (const OptionBox& box : kBoxes)
        options.*box.option = foundation::dialog::isChecked(box.item, options.*box.option);
    return foundation::dialog::OkAnswer::Close;
}

constexpr int32_t kQuietEvents[] = {xt::DrawEvent, xt::DrawEvent14, xt::DrawEvent24, xt::AcceptEvent};

constexpr foundation::dialog::DialogHandlers kPrintGuides{
    .resourceId = PrintGuidesResource,
    .beforeResource = [] { printGuidesDialog() = PrintGuidesDialog{}; },
    .initItems = onInitItems,
    .opened = onOpened,
    .itemHit = onItemHit,
    .ok = onOk,
    .cancel = [] { printGuidesDialog().cancelled = true; },
    .closing = [] {},
    .quietEvents = kQuietEvents,
};

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t PrintGuidesCallback(void* block)
{
    // The host calls this with its event block, which is handed with the handler table to the
    // shared dispatcher.
    return foundation::dialog::dispatchDialogEvent(ui::kPrintGuides, block);
}

} // namespace rulora
