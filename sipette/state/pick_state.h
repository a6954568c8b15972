// What the eyedropper keeps between host messages: its tool number, the tool to go back to, how the
// current pick goes, the mouse hook, the sampling window and the last colour it read off the screen.
#pragma once

#include <cstdint>

#include "win32/windows.h"

namespace sipette {

/// How the current click of the tool goes on: colour sampling (left standing after the pick until
/// the next click), an attribute pick choosing its target, or no pick at all.
enum class PickMode : int16_t { None = 0, Colour = 1, Target = 2 };

struct PickState {
    int16_t toolNumber = 0;
    /// The last tool in hand that was not the eyedropper.
    int32_t lastTool = 0;
    PickMode mode = PickMode::None;
    HHOOK hook = nullptr;
    HWND samplingWindow = nullptr;
    COLORREF lastSample = CLR_INVALID;
    /// Set by a dialog the user cancelled.
    bool cancelled = false;
    /// Set once the user has been told of a host call that failed during the current pick.
    bool told = false;
};

PickState& pickState();

/// Keeps `tool` as the tool to go back to, unless it is the eyedropper itself.
void rememberTool(int32_t tool);

/// Tells the user `message` once per pick.
void tellOnce(const char* message);

} // namespace sipette
