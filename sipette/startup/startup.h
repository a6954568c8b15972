// Sipette's start-up and host messages: its tool in the host's palette, the mouse hook, idle time and quit.
#pragma once

#include <cstdint>

#include "win32/windows.h"

namespace sipette {

/// Adds the eyedropper to the host's tool palette and keeps its number.
int32_t registerEyedropperTool();
/// The dark amount, the tool's set-up and the mouse hook on the host's thread.
int32_t sipetteStartUp();

/// Keeps the tool in hand as the one to go back to, unless it is the eyedropper.
int32_t OnIdleSipette(void* block);
/// Takes the mouse hook off the host's thread.
int32_t OnQuit(void* block);

/// The mouse hook: while no pick runs, the tool in hand is kept as the one to go back to.
LRESULT CALLBACK EyedropperHookProc(int code, WPARAM wParam, LPARAM lParam);

} // namespace sipette
