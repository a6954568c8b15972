// Sipette's start-up and host messages.
#include "sipette/startup/startup.h"

#include "foundation/binding/calls/input.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/palettes.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/plugin/plugin_state.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/resources/sipette_id.h"
#include "sipette/settings/sampled_color.h"
#include "sipette/state/pick_state.h"

namespace sipette {

int32_t registerEyedropperTool()
{
    // The icon found by its resource id is registered under Sipette's id. The number returned is
    // kept so that rememberTool can skip the eyedropper itself.
    const int32_t icon = xt::calls::ToolboxOp1981(ToolIcon, 0);
    pickState().toolNumber = static_cast<int16_t>(xt::calls::ResourceFileOp1843(kSipetteId, 0, icon));
    return 0;
}

int32_t sipetteStartUp()
{
    // Written here because a default or reset record holds 0.
    sampledColor().darkAmount = kStartDarkAmount;
    xt::calls::ToolboxOp2165();
    // A mouse hook on the host's own thread only. Its handle is kept for CallNextHookEx and for
    // OnQuit to remove it.
    pickState().hook = SetWindowsHookExA(WH_MOUSE, &EyedropperHookProc,
        static_cast<HINSTANCE>(foundation::pluginState().instance()), GetCurrentThreadId());
    return 0;
}

int32_t OnIdleSipette(void*)
{
    rememberTool(xt::calls::GetCurrentTool());
    return 0;
}

int32_t OnQuit(void*)
{
    PickState& state = pickState();
    // A null handle, from a failed install or an earlier quit, is not unhooked; it is cleared so
    // that a second quit does nothing.
    if (state.hook)
        UnhookWindowsHookEx(state.hook);
    state.hook = nullptr;
    return 0;
}

LRESULT CALLBACK EyedropperHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    PickState& state = pickState();
    // During a pick the kept tool is left alone. Each event is passed on either way.
    if (state.mode == PickMode::None)
        rememberTool(xt::calls::GetCurrentTool());
    return CallNextHookEx(state.hook, code, wParam, lParam);
}

} // namespace sipette
