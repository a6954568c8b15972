// Setting up a run: the page, the spread, the coordinates and the centre.
#include "trimora/engine/mark_run.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/page_setup.h"
#include "foundation/binding/calls/pages.h"
#include "foundation/document/box_record_lease.h"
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

Fixed half(Fixed value)
{
    return value / 2;
}

constexpr Fixed kLongestLength = 0x270F0000;   // 9999 pt, the most a settings field takes
constexpr Fixed kLongestMark = 1000 * xt::kFixedOne;

void holdWithin(Fixed& value, Fixed least, Fixed most)
{
    value = std::clamp(value, least, most);
}

/// Settings read from a document or a preset file may hold any numbers: each length is held within what
/// its field takes (the marks' own sizes within 1000 pt), so that no sum of them leaves the Fixed range.
void holdLengths(CropSet& s)
{
    for (Fixed* length : {&s.bleedWidth, &s.bleedHeight, &s.trimWidth, &s.trimHeight, &s.safetyWidth, &s.safetyHeight,
             &s.verticalPosition, &s.horizontalPosition, &s.verticalGutter, &s.horizontalGutter,
             &s.customHorizontalGutter, &s.customVerticalGutter, &s.scalePageLength, &s.scaleRealLength})
        holdWithin(*length, 0, kLongestLength);
    for (Fixed* mark : {&s.markSpacing, &s.markThickness, &s.markLength})
        holdWithin(*mark, 0, kLongestMark);
    for (Fixed& fold : s.customHorizontalFolds)
        holdWithin(fold, -kLongestLength, kLongestLength);
    for (Fixed& fold : s.customVerticalFolds)
        holdWithin(fold, -kLongestLength, kLongestLength);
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

Fixed bleedSize(Fixed trim, Fixed bleed)
{
    return bleed < kBleedAmountLimit ? trim + 2 * bleed : bleed;
}

Fixed bleedAmount(Fixed trim, Fixed bleed)
{
    return bleed < kBleedAmountLimit ? bleed : (bleed - trim) / 2;
}

bool bleedOn(const CropSet& s)
{
    return s.bleedCropMarks != 0 || s.bleedGuides != 0;
}

std::optional<MarkRun> startRun(const CropSet& settings, int16_t mode, int32_t box, xt::DocumentRef document)
{
    MarkRun run;
    run.s = settings;
    holdLengths(run.s);
    run.mode = mode;
    run.box = run.boxMode() ? box : 0;
    run.document = document;
    if ((run.boxMode() && run.box == 0) || !placeRun(run))
        return std::nullopt;
    CropSet& s = run.s;
    const bool pageMode = !run.boxMode();
    if (pageMode && bleedOn(s))
        s.verticalPosition += s.bleedHeight < kBleedAmountLimit ? s.bleedHeight : (s.bleedHeight - s.trimHeight) / 2;

    run.inSpread = run.pageWidth < s.trimWidth;
    const Fixed spreadWidth = run.spread.right - run.spread.left;
    const Fixed spreadHeight = run.spread.bottom - run.spread.top;
    if (run.boxMode()) {
        const std::optional<xt::FixedRect> rect = boxRectangle(run.box);
        if (!rect)
            return std::nullopt;
        const Fixed left = run.inSpread ? rect->left : rect->left - run.place.pageLeft;
        const Fixed right = run.inSpread ? rect->right : rect->right - run.place.pageLeft;
        run.centreX = left + half(right - left);
    } else {
        run.centreX = run.inSpread ? run.spread.left + half(spreadWidth) : half(run.pageWidth);
    }
    if (s.verticalCenter != 0)
        run.centreY = run.inSpread ? run.spread.top + half(spreadHeight) : half(run.pageHeight);
    else
        run.centreY = s.verticalPosition + half(s.trimHeight);

    const Fixed bleedWidth = bleedSize(s.trimWidth, s.bleedWidth);
    const Fixed bleedHeight = bleedSize(s.trimHeight, s.bleedHeight);
    const bool outerIsBleed = pageMode && bleedOn(s);
    run.outerHalfWidth = half(outerIsBleed ? bleedWidth : s.trimWidth);
    run.outerHalfHeight = half(outerIsBleed ? bleedHeight : s.trimHeight);
    if (s.horizontalCenter == 0 && pageMode) {
        run.centreX = s.horizontalPosition + half(bleedWidth);
        if (!bleedOn(s))
            run.centreX = s.horizontalPosition + half(s.trimWidth);
    }
    return run;
}

} // namespace trimora
