// "VORNE Meshel Help" (21912) and "VORNE Stakel Help" (20912): four texts each, too long for a window
// template's items, put in when the window opens; any item hit closes it.
#include <span>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/dialog/dialog_fields.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/resources/dialog_resources.h"
#include "rulora/ui/window_callbacks.h"

namespace rulora::ui {
namespace {

constexpr int32_t kCloseWindow = 2;

/// Each text goes into the static text of its frame: items `first`, `first` + 2, and so on.
template <int32_t First, const auto& Texts>
void showTexts()
{
    int32_t item = First;
    for (const char* text : Texts) {
        foundation::dialog::setStaticText(item, text);
        item += 2;
    }
}

bool closeOnAnyItem(const xt::WindowCallbackRecord& record)
{
    // OK and Cancel close the window themselves.
    if (record.item != 1 && record.item != 2)
        xt::calls::WindowOp1507(kCloseWindow);
    return true;
}

constexpr foundation::dialog::DialogHandlers helpWindow(int32_t resource, void (*opened)())
{
    return {
        .resourceId = resource,
        .opened = opened,
        .itemHit = closeOnAnyItem,
        .ok = [] { return foundation::dialog::OkAnswer::Close; },
        .cancel = [] {},
        .quietEvents = foundation::dialog::kDrawEvents,
    };
}

constexpr foundation::dialog::DialogHandlers kGridsHelp = helpWindow(GridsHelpResource, showTexts<4, kGridsHelpTexts>);
constexpr foundation::dialog::DialogHandlers kGuidesHelp = helpWindow(GuidesHelpResource, showTexts<3, kGuidesHelpTexts>);

} // namespace
} // namespace rulora::ui

namespace rulora {

int32_t GridsHelpCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGridsHelp, block);
}

int32_t GuidesHelpCallback(void* block)
{
    return foundation::dialog::dispatchDialogEvent(ui::kGuidesHelp, block);
}

} // namespace rulora
