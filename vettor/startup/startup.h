// Vettor's start-up work at the end of its level-200 set-up.
#pragma once

#include <cstdint>

namespace vettor {

/// Keeps the current resource file and reads the preferences: 0, or 0x51000401 when the preference file
/// cannot be opened or read, and the plug-in does not load.
int32_t vettorStartUp();

/// The resource file that was current while Vettor set itself up: its own.
int16_t ownResourceFile();

} // namespace vettor
