// The conversions, in whole 16-bit components rounded to the nearest, so that a value converted there
// and back comes home within a step or two.
#include "host/model/colours/colour_value.h"

#include <algorithm>
#include <cmath>

namespace host::model {
namespace {

/// The hue circle: 0xFFFF steps, the last one back at 0.
constexpr double kHueCircle = 65535.0;

uint16_t component(double fraction)
{
    // The fraction is clamped to 0..1, then scaled to a whole component and rounded to the
    // nearest.
    return static_cast<uint16_t>(std::lround(std::clamp(fraction, 0.0, 1.0) * kFullComponent));
}

/// a * b / c, rounded to the nearest (c > 0, all in range).
uint16_t scaled(int64_t a, int64_t b, int64_t c)
{
    // Adding c / 2 before the integer division rounds half up. Example: a = 1, b = 3, c = 2 gives
    // (3 + 1) / 2 = 2 for 1.5.
    return static_cast<uint16_t>((a * b + c / 2) / c);
}

double fractionOf(xt::Fixed shade)
{
    // A shade is a Fixed fraction of xt::kFixedOne; negative shades clamp to 0 and shades above
    // one clamp to 1.
    return std::clamp(static_cast<double>(shade) / xt::kFixedOne, 0.0, 1.0);
}

} // namespace

// Only the RGB and CMYK codes are known. colourModelCode maps any model that is not RGB to the
// CMYK code.
std::optional<ColourModel> colourModelOf(xt::FourLetterCode code)
{
    if (code == xt::kRgbColourModel)
        return ColourModel::Rgb;
    if (code == xt::kCmykColourModel)
        return ColourModel::Cmyk;
    return std::nullopt;
}

xt::FourLetterCode colourModelCode(ColourModel model)
{
    return model == ColourModel::Rgb ? xt::kRgbColourModel : xt::kCmykColourModel;
}

Hsb rgbToHsb(const Rgb& rgb)
{
    const int64_t r = rgb[0], g = rgb[1], b = rgb[2];
    const int64_t high = std::max({r, g, b});
    const int64_t low = std::min({r, g, b});
    const int64_t span = high - low;
    // Black and greys (no span) get hue 0 and saturation 0; their brightness is the highest
    // component.
    if (high == 0 || span == 0)
        return {0, 0, static_cast<uint16_t>(high)};
    double sector = 0; // 0 to 6 round the circle: red, yellow, green, cyan, blue, magenta
    if (high == r)
        sector = static_cast<double>(g - b) / static_cast<double>(span);
    else if (high == g)
        sector = 2 + static_cast<double>(b - r) / static_cast<double>(span);
    else
        sector = 4 + static_cast<double>(r - g) / static_cast<double>(span);
    // When red is highest and blue exceeds green, the sector is negative and is wrapped into 5..6
    // on the magenta side.
    if (sector < 0)
        sector += 6;
    // Example: yellow (red and green full, blue 0) has sector 1, and lround(1 / 6 × 65535) =
    // lround(10922.5) = 10923. Its saturation is scaled(full, full, full), which is full.
    auto hue = static_cast<int64_t>(std::lround(sector / 6 * kHueCircle));
    // A sector just under 6 can round up to the full circle; it is folded back to 0 so hue stays
    // below kHueCircle.
    if (hue >= static_cast<int64_t>(kHueCircle))
        hue -= static_cast<int64_t>(kHueCircle);
    return {static_cast<uint16_t>(hue), scaled(span, kFullComponent, high), static_cast<uint16_t>(high)};
}

Rgb hsbToRgb(const Hsb& hsb)
{
    const double value = hsb[2] / static_cast<double>(kFullComponent);
    const double saturation = hsb[1] / static_cast<double>(kFullComponent);
    // hsb[0] is 16-bit, so only 65535 reaches the circle's end, and it is taken as 0. The hue is
    // then 0 to just under 6.
    const double hue = hsb[0] >= kHueCircle ? 0 : hsb[0] / kHueCircle * 6;
    // Capped at 5 so that a hue within rounding of 6 still indexes a row of the table.
    const int sector = std::min(static_cast<int>(hue), 5);
    const double along = hue - sector;
    const double low = value * (1 - saturation);
    const double falling = value * (1 - saturation * along);
    const double rising = value * (1 - saturation * (1 - along));
    // One row per sector gives red, green and blue. Example: hue 10923 gives sector 1 with `along`
    // just above 0, so at full saturation and value the row {falling, value, low} gives yellow
    // again, with red just under full.
    const double table[6][3] = {
        {value, rising, low}, {falling, value, low}, {low, value, rising},
        {low, falling, value}, {rising, low, value}, {value, low, falling},
    };
    return {component(table[sector][0]), component(table[sector][1]), component(table[sector][2])};
}

Cmyk rgbToCmyk(const Rgb& rgb)
{
    const int64_t high = std::max({int64_t{rgb[0]}, int64_t{rgb[1]}, int64_t{rgb[2]}});
    // Black becomes black ink alone, with no cyan, magenta or yellow.
    if (high == 0)
        return {0, 0, 0, static_cast<uint16_t>(kFullComponent)};
    Cmyk cmyk{};
    // Each ink is how far its component falls short of the highest, relative to the highest. Black
    // is whatever the highest falls short of full. Example: red at the highest and green and blue
    // at half of it give cyan 0 and magenta and yellow at half.
    for (size_t i = 0; i < 3; ++i)
        cmyk[i] = scaled(high - rgb[i], kFullComponent, high);
    cmyk[3] = static_cast<uint16_t>(kFullComponent - high);
    return cmyk;
}

Rgb cmykToRgb(const Cmyk& cmyk)
{
    Rgb rgb{};
    for (size_t i = 0; i < 3; ++i)
        rgb[i] = scaled(kFullComponent - cmyk[i], kFullComponent - cmyk[3], kFullComponent);
    return rgb;
}

std::optional<ColourValue> ColourValue::fromSpecification(const xt::ColourSpecification& specification)
{
    const auto model = colourModelOf(specification.model);
    if (!model)
        return std::nullopt;
    const auto* c = specification.components;
    // An RGB specification uses only the first three components; the fourth is ignored.
    if (*model == ColourModel::Rgb)
        return rgb({c[0], c[1], c[2]});
    return cmyk({c[0], c[1], c[2], c[3]});
}

xt::ColourSpecification ColourValue::specification() const
{
    // Value-initialised, then filled with the model code and the stored components.
    xt::ColourSpecification specification{};
    specification.model = colourModelCode(m_model);
    std::copy(m_components.begin(), m_components.end(), specification.components);
    return specification;
}

Rgb ColourValue::asRgb() const
{
    if (m_model == ColourModel::Rgb)
        return {m_components[0], m_components[1], m_components[2]};
    return cmykToRgb(m_components);
}

Cmyk ColourValue::asCmyk() const
{
    if (m_model == ColourModel::Cmyk)
        return m_components;
    // An RGB value is converted through rgbToCmyk; a CMYK value was returned unchanged above.
    return rgbToCmyk(asRgb());
}

// The shade works as a tint toward white: shade 0 gives white in either model, and a full shade
// gives the colour itself.
Rgb ColourValue::shownAt(xt::Fixed shade) const
{
    const double amount = fractionOf(shade);
    if (m_model == ColourModel::Cmyk) {
        Cmyk inks = m_components;
        // Every CMYK ink, black included, is scaled down toward paper before conversion.
        for (uint16_t& ink : inks)
            ink = static_cast<uint16_t>(std::lround(ink * amount));
        return cmykToRgb(inks);
    }
    Rgb shown = asRgb();
    // Each RGB component moves toward full by the part of the shade left over. Example: red (full,
    // 0, 0) at half shade gives full, half, half, a pink.
    for (uint16_t& c : shown)
        c = static_cast<uint16_t>(std::lround(kFullComponent - (kFullComponent - c) * amount));
    return shown;
}

} // namespace host::model
