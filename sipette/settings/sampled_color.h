// The sampled colour and the choices the Create New Color dialog makes for it: the one record the
// eyedropper, the colour builder and the dialog share. It lives in memory only and starts from the
// defaults at every start of the host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "xtapi/types.h"

namespace sipette {

enum class ColourModel : int16_t { Rgb = 0, Cmyk = 1 };

/// Which way round the hue circle the harmony colours go from the sampled one.
enum class HarmonyDirection : int16_t { Both = 0, Warmer = 1, Cooler = 2 };

inline constexpr int16_t kLeastHarmonyCount = 1;
inline constexpr int16_t kMostHarmonyCount = 36;
inline constexpr int16_t kLeastHarmonyRange = 1;
inline constexpr int16_t kMostHarmonyRange = 360;
/// The longest colour name the host keeps; the record's name holds it and its terminating zero.
inline constexpr size_t kMostNameLength = 255;

/// An 8-bit screen or field value as a component: 0 to 0, 255 to the full 0xFFFF, each step 257, so that
/// the component reads back as the value it came from.
constexpr uint16_t componentOf8Bit(uint8_t value)
{
    return static_cast<uint16_t>(value * 257);
}

/// A component as the 8-bit value that stands nearest to it, as the user reads it in a field, in a name
/// and in the colour list.
constexpr uint8_t eightBitOf(uint16_t component)
{
    return static_cast<uint8_t>((component * 255 + 0xFFFF / 2) / 0xFFFF);
}

struct SampledColor {
    /// Components 0 to 0xFFFF; a screen sample is stored as its 8-bit value x 257.
    uint16_t red = 0, green = 0, blue = 0;
    uint16_t cyan = 0, magenta = 0, yellow = 0, black = 0;
    ColourModel model = ColourModel::Rgb;
    bool makeDark = false;
    /// The darker tint's amount, a 16.16 fraction.
    xt::Fixed darkAmount = 0;
    bool makeComp = false;
    bool makeHarmony = false;
    int16_t harmonyCount = 2;
    int16_t harmonyRange = 90;
    HarmonyDirection direction = HarmonyDirection::Both;
    std::array<char, kMostNameLength + 1> name{};

    std::array<uint16_t, 3> rgb() const { return {red, green, blue}; }
    std::array<uint16_t, 4> cmyk() const { return {cyan, magenta, yellow, black}; }
    void setRgb(const std::array<uint16_t, 3>& value);
    void setCmyk(const std::array<uint16_t, 4>& value);
};

/// The dark amount start-up writes: one half.
inline constexpr xt::Fixed kStartDarkAmount = 0x8000;

/// The plug-in's one sampled colour.
SampledColor& sampledColor();
/// Back to the values at load (the dark amount 0 until start-up sets it).
void resetSampledColor();

} // namespace sipette
