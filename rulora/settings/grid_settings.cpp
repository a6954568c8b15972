// The working GridSettings, its factory values and the check of a record read from a file.
#include "rulora/settings/grid_settings.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace rulora {
namespace {

bool isSwitch(uint8_t value)
{
    return value <= 1;
}

bool isGridColour(int16_t index)
{
    return index >= 0 && index < kGridColourCount;
}

// std::clamp requires lowest to be no greater than highest, and every call below keeps to that.
Fixed held(Fixed value, Fixed lowest, Fixed highest)
{
    return std::clamp(value, lowest, highest);
}

} // namespace

GridSettings& gridSettings()
{
    // The lambda runs once, on the first call. It sets the factory values and also FromPage and
    // ToPage, which SetGridDefaults leaves alone.
    static GridSettings settings = [] {
        GridSettings made{};
        SetGridDefaults(made);
        made.FromPage = 1;
        made.ToPage = 1;
        return made;
    }();
    return settings;
}

void SetGridDefaults(GridSettings& s)
{
    s.AutoFit = FitMarginToMargin;
    s.HorizontalOn = 1;
    s.HStart = 0;
    s.HSpacing = 36 * kPoint;
    s.HGutter = 12 * kPoint;
    s.HRepeat = 6;
    s.HColour = 1;
    s.HMovable = 0;
    s.HMeasurement = 0;
    s.VerticalOn = 1;
    s.VStart = 0;
    s.VSpacing = 36 * kPoint;
    s.VGutter = 12 * kPoint;
    s.VRepeat = 6;
    s.VColour = 1;
    s.VMovable = 0;
    s.VMeasurement = 0;
    s.LockToBaseline = 0;
    s.GridPreset = 0;
    s.BaselineGridOn = 0;
    s.FirstLineSize = 0;
    s.Leading = 12 * kPoint;
    s.LineCounts = 0;
    s.MarginTop = 72 * kPoint;
    s.MarginInside = 72 * kPoint;
    s.MarginOutside = 72 * kPoint;
    s.MarginBottom = 72 * kPoint;
    s.ApplyMargins = 0;
    s.KeepHSpacing = 0;
    s.KeepHGutter = 0;
    s.KeepHRepeat = 0;
    s.KeepVSpacing = 0;
    s.KeepVGutter = 0;
    s.KeepVRepeat = 0;
    s.RangeMode = RangeCurrentPage;
}

bool settleGridSettings(GridSettings& s)
{
    // These are the sixteen one-byte switches. A byte of 2 or more in any of them marks the record
    // as damaged.
    const std::array<uint8_t, 16> switches = {s.HorizontalOn, s.HMovable, s.HMeasurement, s.VerticalOn, s.VMovable,
        s.VMeasurement, s.LockToBaseline, s.BaselineGridOn, s.LineCounts, s.ApplyMargins, s.KeepHSpacing,
        s.KeepHGutter, s.KeepHRepeat, s.KeepVSpacing, s.KeepVGutter, s.KeepVRepeat};
    // AutoFit 2, the popup's asterisk row, is refused like any other unlisted value, and both
    // colours must be 0 to 12.
    const bool known = (s.AutoFit == FitMarginToMargin || s.AutoFit == FitEdgeToEdge || s.AutoFit == FitManual)
        && s.RangeMode >= RangeCurrentPage && s.RangeMode <= RangeDocument && isGridColour(s.HColour)
        && isGridColour(s.VColour) && std::all_of(switches.begin(), switches.end(), isSwitch);
    if (!known)
        return false;
    // From here on, out-of-range values are held at the limits rather than refused: an HRepeat of
    // 1 becomes 2, one of 20000 becomes 16383, and a Leading of 0 becomes 2 points (0x20000).
    s.HStart = held(s.HStart, -kMostLength, kMostLength);
    s.VStart = held(s.VStart, -kMostLength, kMostLength);
    s.HSpacing = held(s.HSpacing, 0, kMostLength);
    s.VSpacing = held(s.VSpacing, 0, kMostLength);
    s.HGutter = held(s.HGutter, 0, kMostLength);
    s.VGutter = held(s.VGutter, 0, kMostLength);
    s.HRepeat = std::clamp(s.HRepeat, kFewestRepeats, kMostRepeats);
    s.VRepeat = std::clamp(s.VRepeat, kFewestRepeats, kMostRepeats);
    s.FirstLineSize = held(s.FirstLineSize, 0, kMostTextSize);
    s.Leading = held(s.Leading, kLeastLeading, kMostTextSize);
    s.MarginTop = held(s.MarginTop, -kMostLength, kMostLength);
    s.MarginInside = held(s.MarginInside, -kMostLength, kMostLength);
    s.MarginOutside = held(s.MarginOutside, -kMostLength, kMostLength);
    s.MarginBottom = held(s.MarginBottom, -kMostLength, kMostLength);
    // Only the lower bound is held for GridPreset and the two pages; a page of 0 or less becomes
    // 1.
    s.GridPreset = std::max<int16_t>(s.GridPreset, 0);
    s.FromPage = std::max(s.FromPage, 1);
    s.ToPage = std::max(s.ToPage, 1);
    return true;
}

std::optional<GridSettings> gridSettingsFromBytes(const void* bytes, size_t size)
{
    // Only a buffer of exactly 112 bytes is read, so a shorter or longer file gives nullopt.
    if (!bytes || size != sizeof(GridSettings))
        return std::nullopt;
    GridSettings read;
    // Copying into a local record reads the bytes whatever their alignment, so the caller gets
    // either a whole settled record or nothing.
    std::memcpy(&read, bytes, sizeof read);
    if (!settleGridSettings(read))
        return std::nullopt;
    return read;
}

} // namespace rulora
