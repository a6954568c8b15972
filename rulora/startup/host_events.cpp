// The host's guide event, its idle calls and its end-of-printing message: the Edit Guides window opened
// at the idle call after a guide event, and the Print Guides rules taken off once printing is over.
#include <cstring>
#include <optional>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/printing.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/host_failures.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "rulora/commands/print_guides.h"
#include "rulora/commands/refusal_notice.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/resources/colour_tables.h"
#include "rulora/engine/guides/edited_guide.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/resources/window_ids.h"
#include "rulora/settings/guide_settings.h"
#include "rulora/startup/handlers.h"
#include "rulora/ui/edit_guides_dialog.h"
#include "xtapi/messages.h"

namespace rulora {
namespace {

constexpr Fixed kOtherCoordinate = 12 * 0x10000;

/// The list's counts, when the handle holds them and every entry they announce.
bool wholeList(xt::Handle list, xt::GuideListHeader& header)
{
    if (!list)
        return false;
    const int32_t size = xt::calls::GetHandleSize(list);
    if (size < static_cast<int32_t>(sizeof(xt::GuideListHeader)))
        return false;
    header = xt::readAt<xt::GuideListHeader>(*list);
    if (header.verticalCount < 0 || header.horizontalCount < 0)
        return false;
    const int64_t entries = int64_t{header.verticalCount} + header.horizontalCount;
    return size >= static_cast<int64_t>(xt::kGuideListEntries) + entries * static_cast<int64_t>(sizeof(xt::GuideEntry));
}

/// The guide's entry in our copy of the list.
xt::GuideEntry listedGuide(const EditedGuide& edited)
{
    return xt::readAt<xt::GuideEntry>(*edited.list,
        xt::kGuideListEntries + static_cast<size_t>(edited.index) * sizeof(xt::GuideEntry));
}

/// The page the guide is on: the event's, or the page shown when the document has fewer pages now.
int16_t eventPage(const EditedGuide& edited)
{
    int16_t page = edited.eventPage;
    if (GetPageCount() < page)
        GetCurrentPage(&page);
    return page;
}

/// The guide colour index of a colour code, and whether it is one of the grid colours.
int32_t colourIndexOf(xt::FourLetterCode code, bool& grid)
{
    const int16_t index = ColorIndexOfCode(code);
    grid = index > 0 && index < kFirstGuideColourIndex;
    if (grid)
        return index;
    return index >= kFirstGuideColourIndex ? index - kFirstGuideColourIndex : 0;
}

/// What the Edit Guides window opens with: the guide's place on its page, its lock, and its colour in the
/// table it comes from; "Add Crops" is off whatever was chosen last time.
void prepareEditGuides(const EditedGuide& edited)
{
    const xt::GuideEntry record = listedGuide(edited);
    GuideSettings& s = guideSettings();
    s.locked = (record.flags & 0x1) != 0 ? 1 : 0;
    s.addCrops = 0;
    distributedBox() = 0;
    ui::EditGuidesDialog& dialog = ui::editGuidesDialog();
    dialog.horizontal = edited.secondGroup;
    const Fixed listed = record.position;
    // A small rectangle on the guide finds its page and its place there.
    xt::FixedRect probe = edited.secondGroup ? xt::FixedRect{listed, xt::kFixedOne, listed + 2, 2 * xt::kFixedOne}
                                             : xt::FixedRect{xt::kFixedOne, listed, 2 * xt::kFixedOne, listed + 2};
    xt::calls::XsqOp1312(documentRef(), &probe);
    dialog.position = (edited.secondGroup ? probe.top : probe.left) - xt::kGuideListShift;
    s.guideColor = colourIndexOf(record.colour, dialog.gridColour);
}

void editPendingGuide()
{
    EditedGuide& edited = editedGuide();
    edited.pending = false;
    xt::GuideListHeader header{};
    if (!wholeList(edited.list, header))
        return;
    const RefusalNotice notice;
    const int16_t page = eventPage(edited);
    const GuideList spreadList(page, edited.secondGroup ? Axis::Horizontal : Axis::Vertical, xt::kGuideSpreadSet);
    const auto inGroup = static_cast<int16_t>(edited.secondGroup ? edited.index - header.verticalCount : edited.index);
    const int16_t groupCount = edited.secondGroup ? header.horizontalCount : header.verticalCount;
    // The guide lies in its spread's list when that list has it where the host's list does.
    std::optional<xt::GuideEntry> spreadEntry;
    {
        // A spread list without such a guide is an answer: the guide is the page's.
        const foundation::UnwatchedCalls asking;
        spreadEntry = spreadList.read(inGroup);
    }
    edited.spreadGuide = spreadEntry && spreadEntry->position == listedGuide(edited).position - xt::kGuideListShift
        && spreadList.count() == groupCount;
    prepareEditGuides(edited);
    const ui::EditGuidesDialog& dialog = ui::editGuidesDialog();
    if (!foundation::dialog::runModalDialog(EditGuidesWindow) || dialog.cancelled)
        return;
    Location location{};
    GetPageLocation(page, 0, &location);
    Fixed v = edited.secondGroup ? dialog.position : kOtherCoordinate;
    Fixed h = edited.secondGroup ? kOtherCoordinate : dialog.position;
    xt::calls::XsqOp1310(documentRef(), &location, &v, &h);
    const GuideSettings& s = guideSettings();
    const xt::FourLetterCode colour = dialog.gridColour ? gridColourCode(s.guideColor) : guideColourCode(s.guideColor);
    refreshMasterFlag();
    ReplaceEditedGuide(edited.secondGroup ? v : h, colour, s.locked != 0, page, edited.secondGroup, inGroup, edited.spreadGuide);
    NotifyDocumentChanged(page);
}

} // namespace

int32_t OnGuidePageEvent(void* block)
{
    auto* event = static_cast<xt::GuideEventBlock*>(block);
    // A guide the host could not hand over is never edited: the user, who double-clicked it, hears why.
    const RefusalNotice notice;
    EditedGuide& edited = editedGuide();
    forgetEditedList();
    edited.pending = false;
    Location record{};
    // With no document there is no window page: the event names no page.
    if (const xt::WindowRef window = documentWindow())
        xt::calls::PageOp3596(window, &record);
    edited.eventPage = record.pageNumber;
    refreshMasterFlag();
    xt::GuideListHeader header{};
    // An index outside the list, or a list shorter than its counts, names no guide.
    if (wholeList(event->list, header) && event->index >= 0 && event->index < header.verticalCount + header.horizontalCount) {
        xt::Handle copy = event->list;
        if (xt::calls::CopyHandle(&copy) == 0 && copy && copy != event->list) {
            edited.list = copy;
            edited.index = event->index;
            edited.secondGroup = event->index >= header.verticalCount;
            edited.pending = true;
        }
    }
    event->list = nullptr;
    return 1;
}

int32_t OnIdle(void*)
{
    if (!waitingPrintRules().empty()) {
        int16_t over = 0;
        xt::calls::XpsOp1133(&over);
        if (over != 0) {
            DeletePrintRules();
            return 0;
        }
    }
    if (editedGuide().pending) {
        editPendingGuide();
        forgetEditedList();
    }
    return 0;
}

int32_t OnRulesPrinted(void*)
{
    DeletePrintRules();
    return 0;
}

} // namespace rulora
