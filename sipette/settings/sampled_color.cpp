// The plug-in's one sampled colour.
#include "sipette/settings/sampled_color.h"

namespace sipette {

void SampledColor::setRgb(const std::array<uint16_t, 3>& value)
{
    red = value[0];
    green = value[1];
    blue = value[2];
}

void SampledColor::setCmyk(const std::array<uint16_t, 4>& value)
{
    cyan = value[0];
    magenta = value[1];
    yellow = value[2];
    black = value[3];
}

SampledColor& sampledColor()
{
    // One record for the module's life, made on first use.
    static SampledColor colour;
    return colour;
}

void resetSampledColor()
{
    // A whole default record, so the dark amount drops to 0; only start-up writes
    // kStartDarkAmount.
    sampledColor() = SampledColor{};
}

} // namespace sipette
