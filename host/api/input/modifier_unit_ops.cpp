// The user's modifier keys and measurement unit, as the plug-ins read them to choose a step.
#include <utility>

#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "win32/standin.h"
#include "xtapi/measurement_unit.h"
#include "xtapi/ops/resources.h"

namespace host::api {
namespace {

constexpr std::pair<int, int32_t> kModifierKeys[] = {
    {VK_SHIFT, xt::kFirstModifierKey},
    {VK_MENU, xt::kSecondModifierKey},
};

/// Each key is polled as GetAsyncKeyState polls it, so a script's `key shift down` is seen here too.
int32_t GetModifierKeys()
{
    int32_t held = 0;
    for (const auto& [key, flag] : kModifierKeys) {
        if (win32::pollKey(key) < 0)
            held |= flag;
    }
    return held;
}

int16_t GetMeasurementUnit()
{
    return context().measurementUnit();
}

/// A failing call reads as no key held.
int32_t GetModifierKeysFails()
{
    return 0;
}

} // namespace

void registerModifierUnitOps(OperationRegistry& registry)
{
    registry.add<xt::op::GetModifierKeys, &GetModifierKeys, &GetModifierKeysFails>();
    registry.add<xt::op::GetMeasurementUnit, &GetMeasurementUnit>();
}

} // namespace host::api
