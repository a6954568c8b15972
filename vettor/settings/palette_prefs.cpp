// The palette preference record: its defaults and the check of stored bytes.
#include "vettor/settings/palette_prefs.h"

#include <cstring>

namespace vettor {
namespace {

/// Screen coordinates are 16-bit: a rectangle beyond them was never a palette's.
constexpr int32_t kScreenLimit = 32767;

bool onScreen(int32_t value)
{
    return value >= -kScreenLimit && value <= kScreenLimit;
}

} // namespace

SpotPalettePrefs defaultPalettePrefs()
{
    return {0, {0, 0, 0}, 72, 200, 320, 407};
}

bool hasSavedPlace(const SpotPalettePrefs& prefs)
{
    return prefs.left != kNoSavedPlace || prefs.top != kNoSavedPlace;
}

std::optional<SpotPalettePrefs> readPalettePrefs(const void* bytes, size_t count)
{
    if (!bytes || count != kPrefsSize)
        return std::nullopt;
    SpotPalettePrefs prefs{};
    std::memcpy(&prefs, bytes, sizeof prefs);
    if (prefs.shown > 1)
        return std::nullopt;
    if (!hasSavedPlace(prefs))
        return prefs;
    const bool inRange = onScreen(prefs.left) && onScreen(prefs.top) && onScreen(prefs.right) && onScreen(prefs.bottom);
    if (!inRange || prefs.right <= prefs.left || prefs.bottom <= prefs.top)
        return std::nullopt;
    return prefs;
}

} // namespace vettor
