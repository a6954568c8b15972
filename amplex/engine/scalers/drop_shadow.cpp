// Scaling an item's drop shadow through the host's drop-shadow component.
#include "amplex/engine/scalers/drop_shadow.h"

#include <algorithm>

#include "amplex/settings/settings.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/component_calls.h"
#include "foundation/plugin/skeleton.h"

namespace amplex {
namespace {

template <class Function>
Function slotOf(xt::DropShadowSlot slot)
{
    // Returns null when the host has no table for the drop-shadow component. Otherwise the slot
    // indexes the table's function pointers.
    auto* table = static_cast<void* const*>(foundation::componentTable(xt::kDropShadowComponent));
    if (!table)
        return nullptr;
    return reinterpret_cast<Function>(table[slot]);
}

} // namespace

xt::Fixed shadowFactor(xt::Fixed horizontal, xt::Fixed vertical)
{
    // Scaling by 1.5 across and 0.8 down gives 0.8, so both offsets shrink alike.
    return std::min(horizontal, vertical);
}

void ScaleDropShadow(int32_t item)
{
    const ScaleSettings& settings = currentSettings();
    if (!settings.ScaleShadowOffsets)
        return;
    const auto getShadow = slotOf<xt::GetDropShadowFn>(xt::GetDropShadowSlot);
    const auto setShadow = slotOf<xt::SetDropShadowFn>(xt::SetDropShadowSlot);
    // Both slots are needed, because the shadow is read, changed and written back.
    if (!getShadow || !setShadow)
        return;
    xt::DropShadowRecord shadow{};
    // A nonzero result from the getter leaves the item's shadow untouched.
    if (getShadow(item, &shadow) != 0)
        return;
    const xt::Fixed factor = shadowFactor(settings.HorizontalFactor, settings.VerticalFactor);
    shadow.offsetAcross = xt::calls::FixedMultiply(shadow.offsetAcross, factor);
    shadow.offsetDown = xt::calls::FixedMultiply(shadow.offsetDown, factor);
    setShadow(item, &shadow);
}

void scaleShadowIfPresent(int32_t item)
{
    uint8_t hasShadow = 0;
    // The flag starts at 0, so the shadow is scaled only when this call sets it.
    xt::calls::DropShadowOp8(item, &hasShadow, 0);
    if (hasShadow)
        ScaleDropShadow(item);
}

} // namespace amplex
