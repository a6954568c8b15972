// Naming a sampled colour by its components, each written by the host as the user reads numbers.
#include "sipette/engine/colour/colour_name.h"

#include <algorithm>
#include <cstring>

#include "foundation/text/measurement_text.h"
#include "xtapi/dialogs.h"

namespace sipette {
namespace {

/// One component: its letter and its value as the host writes it.
std::string part(const char* letter, const std::string& number)
{
    return std::string(letter) + " " + number;
}

/// A component as the whole 8-bit value it is stored as.
std::string wholeNumber(uint16_t component)
{
    return foundation::MeasurementToCString(xt::UnitPlainNumber, eightBitOf(component) * xt::kFixedOne);
}

/// A 0..0xFFFF component as the percentage it is, the host's percent sign left off.
std::string percentage(uint16_t component)
{
    std::string text = foundation::MeasurementToCString(xt::UnitPercent, component);
    if (!text.empty())
        text.pop_back();
    return text;
}

} // namespace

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
