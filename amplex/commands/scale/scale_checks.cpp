// The factor and pasteboard checks of the scale commands.
#include "amplex/commands/scale/scale_checks.h"

#include <algorithm>
#include <limits>
#include <string>

#include "amplex/commands/scale/command_state.h"
#include "amplex/engine/common/document_run.h"
#include "amplex/engine/common/layout_limits.h"
#include "amplex/engine/document/document_steps.h"
#include "amplex/engine/document/step_repeat.h"
#include "amplex/messages/scale_warning.h"
#include "amplex/settings/settings.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/numbers/fixed_math.h"

namespace amplex {
namespace {

bool scalesContent(const ScaleSettings& s)
{
    return s.ScaleGraphics != 0 || s.ScaleText != 0 || s.ScaleLineWeights != 0;
}

/// Copy k of a step and repeat scales by h + k x step (k from 1 for copies placed by the offsets, from
/// 0 for copies on added pages); the factors change linearly, so the first and last copies bound them.
bool copyFactorsUsable(Fixed horizontal)
{
    const ScaleSettings& s = currentSettings();
    const Fixed count = documentRun().repeatCount();
    const int64_t copies = foundation::FixedAbs(count) >> 16;
    if (s.ScaleWhat != ScaleWhatSelection || copies <= 1)
        return true;
    const int64_t firstStep = count < 0 ? 0 : 1;
    const int64_t lastStep = count < 0 ? copies - 1 : copies;
    const auto factorAt = [&](int64_t k) { return static_cast<int64_t>(horizontal) + k * s.StepFactor; };
    return factorAt(firstStep) >= 1 && factorAt(lastStep) >= 1;
}

/// Why a "From page" range of `reach` pages holds none of them; empty when it holds one.
std::string emptyRangeReason(PageRange asked, int32_t reach, bool masterSpread)
{
    const auto noPage = [](int32_t page) { return "There is no page " + std::to_string(page) + ": "; };
    const std::string pages = std::to_string(reach) + (reach == 1 ? " page." : " pages.");
    if (asked.first > reach)
        return noPage(asked.first) + (masterSpread ? "the master spread shown has " : "the layout has ") + pages;
    if (asked.last < 1)
        return noPage(asked.last) + "pages count from 1.";
    if (asked.first > asked.last)
        return "From page " + std::to_string(asked.first) + " to " + std::to_string(asked.last)
            + " runs backwards: type the lower page first.";
    return {};
}

/// One axis of a scaled rectangle, in Fixed units held wide enough not to overflow.
struct Span {
    int64_t low;
    int64_t high;
};

/// The host keeps positions and sizes as Fixed numbers: what lies or measures beyond them is cut off.
bool heldByTheHost(int64_t value)
{
    return value >= std::numeric_limits<Fixed>::min() && value <= std::numeric_limits<Fixed>::max();
}

/// Whether the items of `span` stay where the host can hold them when scaled by `factor` about the
/// corner or the centre "Scale from:" names: the selection's, or each item's own. An item scaled about
/// its own corner stays within the selection scaled about the selection's corner, and one scaled about
/// its own centre within that and the selection scaled about its centre; shrunk, it stays where it was.
bool scaledSpanHeld(Span span, int64_t factor, int16_t scaleFrom)
{
    // A size and a factor of the whole Fixed range would overflow their product: whole and fraction apart.
    const int64_t size = span.high - span.low;
    const int64_t extent = size * (factor >> 16) + size * (factor & 0xFFFF) / xt::kFixedOne;
    const int64_t centre = (span.low + span.high) / 2;
    bool held = heldByTheHost(extent);
    if (scaleFrom != FromCenterOfSelection)
        held = held && heldByTheHost(span.low + extent);
    if (scaleFrom == FromCenterOfSelection || scaleFrom == FromCenterOfItems)
        held = held && heldByTheHost(centre - extent / 2) && heldByTheHost(centre + extent / 2);
    return held;
}

/// Whether the selection at `bounds` moved by (`down`, `across`) and scaled by `factors` stays where the
/// host can hold it.
bool scaledSelectionHeld(const xt::FixedRect& bounds, int64_t down, int64_t across, Factors factors)
{
    const int16_t from = currentSettings().ScaleFrom;
    return scaledSpanHeld({bounds.top + down, bounds.bottom + down}, factors.v, from)
        && scaledSpanHeld({bounds.left + across, bounds.right + across}, factors.h, from);
}

} // namespace

bool copiesFitInLayout(int32_t pageCount)
{
    const ScaleSettings& s = currentSettings();
    const Fixed count = documentRun().repeatCount();
    const int64_t copies = foundation::FixedAbs(count) >> 16;
    // One copy scales the selection in place, and copies by the offsets add no page.
    if (s.ScaleWhat != ScaleWhatSelection || count >= 0 || copies <= 1 || pageCount + copies <= int64_t{kMostLayoutPages})
        return true;
    const std::string message = "A layout holds at most " + std::to_string(kMostLayoutPages) + " pages: "
        + std::to_string(copies) + " copies on new pages do not fit after its " + std::to_string(pageCount)
        + ", so none was made.";
    ShowScaleWarning(message.c_str());
    return false;
}

void warnIfPageRangeMayGrowOff(Factors factors)
{
    const ScaleSettings& s = currentSettings();
    const bool anySwitch = s.ScaleDropShadows || s.ScaleGuides || s.ScaleGraphics || s.ScaleLineWeights || s.ScaleText;
    const bool grows = factors.h > xt::kFixedOne || factors.v > xt::kFixedOne;
    if (s.ScaleWhat == ScaleWhatFromPage && anySwitch && grows)
        ShowScaleWarning(kMayScaleOffMessage);
}

bool factorsUsable(Factors factors)
{
    if (factors.h >= 1 && factors.v >= 1 && copyFactorsUsable(factors.h))
        return true;
    ShowScaleWarning(kImproperFactorMessage);
    return false;
}

bool pageRangeHoldsAPage()
{
    const DocumentRun& run = documentRun();
    if (currentSettings().ScaleWhat != ScaleWhatFromPage)
        return true;
    const std::string reason = emptyRangeReason(run.pageRange(), pagesInReach(), run.onMasterPage());
    if (reason.empty())
        return true;
    ShowScaleWarning(reason.c_str());
    return false;
}

bool staysOnPasteboard(const xt::FixedRect& bounds, Factors factors)
{
    const xt::FixedPoint extent{scaledHeight(bounds, factors.v), scaledWidth(bounds, factors.h)};
    commandState().setScaledExtent(extent);
    const ScaleSettings& s = currentSettings();
    if (s.ScaleWhat == ScaleWhatSelection || !scalesContent(s))
        return true;
    Fixed vertical = 0;
    Fixed horizontal = 0;
    const xt::DocumentRef document = documentRun().documentRef();
    xt::calls::XdnOp518(document, &vertical);
    xt::calls::XdnOp517(document, &horizontal);
    const int64_t bottom = static_cast<int64_t>(bounds.top) + extent.v;
    const int64_t right = static_cast<int64_t>(bounds.left) + extent.h;
    if (bottom <= vertical && right <= horizontal)
        return true;
    ShowScaleWarning(kOffPasteboardMessage);
    return false;
}

bool staysWithinSpread(const xt::FixedRect& bounds, Factors factors)
{
    const ScaleSettings& s = currentSettings();
    if (s.ScaleWhat != ScaleWhatSelection)
        return true;
    const Fixed count = documentRun().repeatCount();
    const int64_t copies = foundation::FixedAbs(count) >> 16;
    bool within = true;
    if (StepAndRepeatScalesSelectionItself() || copies <= 1) {
        within = scaledSelectionHeld(bounds, 0, 0, factors);
    } else {
        // Copies scale by the horizontal factor a step more each; those by the offsets also move a step
        // further each, those on new pages stay where the selection is. Both grow evenly from copy to
        // copy, so the first and the last copy reach furthest.
        Fixed across = 0;
        Fixed down = 0;
        if (count > 0)
            xt::calls::GetStepRepeatOffsets(&across, &down);
        const int64_t firstStep = count < 0 ? 0 : 1;
        for (const int64_t copy : {int64_t{1}, copies}) {
            const int64_t factor = static_cast<int64_t>(factors.h) + (copy - 1 + firstStep) * s.StepFactor;
            const Fixed f = static_cast<Fixed>(std::clamp<int64_t>(factor, 1, std::numeric_limits<Fixed>::max()));
            const int64_t placed = count < 0 ? 0 : copy;
            within = within && scaledSelectionHeld(bounds, placed * down, placed * across, {f, f});
        }
    }
    if (!within)
        ShowScaleWarning(kPastSpreadMessage);
    return within;
}

} // namespace amplex
