// Harmony steps, offsets and hues, and the names of the colours made from a sample.
#include "sipette/engine/colour/harmony.h"

#include <algorithm>

namespace sipette {
namespace {

constexpr int32_t kHueModulus = 65535;
constexpr int32_t kNearBase = 10;

} // namespace

int32_t harmonyStep(xt::Fixed share, int16_t count)
{
    if (count < 1)
        return 0;
    // With a share of 0x5555 and a count of 4, parts is 16383 and the step is 357886635 >> 16 =
    // 5460.
    const int64_t parts = kHueModulus / count;
    // An arithmetic shift rounds toward minus infinity, as FixedToInt does.
    return static_cast<int32_t>((int64_t{share} * parts) >> 16);
}

int16_t harmonyOffset(HarmonyDirection direction, int16_t count, int32_t step)
{
    switch (direction) {
    case HarmonyDirection::Both: return static_cast<int16_t>(count * step / 2);
    case HarmonyDirection::Warmer: return static_cast<int16_t>(count * step);
    case HarmonyDirection::Cooler: return 0;
    }
    return 0;
}

uint16_t rgbHarmonyHue(int32_t index, int32_t step, int16_t offset, uint16_t base)
{
    // A negative sum keeps its sign through %, so it is moved up by 65536. For index 1, step 5460,
    // offset 10920 and base 0 the sum is -5460, which gives 60076.
    const int64_t remainder = (int64_t{index} * step - offset + base) % kHueModulus;
    return static_cast<uint16_t>(remainder < 0 ? 65536 + remainder : remainder);
}

bool repeatsBaseHue(uint16_t hue, uint16_t base)
{
    // The bounds are compared as int, not wrapped, so a base of 5 accepts hues 0 to 15.
    return base - kNearBase <= hue && hue <= base + kNearBase;
}

uint16_t cmykHarmonyHue(int32_t index, int32_t step, uint16_t base)
{
    return static_cast<uint16_t>((int64_t{index} * step + base) % kHueModulus);
}

std::string harmonySuffix(int32_t index)
{
    // Indices under 10 get a leading zero: 3 gives " H03" and 12 gives " H12".
    return std::string(" H") + (index < 10 ? "0" : "") + std::to_string(index);
}

std::string nameWithSuffix(std::string_view base, std::string_view suffix)
{
    // Only the base is cut, never the suffix. A suffix at least kMostNameLength long leaves no
    // room for the base.
    const size_t room = kMostNameLength > suffix.size() ? kMostNameLength - suffix.size() : 0;
    return std::string(base.substr(0, std::min(base.size(), room))) + std::string(suffix);
}

} // namespace sipette
