// The info line: names through the host's label, components through its conversion and its percent format.
#include "vettor/engine/colours/colour_info.h"

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/text/measurement_text.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/colour_records.h"
#include "xtapi/dialogs.h"

namespace vettor {
namespace {

/// The target and component codes of the conversion to four components (the bytes "XPTR" in memory).
constexpr xt::FourLetterCode kCmykTarget = 0x52545058;
constexpr int32_t kComponentsWanted = -4;
constexpr xt::Fixed kFullShade = 0x10000;

/// The component as the host writes a percentage, its sign cut off; "?" when the host cannot write it.
std::string percentText(uint16_t component)
{
    std::string written = foundation::MeasurementToCString(xt::UnitPercent, static_cast<xt::Fixed>(component));
    if (written.empty())
        return "?";
    written.pop_back();
    return written;
}

} // namespace

std::optional<std::array<uint16_t, 4>> colourCmyk(int32_t list, int16_t colour)
{
    xt::Handle scratch = xt::calls::NewHandle(0);
    if (!scratch)
        return std::nullopt;
    std::array<uint16_t, 4> components{};
    int32_t size = 0;
    const int32_t status = xt::calls::ColorOp374(list, colour, kFullShade, kCmykTarget, kComponentsWanted,
        components.data(), &size, scratch, 0);
    xt::calls::DisposeHandle(scratch);
    if (status != 0)
        return std::nullopt;
    return components;
}

std::string cmykText(const std::array<uint16_t, 4>& components)
{
    constexpr char kLetters[] = {'C', 'M', 'Y', 'K'};
    std::string text;
    for (size_t i = 0; i < components.size(); ++i) {
        if (i != 0)
            text += ' ';
        text += kLetters[i];
        text += percentText(components[i]);
    }
    return text;
}

std::string colourInfoText(int32_t list, int16_t colour)
{
    std::string text = foundation::takeText(xt::calls::ColorOp4870(list, colour));
    if (const auto components = colourCmyk(list, colour))
        text += "\n" + cmykText(*components);
    return text;
}

} // namespace vettor
