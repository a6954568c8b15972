// The guide generator's and the workers' runs from the Guides window.
#include "rulora/commands/guide_runs.h"

#include <algorithm>

#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/guide_generator.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guide_workers.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/guides/guides_state.h"
#include "rulora/ui/message_boxes.h"

namespace rulora {
namespace {

/// The origin of the spaced guides: the page's corner, its margins (worked out per page by the generator)
/// or the ruler's origin.
void guideOrigin(Fixed& x, Fixed& y)
{
    x = 0;
    y = 0;
    if (guideSettings().offsetFrom != OffsetFromRuler)
        return;
    xt::calls::DocumentOp494(documentRef(), &y);
    xt::calls::DocumentOp496(documentRef(), &x);
    uint8_t spreadWide = 0;
    xt::calls::XpgOp958(documentRef(), &spreadWide);
    if (spreadWide != 0)
        DocXsqOp1306(&x, &y);
}

} // namespace

namespace {

/// The last page a range may name: the document's, or the pages of the master spread shown.
int32_t lastPageThereIs()
{
    refreshMasterFlag();
    if (runState().masterFlag)
        return ui::guidesWindow().twoPageMaster ? 2 : 1;
    return std::max<int16_t>(GetPageCount(), 1);
}

/// For "Pages:", a last page past the pages there are is set to the last one (and told, when asked): false
/// then.
bool lastPageWithin(int32_t last, RangeTelling telling)
{
    GuideSettings& s = guideSettings();
    if (s.rangeKind != 1 || s.lastPage <= last)
        return true;
    if (telling == RangeTelling::TellUser)
        ShowPluginMessage(loadRuloraString(runState().masterFlag ? StringMasterRangeTooLong : StringRangeTooLong));
    s.lastPage = last;
    return false;
}

/// Copy takes the window's page alone; the other workers walk the range.
bool walksTheRange(int16_t mode)
{
    return mode == FunctionShift || mode == FunctionFlip || mode == FunctionDelete;
}

} // namespace

bool settleGuideRange(RangeTelling telling)
{
    GuideSettings& s = guideSettings();
    const ui::GuidesWindowState& state = ui::guidesWindow();
    const int32_t last = lastPageThereIs();
    bool passed = true;
    if (state.box != 0 || s.rangeKind == 0) {
        // The window's page as it is numbered, master pages included: no offset is added to it.
        s.rangeKind = 0;
        s.firstPage = s.lastPage = windowPage();
    } else if (s.rangeKind == 2) {
        s.firstPage = 1;
        s.lastPage = last;
    } else {
        passed = lastPageWithin(last, telling);
    }
    s.firstPage = std::clamp(s.firstPage, 1, std::max(s.lastPage, 1));
    return passed;
}

void runGuideGenerator()
{
    GuideSettings& s = guideSettings();
    Fixed x = 0;
    Fixed y = 0;
    guideOrigin(x, y);
    refreshMasterFlag();
    GuideGenerator(s.horizontalSpacing, s.verticalSpacing, static_cast<int16_t>(s.verticalCount >> 16),
        static_cast<int16_t>(s.horizontalCount >> 16), x, y);
    int16_t page = 0;
    GetCurrentPage(&page);
    NotifyDocumentChanged(page);
}

bool runGuideWorker(bool notify)
{
    // A range past the last page is told before any page changes, not found part way.
    if (walksTheRange(guideSettings().functionMode) && !lastPageWithin(lastPageThereIs(), RangeTelling::TellUser))
        return false;
    switch (guideSettings().functionMode) {
    case FunctionCopy: CopyGuidesToPage(notify); break;
    case FunctionShift: ShiftGuides(); break;
    case FunctionFlip: FlipGuides(); break;
    case FunctionDelete: DeleteGuides(); break;
    default: break;
    }
    return true;
}

} // namespace rulora
