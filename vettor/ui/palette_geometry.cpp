// The palette's geometry as pure arithmetic.
#include "vettor/ui/palette_geometry.h"

#include <algorithm>

namespace vettor {
namespace {

constexpr int32_t kDefaultLeft = 72;
constexpr int32_t kDefaultTop = 200;
constexpr int32_t kDefaultHeight = 207;

/// `at` moved so that [at, at + size) lies within [low, high) where it fits, else at `low`.
int32_t heldWithin(int32_t at, int32_t size, int32_t low, int32_t high)
{
    // Where the span fits, `at` is pulled back so that it ends by `high`; where it does not, `low`
    // wins. For example, at 1900, size 248 and range [0, 1920) give min(1900, 1672) = 1672, and
    // max(0, 1672) = 1672.
    return std::max(low, std::min(at, high - size));
}

} // namespace

int32_t paletteWidth(int32_t hostWidth)
{
    return hostWidth > kWideHostWidth ? kWidePaletteWidth : kNarrowPaletteWidth;
}

int32_t snapListRows(int32_t listTop, int32_t height)
{
    // The 16-bit cast wraps any difference outside −32768..32767.
    const auto below = static_cast<int16_t>(height - listTop);
    // Rounds to the nearest whole row. For example, listTop 40 and height 207 give below 167, then
    // (167 + 7) / 14 = 12 rows, which is 168 pixels, so the result is 40 + 168 + 1 = 209.
    return listTop + (below + kListRowHeight / 2) / kListRowHeight * kListRowHeight + 1;
}

xt::WindowRect palettePlace(const SpotPalettePrefs& prefs, int32_t listTop, int32_t width, const xt::WindowRect& screen)
{
    const bool saved = hasSavedPlace(prefs);
    const int32_t left = saved ? prefs.left : kDefaultLeft;
    const int32_t top = saved ? prefs.top : kDefaultTop;
    const int32_t asked = saved ? prefs.bottom - prefs.top : kDefaultHeight;
    // Keeping the upper bound at or above the minimum keeps std::clamp's low ≤ high precondition.
    const int32_t screenHeight = std::max(screen.bottom - screen.top, kMinimumPaletteHeight);
    const int32_t height = std::clamp(snapListRows(listTop, asked), kMinimumPaletteHeight, screenHeight);
    const int32_t placedLeft = heldWithin(left, width, screen.left, screen.right);
    const int32_t placedTop = heldWithin(top, height, screen.top, screen.bottom);
    return {placedLeft, placedTop, placedLeft + width, placedTop + height};
}

} // namespace vettor
