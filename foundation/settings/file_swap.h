// Putting a whole new file in the place of an old one through the host's file operations, so that a
// failure at any step leaves the old file where it was.
#pragma once

#include <cstdint>
#include <string>

namespace foundation {

/// Whether a file call failed because the file or its folder is not there.
bool isMissingFile(int16_t status);

/// Moves the finished file `sibling` to `path` (both in `volume`/`folder`, or full paths with 0, 0). The old
/// file at `path` steps aside first rather than being deleted, and comes back when the new one cannot
/// take its place; the sibling is removed on failure. Gives the status of the step that failed, or ok.
int16_t placeFileOver(int16_t volume, int32_t folder, const std::string& sibling, const std::string& path);

} // namespace foundation
