// The window-callback events the Scale dialog's tab pages answer alike.
#include "amplex/ui/page_events.h"

#include "amplex/ui/scale_page.h"
#include "foundation/binding/calls/windows.h"
#include "xtapi/dialogs.h"

namespace amplex::ui {

// Answers the events every tab page treats alike: it names the page's resource when asked and
// marks the dialog cancelled on cancel. Accept and closing need no work. Any other event clears
// record.handled, which the caller set to 1 beforehand.
void answerCommonPageEvent(xt::WindowCallbackRecord& record, int32_t resourceId)
{
    switch (record.event) {
    case xt::WhichResourceEvent:
        static_cast<xt::WhichResourceBlock*>(record.argument.answer)->resourceId = resourceId;
        break;
    case xt::CancelEvent: dialogState().setCancelled(true); break;
    case xt::AcceptEvent:
    case xt::ClosingEvent: break;
    default: record.handled = 0;
    }
}

// Window callback for a page described by a SwitchesPage. Each event starts out handled, and
// answerCommonPageEvent may undo that for events it does not know.
int32_t switchesPageProc(void* block, const SwitchesPage& page)
{
    auto& record = *static_cast<xt::WindowCallbackRecord*>(block);
    record.handled = 1;
    switch (record.event) {
    // page.window points to a PageWindows member, so the new window lands in this page's own slot.
    case xt::CreatedEvent: pageWindows().*page.window = xt::calls::GetCallbackWindow(); break;
    case xt::InitItemsEvent: page.initItems(); break;
    case xt::WindowOpened:
    case xt::DrawEvent:
        ReadScalePage();
        page.fill();
        break;
    // Fills the page, reads the Scale page back into the record, then fills again from the record
    // as it now stands.
    case xt::TabEvent22:
    case xt::RefillEvent:
        page.fill();
        ReadScalePage();
        page.fill();
        break;
    case xt::ItemHit: page.itemHit(record); break;
    default: answerCommonPageEvent(record, page.resourceId);
    }
    return 0;
}

} // namespace amplex::ui
