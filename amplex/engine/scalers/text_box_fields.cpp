// A text box's record fields and its minimum size.
#include "amplex/engine/scalers/text_box_fields.h"

#include <algorithm>

#include "amplex/engine/scalers/box_origin.h"
#include "amplex/resources/strings.h"
#include "amplex/settings/settings.h"
#include "foundation/binding/calls/memory.h"

namespace amplex {
namespace {

// A factor of exactly one scales in neither phase. A pair of Shrink and Grow calls therefore
// scales each field at most once.
bool goesThisWay(FieldPhase phase, Fixed factor)
{
    return phase == FieldPhase::Shrink ? factor < xt::kFixedOne : factor > xt::kFixedOne;
}

Fixed times(Fixed value, Fixed factor)
{
    return xt::calls::FixedMultiply(value, factor);
}

} // namespace

// The corner and the weight use the smaller factor. The gutter and the insets across use the
// horizontal factor, and the top and bottom insets the vertical one.
void scaleTextBoxFields(xt::BoxRecord& record, FieldPhase phase, Factors factors, Fixed smaller, bool frameHere)
{
    const ScaleSettings& settings = currentSettings();
    xt::TextFields& text = record.content.text;
    if (hasCornerField(record.shape) && settings.ScaleText && goesThisWay(phase, smaller))
        record.corner = times(record.corner, smaller);
    // The weight is left alone when frameHere is false.
    if (frameHere && settings.ScalePictureBoxes && goesThisWay(phase, smaller))
        record.weight = times(record.weight, smaller);
    // The gutter scales only with ScaleAnchoredBoxes on, unlike the insets, which always follow
    // their factor.
    if (goesThisWay(phase, factors.h) && settings.ScaleAnchoredBoxes)
        text.gutter = times(text.gutter, factors.h);
    if (goesThisWay(phase, factors.v))
        text.insetTop = times(text.insetTop, factors.v);
    if (goesThisWay(phase, factors.h)) {
        text.insetsAcross[0] = times(text.insetsAcross[0], factors.h);
        text.insetsAcross[1] = times(text.insetsAcross[1], factors.h);
    }
    if (goesThisWay(phase, factors.v))
        text.insetBottom = times(text.insetBottom, factors.v);
}

void scaleTextBoxLengths(xt::BoxRecord& record, Fixed vertical)
{
    // Both lengths take the vertical factor with no phase test, so they scale on every call.
    record.content.text.lengths[1] = times(record.content.text.lengths[1], vertical);
    record.content.text.lengths[0] = times(record.content.text.lengths[0], vertical);
}

TextBoxMinimum textBoxMinimum(const xt::BoxRecord& record, Fixed horizontal)
{
    const xt::TextFields& text = record.content.text;
    const Fixed frames = sum(record.weight, record.weight);
    // With weight 1 and insets 2 and 3, frames are 2 and the base is 2 + 3 + 2 + 2 = 9, which
    // serves as the minimum height.
    const Fixed base = sum(sum(text.insetTop, text.insetBottom), sum(frames, kFixedTwo));
    // A box of no columns lays its text out in one.
    const int32_t gutters = std::max<int32_t>(text.columns, 1) - 1;
    const Fixed gutter = times(text.gutter, horizontal);
    // The gutter count is turned into Fixed. With 3 columns and a scaled gutter of 3, the
    // allowance is 3 × 2 = 6, so the minimum width is 15.
    const Fixed allowance = times(gutter, gutters * xt::kFixedOne);
    return {base, sum(base, allowance)};
}

void warnIfTextBoxTooSmall(Fixed height, Fixed width, const TextBoxMinimum& minimum)
{
    const bool lowHeight = height < minimum.height;
    const bool lowWidth = width < minimum.width;
    // When both extents fall short, one combined message is shown instead of two.
    if (lowHeight && lowWidth)
        showMinimumSizeWarning(StringMinimumTextBoxBoth, minimum.height, VerticalMeasure);
    else if (lowHeight)
        showMinimumSizeWarning(StringMinimumTextBoxHeight, minimum.height, VerticalMeasure);
    else if (lowWidth)
        showMinimumSizeWarning(StringMinimumTextBoxWidth, minimum.height, HorizontalMeasure);
}

} // namespace amplex
