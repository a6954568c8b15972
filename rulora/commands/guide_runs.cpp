// The guide generator's and the workers' runs from the Guides window.
#include "rulora/commands/guide_runs.h"

#include <algorithm>
#include <string>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/text/text_helpers.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/guide_generator.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/engine/guides/guide_workers.h"
#include "rulora/resources/strings.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/ui/guides/guides_state.h"
#include "win32/windows.h"

namespace rulora {
namespace {

constexpr int32_t kNormalCursor = 0;
constexpr char kQuestionTitle[] = "VORNE";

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
        xt::calls::XsqOp1306(documentRef(), &x, &y);
}

/// The last page a range may name: the document's, or the pages of the master spread shown.
int32_t lastPageThereIs()
{
    refreshMasterFlag();
    if (runState().masterFlag)
        return ui::guidesWindow().twoPageMaster ? 2 : 1;
    return std::max<int16_t>(GetPageCount(), 1);
}

/// Asks with OK and Cancel, the normal cursor showing; true only when the user pressed OK.
bool ConfirmBox(const std::string& text)
{
    xt::calls::SetCursorKind(kNormalCursor);
    return MessageBoxA(nullptr, text.c_str(), kQuestionTitle, MB_OKCANCEL | MB_ICONWARNING) == IDOK;
}

/// For "Pages:", a last page past the pages there are is set to the last one (and told, when asked): false
/// then.
bool lastPageWithin(int32_t last, RangeTelling telling)
{
    GuideSettings& s = guideSettings();
    if (s.rangeKind != ui::RangeRowPages || s.lastPage <= last)
        return true;
    if (telling == RangeTelling::TellUser) {
        const std::string message = loadRuloraString(runState().masterFlag ? StringMasterRangeTooLong : StringRangeTooLong);
        foundation::WarningBox(message.c_str());
    }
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
    if (state.box != 0 || s.rangeKind == ui::RangeRowCurrentPage) {
        // The window's page as it is numbered, master pages included: no offset is added to it.
        s.rangeKind = ui::RangeRowCurrentPage;
        s.firstPage = s.lastPage = state.windowPage;
    } else if (s.rangeKind == ui::RangeRowDocument) {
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
    case FunctionCopy: CopyGuidesToPage(ui::guidesWindow().windowPage, notify); break;
    case FunctionShift: ShiftGuides(); break;
    case FunctionFlip: FlipGuides(); break;
    case FunctionDelete:
        if (deletesInWholeDocument() && !ConfirmBox(loadRuloraString(StringDeleteInDocument)))
            return false;
        DeleteGuides();
        break;
    default: break;
    }
    return true;
}

bool applyGuidesWindow()
{
    ui::GuidesWindowState& state = ui::guidesWindow();
    if (guideSettings().currentTab == kGuidesFunctionTab) {
        if (!runGuideWorker(false))
            return false;
        GetCurrentPage(&state.windowPage);
        NotifyDocumentChanged(state.windowPage);
        return true;
    }
    if (!settleGuideRange(RangeTelling::TellUser))
        return false;
    runGuideGenerator();
    GetCurrentPage(&state.windowPage);
    return true;
}

} // namespace rulora
