// ScaleShapeItem and ScaleBezierBox: one scale with two sets of switches.
#include "amplex/engine/scalers/shape_scaler.h"

#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/item_steps.h"
#include "amplex/engine/common/scale_factors.h"
#include "amplex/engine/common/scaled_page.h"
#include "amplex/engine/common/size_warning.h"
#include "amplex/engine/scalers/bezier_picture.h"
#include "amplex/engine/scalers/drop_shadow.h"
#include "amplex/resources/strings.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/shapes.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {
namespace {

/// What differs between the two: the switch that keeps the shape's proportion first, and the switch
/// that lets its point list scale (each together with "Drop Shadows").
struct OutlineSwitches {
    // Pointer to a ScaleSettings member. The shape factors pass through this switch first and then
    // through KeepBezierProportional.
    uint8_t ScaleSettings::*keepFirst;
    // Pointer to a ScaleSettings member. The shape data's rectangle is rewritten only when both
    // this switch and ScaleDropShadows are on.
    uint8_t ScaleSettings::*scalePoints;
    // Only the Bezier set sets this. Even then, the picture is scaled only for a picture-kind
    // record with ScaleBezierShapes on.
    bool scalesPicture;
};

constexpr OutlineSwitches kPointListSwitches{
    &ScaleSettings::KeepLinesProportional, &ScaleSettings::ScaleLineWeights, false};
constexpr OutlineSwitches kBezierSwitches{
    &ScaleSettings::KeepPictureBoxesProportional, &ScaleSettings::ScaleGraphics, true};

constexpr MinimumSizeMessages kPictureBoxMessages{
    StringMinimumPictureBoxBoth, StringMinimumPictureBoxHeight, StringMinimumPictureBoxWidth};

/// The frame needs twice its weight and two points inside.
Fixed minimumExtent(Fixed weight)
{
    // For a weight of 1 this gives 1 + 1 + 2 = 4, in the same Fixed units as the scaled extents it
    // is compared with.
    return sum(sum(weight, weight), kFixedTwo);
}

void scaleOutlineItem(int32_t item, const OutlineSwitches& switches)
{
    xt::calls::SetCurrentBox(item);
    // Returning here touches nothing, so an item off the scaled page keeps its shadow and its
    // record.
    if (!IsOnScaledPage())
        return;
    const ScaleSettings& settings = currentSettings();
    const Factors factors = settingsFactors();
    const Factors shape =
        proportional(proportional(factors, settings.*switches.keepFirst), settings.KeepBezierProportional);
    // The shadow is scaled before the record is leased. A later return for a missing outline does
    // not undo it.
    scaleShadowIfPresent(item);

    foundation::BoxRecordLease record = foundation::BoxRecordLease::ofCurrentItem();
    const auto outline = record ? foundation::shapeDataRect(*record.get()) : std::nullopt;
    // The lease is never stored on this path, so the record stays as it was.
    if (!outline)
        return;
    applyItemOrigin(*outline);
    // The weight shrinks or grows by the smaller shape factor before the minimum is worked out, so
    // the warning compares against the scaled weight.
    if (settings.ScalePictureBoxes)
        record->weight = xt::calls::FixedMultiply(record->weight, shape.smaller());
    // The plain factors and the proportional shape factors are both passed, and scaledRect
    // combines them.
    const FixedRect scaled = scaledRect(*outline, engineState().origin(), factors, shape);
    if (settings.SizeWarnings) {
        // The scaled height comes first and then the width, each against the same minimum.
        warnIfBelowMinimum(difference(scaled.bottom, scaled.top), difference(scaled.right, scaled.left),
            minimumExtent(record->weight), kPictureBoxMessages);
    }
    if (settings.ScaleLines)
        scaleOutsets(record, shape);
    if (settings.ScaleDropShadows && settings.*switches.scalePoints) {
        const xt::Handle data = xt::readAt<xt::Handle>(record.get(), xt::kRecordTopLeft);
        // The scaled rectangle is written into the shape data held in the record's handle, at the
        // header's rect field.
        xt::calls::XsiOp1289(data, *data + offsetof(xt::ShapeDataHeader, rect), &scaled);
    }
    const bool pictureBox = record->kind == static_cast<uint8_t>(xt::BoxKind::Picture);
    if (switches.scalesPicture && pictureBox && settings.ScaleBezierShapes)
        scalePictureInBezierBox(record);
    // All changes made through the lease take effect only here; each earlier return skips the
    // store.
    record.store();
}

} // namespace

void ScaleShapeItem(int32_t item)
{
    scaleOutlineItem(item, kPointListSwitches);
}

void ScaleBezierBox(int32_t item)
{
    scaleOutlineItem(item, kBezierSwitches);
}

} // namespace amplex
