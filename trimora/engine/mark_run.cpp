// Setting up a run: the page, the spread, the coordinates and the centre.
#include "trimora/engine/mark_run.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/document/box_record_lease.h"
#include "trimora/engine/mark_reach.h"
#include "trimora/settings/trimora_state.h"

namespace trimora {
namespace {

/// The box's rectangle in spread coordinates: its frame, or the rectangle its two ends span.
std::optional<xt::FixedRect> boxRectangle(int32_t box)
{
    foundation::BoxRecordLease record = foundation::BoxRecordLease::of(box);
    if (!record)
        return std::nullopt;
    if (xt::shape::isLine(record->shape)) {
        const xt::FixedRect ends = record->geometry.rect;
        return xt::FixedRect{std::min(ends.top, ends.bottom), std::min(ends.left, ends.right),
            std::max(ends.top, ends.bottom), std::max(ends.left, ends.right)};
    }
    if (xt::shape::isFramed(record->shape))
        return xt::FixedRect(record->geometry.rect);
    xt::FixedRect bounds{};
    if (xt::calls::ItemOp224(box, &bounds.top, 0, 0) != 0)
        return std::nullopt;
    return bounds;
}

bool placeRun(MarkRun& run)
{
    if (xt::calls::GetDocumentWindow(run.document, &run.window) != 0 || run.window == 0)
        return false;
    if (run.boxMode()) {
        if (xt::calls::GetBoxBounds(run.box, 0, &run.place) != 0)
            return false;
        run.page = run.place.pageNumber;
    } else {
        if (xt::calls::GetWindowValue3563(run.window, &run.page) != 0 || run.page < 1)
            return false;
        if (xt::calls::PageOp3594(run.window, run.page, 0, &run.place) != 0)
            return false;
    }
    xt::calls::XdnOp519(run.document, &run.pageWidth);
    xt::calls::XdnOp520(run.document, &run.pageHeight);
    int32_t spreadItem = 0;
    if (xt::calls::DocumentOp864(run.document, run.place.spread, &spreadItem) != 0
        || xt::calls::ItemOp224(spreadItem, &run.spread.top, 0, 0) != 0) {
        run.spread = {run.place.pageTop, run.place.pageLeft, run.place.pageTop + run.pageHeight,
            run.place.pageLeft + run.pageWidth};
    }
    return true;
}

/// The box's left and right in the run's coordinates, taken wide: a box may lie anywhere the host holds.
std::pair<int64_t, int64_t> boxSpan(const MarkRun& run, const xt::FixedRect& rect)
{
    const int64_t shift = run.inSpread ? 0 : run.place.pageLeft;
    return {int64_t{rect.left} - shift, int64_t{rect.right} - shift};
}

void holdWithin(Fixed& value, Fixed least, Fixed most)
{
    value = std::clamp(value, least, most);
}

/// Settings read from a document or a preset file may hold any numbers: each length is held within what
/// the application holds, and never below 0, and each position and fold within its reach either way. The
/// sizes a user types or a box gives are within these already, and pass as they are.
void holdLengths(CropSet& s)
{
    for (Fixed* length : {&s.bleedWidth, &s.bleedHeight, &s.trimWidth, &s.trimHeight, &s.safetyWidth, &s.safetyHeight,
             &s.verticalGutter, &s.horizontalGutter, &s.customHorizontalGutter, &s.customVerticalGutter,
             &s.scalePageLength, &s.scaleRealLength, &s.markSpacing, &s.markThickness, &s.markLength})
        holdWithin(*length, 0, kFarthest);
    for (Fixed* position : {&s.verticalPosition, &s.horizontalPosition})
        holdWithin(*position, -kFarthest, kFarthest);
    for (Fixed& fold : s.customHorizontalFolds)
        holdWithin(fold, -kFarthest, kFarthest);
    for (Fixed& fold : s.customVerticalFolds)
        holdWithin(fold, -kFarthest, kFarthest);
}

bool fits(int64_t value)
{
    return value >= -int64_t{kFarthest} && value <= kFarthest;
}

} // namespace

bool MarkRun::boxMode() const
{
    return isBoxMode(mode);
}

xt::FixedPoint MarkRun::toSpread(Fixed x, Fixed y) const
{
    if (inSpread)
        return {y, x};
    // Marks far off a page far along its spread stop at the Fixed range rather than wrap round.
    const auto add = [](Fixed a, Fixed b) {
        const int64_t sum = static_cast<int64_t>(a) + b;
        return static_cast<Fixed>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
    };
    return {add(y, place.pageTop), add(x, place.pageLeft)};
}

std::string_view MarkRun::colourName() const
{
    if (folds)
        return textOf(s.foldColor);
    switch (markClass) {
    case MarkClass::Safety:
        return textOf(s.safetyColor);
    case MarkClass::Bleed:
        return textOf(s.bleedColor);
    case MarkClass::Trim:
        break;
    }
    return textOf(s.trimColor);
}

std::string_view MarkRun::label() const
{
    switch (markClass) {
    case MarkClass::Safety:
        return textOf(s.safetyLabel);
    case MarkClass::Bleed:
        return textOf(s.bleedLabel);
    case MarkClass::Trim:
        break;
    }
    return textOf(s.trimLabel);
}

int64_t bleedSize(int64_t trim, int64_t bleed)
{
    return bleed < kBleedAmountLimit ? trim + 2 * bleed : bleed;
}

int64_t bleedAmount(int64_t trim, int64_t bleed)
{
    return bleed < kBleedAmountLimit ? bleed : (bleed - trim) / 2;
}

bool bleedOn(const CropSet& s)
{
    return s.bleedCropMarks != 0 || s.bleedGuides != 0;
}

RunStart startRun(const CropSet& settings, int16_t mode, int32_t box, xt::DocumentRef document)
{
    MarkRun run;
    run.s = settings;
    holdLengths(run.s);
    run.mode = mode;
    run.box = run.boxMode() ? box : 0;
    run.document = document;
    if ((run.boxMode() && run.box == 0) || !placeRun(run))
        return {std::nullopt, RunRefusal::NoPage};
    CropSet& s = run.s;
    const bool pageMode = !run.boxMode();
    // Taken wide until the run is known to fit, since two settings near the application's limit add up
    // past what a Fixed holds.
    int64_t verticalPosition = s.verticalPosition;
    if (pageMode && bleedOn(s))
        verticalPosition += bleedAmount(s.trimHeight, s.bleedHeight);

    run.inSpread = run.pageWidth < s.trimWidth;
    const int64_t spreadWidth = int64_t{run.spread.right} - run.spread.left;
    const int64_t spreadHeight = int64_t{run.spread.bottom} - run.spread.top;
    int64_t centreX = 0;
    if (run.boxMode()) {
        const std::optional<xt::FixedRect> rect = boxRectangle(run.box);
        if (!rect)
            return {std::nullopt, RunRefusal::NoPage};
        const auto [left, right] = boxSpan(run, *rect);
        centreX = left + (right - left) / 2;
    } else {
        centreX = run.inSpread ? run.spread.left + spreadWidth / 2 : run.pageWidth / 2;
    }
    int64_t centreY = verticalPosition + s.trimHeight / 2;
    if (s.verticalCenter != 0)
        centreY = run.inSpread ? run.spread.top + spreadHeight / 2 : run.pageHeight / 2;

    const int64_t bleedWidth = bleedSize(s.trimWidth, s.bleedWidth);
    const int64_t bleedHeight = bleedSize(s.trimHeight, s.bleedHeight);
    const bool outerIsBleed = pageMode && bleedOn(s);
    const int64_t outerHalfWidth = (outerIsBleed ? bleedWidth : s.trimWidth) / 2;
    const int64_t outerHalfHeight = (outerIsBleed ? bleedHeight : s.trimHeight) / 2;
    if (s.horizontalCenter == 0 && pageMode)
        centreX = s.horizontalPosition + (bleedOn(s) ? bleedWidth : s.trimWidth) / 2;
    for (const int64_t value : {verticalPosition, centreX, centreY, bleedWidth, bleedHeight})
        if (!fits(value))
            return {std::nullopt, RunRefusal::BeyondReach};
    s.verticalPosition = static_cast<Fixed>(verticalPosition);
    run.centreX = static_cast<Fixed>(centreX);
    run.centreY = static_cast<Fixed>(centreY);
    run.outerHalfWidth = static_cast<Fixed>(outerHalfWidth);
    run.outerHalfHeight = static_cast<Fixed>(outerHalfHeight);
    if (!withinReach(run))
        return {std::nullopt, RunRefusal::BeyondReach};
    return {std::move(run), RunRefusal::None};
}

} // namespace trimora
