// The steps of a run, in order: the layer, the earlier marks, the stamp and block, then the bleed, trim
// and safety rectangles, the folds and the slug.
#include "trimora/engine/apply_marks.h"

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/binding/calls/sections.h"
#include "foundation/binding/calls/undo.h"
#include "foundation/binding/component_calls.h"
#include "foundation/binding/host_failures.h"
#include "trimora/bookkeeping/mark_tags.h"
#include "trimora/engine/edge_marks.h"
#include "trimora/engine/folds.h"
#include "trimora/engine/mark_run.h"
#include "trimora/engine/slug.h"
#include "trimora/engine/trimora_layer.h"
#include "trimora/settings/block_io.h"
#include "trimora/settings/trimora_state.h"
#include "xtapi/page_records.h"

namespace trimora {
namespace {

using namespace xt::calls;

constexpr int32_t kBusyCursor = -1;
constexpr Fixed kBleedArrowGap = 27 * xt::kFixedOne;
constexpr Fixed kBleedArrowGapWithLogo = 57 * xt::kFixedOne;
constexpr Fixed kTrimArrowGap = 0xD8000;             // 13.5 pt
constexpr Fixed kTrimArrowGapWithLogo = 0x2B8000;    // 43.5 pt
constexpr Fixed kSafetyArrowGapWithLogo = 30 * xt::kFixedOne;

/// The layer the marks go on while the run lasts, and the layer that was current before.
class TrimoraLayer {
public:
    TrimoraLayer(MarkRun& run, bool use) : m_document(run.document)
    {
        // The marks go on the current layer when the "Trimora" layer cannot be had; the user is told.
        if (!use || foundation::watched(GetCurrentLayer(m_document, &m_previous)) != 0)
            return;
        int32_t layer = findTrimoraLayer(m_document);
        if (layer == 0) {
            if (foundation::watched(CreateLayer(m_document, kTrimoraLayerName, &layer)) != 0)
                return;
            layer = findTrimoraLayer(m_document);
            if (layer == 0) {
                foundation::noteHostFailure();
                return;
            }
        }
        if (foundation::watched(SetCurrentLayer(m_document, layer)) != 0)
            return;
        run.layer = layer;
        m_switched = true;
    }
    ~TrimoraLayer()
    {
        if (m_switched)
            foundation::watched(SetCurrentLayer(m_document, m_previous));
    }
    TrimoraLayer(const TrimoraLayer&) = delete;
    TrimoraLayer& operator=(const TrimoraLayer&) = delete;

private:
    xt::DocumentRef m_document;
    int32_t m_previous = 0;
    bool m_switched = false;
};

/// The earlier marks a run replaces: a page's own marks and guides (never a user's guide, nor a box's),
/// or the marks of the box's last run.
void removeEarlierMarks(const MarkRun& run, Stamp replaced)
{
    if (run.mode == ModePageMarks && run.s.noCrops == 0 && run.s.addToCurrent == 0) {
        deleteMarkItems(run.document, run.page, MarkFilter{run.page, {}}, &isPageMarkItem);
        removeGuides(run.document, run.page, xt::kGuidePageSet, &isPageGuideKind);
        removeGuides(run.document, run.page, xt::kGuideSpreadSet, &isPageGuideKind);
        return;
    }
    // A box block converted from an older size has no stamp to pair it with its marks: then nothing of
    // the page is taken for them.
    if ((run.mode & ModeReplaceBox) != 0 && !replaced.empty())
        deleteMarkItems(run.document, run.page, MarkFilter{run.page, replaced, run.box}, &isBoxMarkItem);
}

void setClass(MarkRun& run, MarkClass markClass, uint8_t crops, uint8_t guides)
{
    run.markClass = markClass;
    run.crops = crops != 0;
    run.guides = guides != 0;
}

void markRectangle(MarkRun& run, Fixed top, Fixed left, Fixed bottom, Fixed right)
{
    AddEdgeMarks(run, top, Edge::Horizontal);
    AddEdgeMarks(run, bottom, Edge::Horizontal);
    AddEdgeMarks(run, left, Edge::Vertical);
    AddEdgeMarks(run, right, Edge::Vertical);
}

void markBleed(MarkRun& run)
{
    const CropSet& s = run.s;
    setClass(run, MarkClass::Bleed, s.bleedCropMarks, s.bleedGuides);
    const auto halfWidth = static_cast<Fixed>(bleedSize(s.trimWidth, s.bleedWidth) / 2);
    const auto halfHeight = static_cast<Fixed>(bleedSize(s.trimHeight, s.bleedHeight) / 2);
    const Fixed top = run.centreY - halfHeight;
    const Fixed bottom = run.centreY + halfHeight;
    const Fixed left = run.centreX - halfWidth;
    const Fixed right = run.centreX + halfWidth;
    markRectangle(run, top, left, bottom, right);
    if (s.bleedArrows == 0)
        return;
    const Fixed y = run.topMarkEnd() - kBleedArrowGap;
    AddDimensionArrow(run, left, y, right, y, false);
    const Fixed x = run.rightMarkStart() + (s.slugLogo != 0 ? kBleedArrowGapWithLogo : kBleedArrowGap);
    AddDimensionArrow(run, x, top, x, bottom, false);
}

void markTrim(MarkRun& run)
{
    const CropSet& s = run.s;
    setClass(run, MarkClass::Trim, s.trimCropMarks, s.trimGuides);
    markRectangle(run, run.trimTop(), run.trimLeft(), run.trimBottom(), run.trimRight());
    if (s.trimArrows != 0) {
        const Fixed y = run.topMarkEnd() - kTrimArrowGap;
        AddDimensionArrow(run, run.trimLeft(), y, run.trimRight(), y, false);
        const Fixed x = run.rightMarkStart() + (s.slugLogo != 0 ? kTrimArrowGapWithLogo : kTrimArrowGap);
        AddDimensionArrow(run, x, run.trimTop(), x, run.trimBottom(), false);
    }
    if (s.resetRulerOrigin != 0) {
        const xt::FixedPoint corner = run.toSpread(run.trimLeft(), run.trimTop());
        SetRulerOrigin(run.document, corner.v, corner.h);
    }
}

/// A safety size of 72 pt or more is centred; a smaller one is an inset from both trim edges.
void safetyEdges(Fixed centre, Fixed trimStart, Fixed trimEnd, Fixed safety, Fixed& start, Fixed& end)
{
    if (safety >= kSafetyInsetLimit) {
        start = centre - safety / 2;
        end = start + safety;
    } else {
        start = trimStart + safety;
        end = trimEnd - safety;
    }
}

void markSafety(MarkRun& run)
{
    const CropSet& s = run.s;
    setClass(run, MarkClass::Safety, s.safetyCropMarks, s.safetyGuides);
    if (s.horizontalCenter == 0 && !run.boxMode() && !bleedOn(s) && s.trimCropMarks == 0 && s.trimGuides == 0)
        run.centreX = s.horizontalPosition + s.safetyWidth / 2;
    Fixed left = 0, right = 0, top = 0, bottom = 0;
    safetyEdges(run.centreX, run.trimLeft(), run.trimRight(), s.safetyWidth, left, right);
    safetyEdges(run.centreY, run.trimTop(), run.trimBottom(), s.safetyHeight, top, bottom);
    // An inset wider than half the trim would turn the rectangle inside out: there is no safety area.
    if (left >= right || top >= bottom)
        return;
    markRectangle(run, top, left, bottom, right);
    if (s.safetyArrows == 0)
        return;
    const Fixed y = run.topMarkEnd();
    AddDimensionArrow(run, left, y, right, y, false);
    const Fixed x = run.rightMarkStart() + (s.slugLogo != 0 ? kSafetyArrowGapWithLogo : 0);
    AddDimensionArrow(run, x, top, x, bottom, false);
}

/// The host's page operations that follow marks added to those already on a page.
void refreshAddedPage(const MarkRun& run)
{
    PageOp813(run.place.spread, 1, run.page, run.page);
    XpgOp947(run.document);
    DocumentOp868(run.window, run.page);
}

} // namespace

MarkOutcome ApplyMarks(const MarkRequest& request, xt::DocumentRef document)
{
    foundation::HostFailureWatch watch;
    RunStart started = startRun(request.settings, request.mode, request.box, document);
    if (started.refusal == RunRefusal::BeyondReach)
        return MarkOutcome::BeyondReach;
    if (!started.run)
        return MarkOutcome::HostRefused;
    MarkRun& run = *started.run;
    const int32_t cursor = GetCursorKind();
    SetCursorKind(kBusyCursor);
    {
        TrimoraLayer layer(run, request.useTrimoraLayer);
        removeEarlierMarks(run, request.replaced);
        run.stamp = newStamp();
        if (run.boxMode())
            WriteBoxCropSetBlock(run.box, request.settings, run.stamp);
        else
            WritePageCropSetBlock(run.page, request.settings, run.stamp);
        markBleed(run);
        markTrim(run);
        markSafety(run);
        AddFolds(run);
        DrawSlug(run);
        if (run.s.addToCurrent != 0 && !run.boxMode() && run.page > 0)
            refreshAddedPage(run);
    }
    // Each mark was the current item as it was made: the box the run was for is current again, and after
    // page marks nothing is, so that the next command does not take a mark for the user's box.
    SetCurrentBox(run.boxMode() ? run.box : 0);
    DocumentOp870(document, run.page);
    SetCursorKind(cursor);
    return watch.failed() ? MarkOutcome::HostRefused : MarkOutcome::Placed;
}

TrimArea TrimRectangle(const CropSet& settings, int16_t mode, int32_t box, xt::DocumentRef document)
{
    const RunStart started = startRun(settings, mode, box, document);
    if (!started.run)
        return {std::nullopt, started.refusal == RunRefusal::BeyondReach};
    const MarkRun& run = *started.run;
    const xt::FixedPoint topLeft = run.toSpread(run.trimLeft(), run.trimTop());
    return {xt::FixedRect{topLeft.v, topLeft.h, topLeft.v + run.s.trimHeight, topLeft.h + run.s.trimWidth}, false};
}

} // namespace trimora
