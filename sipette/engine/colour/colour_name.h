// The name a sampled colour gets by its components: "R 255 G 0 B 0", or "C 0 M 100 Y 100 K 0".
#pragma once

#include <string>
#include <string_view>

#include "sipette/settings/sampled_color.h"

namespace sipette {

/// The component name of the colour in its model, also kept as the colour's name.
std::string ColorNameText(SampledColor& colour);

/// Copies `name` into the colour's name, cut to what the record holds.
void setColourName(SampledColor& colour, std::string_view name);

} // namespace sipette
