// Measuring the selection and turning target sizes into factors.
#include "amplex/commands/scale/selection_measure.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "amplex/commands/scale/command_state.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/group_members.h"
#include "amplex/settings/settings.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/group_members.h"
#include "xtapi/box_record.h"
#include "xtapi/tools.h"

namespace amplex {
namespace {


/// target ÷ extent; an extent of 0 gives the unusable factor 0, which the factor check refuses.
Fixed ratio(Fixed target, Fixed extent)
{
    return extent == 0 ? 0 : xt::calls::FixedDivide(target, extent);
}

xt::FixedRect boundsOf(int32_t item)
{
    // Zeroed first, so a call that writes nothing gives an empty rectangle. The four values are
    // read as top, left, bottom, right.
    Fixed bounds[4] = {};
    xt::calls::ItemOp224(item, bounds, 0, 0);
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

/// The selection's bounds; a selection of several items leaves out an item anchored in a selected text box,
/// which stands in the text, not at the nominal place the host gives it.
xt::FixedRect boundsLeavingAnchored(int32_t box)
{
    const xt::FixedRect whole = boundsOf(box);
    // The whole bounds stand when ItemTypeOp764 gives 0 or the item is a real group.
    if (xt::calls::ItemTypeOp764(box) == 0 || isRealGroup(box))
        return whole;
    const auto members = foundation::groupMembers(box);
    // With no member list, or no anchored member, the host's bounds are kept.
    if (!members)
        return whole;
    const std::vector<int32_t> anchored = anchoredInMemberText(*members);
    if (anchored.empty())
        return whole;
    std::optional<xt::FixedRect> united;
    for (const int32_t member : *members) {
        if (std::count(anchored.begin(), anchored.end(), member))
            continue;
        const xt::FixedRect own = boundsOf(member);
        // The union takes the least top and left and the greatest bottom and right: {0,0,10,10}
        // and {5,-2,20,8} give {0,-2,20,10}.
        united = !united ? own
                         : xt::FixedRect{std::min(united->top, own.top), std::min(united->left, own.left),
                               std::max(united->bottom, own.bottom), std::max(united->right, own.right)};
    }
    // When every member is anchored, nothing was united and the whole bounds are used.
    return united.value_or(whole);
}

} // namespace

int16_t takeCurrentDocument()
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    const xt::DocumentRef ref = xt::calls::GetDocumentRef(id);
    // The reference is stored even when it is 0, before the page info is read.
    documentRun().setDocumentRef(ref);
    uint8_t info[8] = {};
    // With no document, or when the page info cannot be read, the page count is 0.
    if (ref == 0 || xt::calls::GetPageInfo(ref, info) != 0)
        return 0;
    // The page count is the first 16-bit value of the page info.
    return xt::readAt<int16_t>(info, 0);
}

bool companionKeepsBox(int32_t box)
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    // The box is kept only when both the document test and the box test give nonzero.
    return xt::calls::DocumentServiceTest(id) != 0 && xt::calls::BoxServiceTest(box) != 0;
}

void measureSelection(int32_t box, ServiceTest test)
{
    engineState().setSelectionBounds(boundsLeavingAnchored(box));
    commandState().setNoSelection(false);
    const bool contentTool = xt::calls::GetCurrentTool() == xt::kContentTool;
    // A box the companion keeps gets neither flag, whatever the tool.
    if (test == ServiceTest::Apply && companionKeepsBox(box)) {
        commandState().setCurrentBoxKinds(false, false);
        return;
    }
    // Either flag can be set only while the content tool is current.
    commandState().setCurrentBoxKinds(contentTool && xt::calls::IsTextBox(box) != 0,
        contentTool && xt::calls::ItemTypeOp767(box) != 0);
}

void measurePage(const PageFacts& facts)
{
    // The page's rectangle starts at 0,0, so its bottom and right are the page's height and width.
    engineState().setSelectionBounds({0, 0, facts.height, facts.width});
    commandState().setNoSelection(true);
    // Flags left from an earlier selection would offer the Text Fit page with no text box.
    commandState().setCurrentBoxKinds(false, false);
}

void applySizeMode()
{
    ScaleSettings& s = currentSettings();
    const xt::FixedRect bounds = engineState().selectionBounds();
    const Fixed width = bounds.right - bounds.left;
    const Fixed height = bounds.bottom - bounds.top;
    switch (commandState().clickModifier()) {
    case ClickModifier::Alt:
        // Both axes take one factor. A target of 0 stands for the width itself, giving 1.0; a 100
        // pt width with a 150 pt target gives 1.5.
        s.HorizontalEntry = s.VerticalEntry = ratio(s.TargetWidth != 0 ? s.TargetWidth : width, width);
        break;
    case ClickModifier::Ctrl:
        s.HorizontalEntry = s.VerticalEntry = ratio(s.TargetHeight != 0 ? s.TargetHeight : height, height);
        break;
    case ClickModifier::None:
        // With no target width, both entries stay at 1.0.
        s.HorizontalEntry = s.TargetWidth == 0 ? xt::kFixedOne : ratio(s.TargetWidth, width);
        s.VerticalEntry = s.TargetWidth == 0 ? xt::kFixedOne : ratio(s.TargetHeight, height);
        break;
    }
    // The step is cleared, and the entries become the live factors that settingsFactors() later
    // reads.
    s.StepEntry = 0;
    s.StepFactor = s.StepEntry;
    s.HorizontalFactor = s.HorizontalEntry;
    s.VerticalFactor = s.VerticalEntry;
}

int32_t pageNumberOf(int32_t box)
{
    xt::PlaceRecord place{};
    // No box, or a failed bounds call, gives page 0.
    if (box == 0 || xt::calls::GetBoxBounds(box, 0, &place) != 0)
        return 0;
    return place.pageNumber;
}

} // namespace amplex
