// Naming a sampled colour by its components, each written by the host as the user reads numbers.
#include "sipette/engine/colour/colour_name.h"

#include <algorithm>
#include <cstring>

#include "foundation/binding/calls/dialogs.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/dialogs.h"

namespace sipette {
namespace {

/// One component: its letter and its value as the host writes it.
std::string part(const char* letter, const std::optional<std::string>& number)
{
    return std::string(letter) + " " + number.value_or("");
}

/// An 8-bit value as a whole number.
std::optional<std::string> wholeNumber(uint16_t component)
{
    return FormatNumberText(xt::UnitPlainNumber, (component / 256) * xt::kFixedOne);
}

/// A 0..0xFFFF component as the percentage it is, the host's percent sign left off.
std::optional<std::string> percentage(uint16_t component)
{
    auto text = FormatNumberText(xt::UnitPercent, component);
    if (text && !text->empty())
        text->pop_back();
    return text;
}

} // namespace

std::optional<std::string> FormatNumberText(int32_t unit, xt::Fixed value)
{
    xt::TextObject text = nullptr;
    uint8_t ok = 0;
    xt::calls::FormatMeasurement(value, &text, unit, 0, &ok);
    if (ok != 1) {
        foundation::takeText(text);
        return std::nullopt;
    }
    return foundation::takeText(text);
}

std::string ColorNameText(SampledColor& colour)
{
    std::string name;
    if (colour.model == ColourModel::Rgb) {
        name = part("R", wholeNumber(colour.red)) + " " + part("G", wholeNumber(colour.green)) + " "
            + part("B", wholeNumber(colour.blue));
    } else {
        name = part("C", percentage(colour.cyan)) + " " + part("M", percentage(colour.magenta)) + " "
            + part("Y", percentage(colour.yellow)) + " " + part("K", percentage(colour.black));
    }
    setColourName(colour, name);
    return name;
}

void setColourName(SampledColor& colour, std::string_view name)
{
    colour.name.fill(0);
    const size_t length = std::min(name.size(), kMostNameLength);
    std::memcpy(colour.name.data(), name.data(), length);
}

} // namespace sipette
