// What the start-up of most plug-ins does first: keep the plug-in's own resource file, and begin
// from the factory settings where nothing is read at start.
#pragma once

#include <cstdint>

#include "xtapi/status.h"

namespace foundation {

/// Asks the host for the plug-in's own resource file and keeps it for `ownResourceFile`.
void keepOwnResourceFile();
/// The plug-in's own resource file as kept at start-up; 0 before.
int16_t ownResourceFile();

/// The whole start-up of a plug-in that keeps no file of its own: its resource file kept, then its
/// settings set to their factory values. Goes in a description's `startUp`.
template <void (*FactorySettings)()>
int32_t startUpWithFactorySettings()
{
    keepOwnResourceFile();
    FactorySettings();
    return xt::kStatusOk;
}

} // namespace foundation
