// The colours made from a sample: planned first, then made through the host in the order the host's
// colour list expects (the base colour's number first, each colour opened, given its value, named and
// committed).
#include "sipette/engine/colour/colour_builder.h"

#include <algorithm>
#include <optional>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/host_failures.h"
#include "foundation/binding/undo_step.h"
#include "sipette/engine/colour/harmony.h"
#include "sipette/state/pick_state.h"
#include "xtapi/colour_records.h"

namespace sipette {
namespace {

using Rgb = std::array<uint16_t, 3>;
using Cmyk = std::array<uint16_t, 4>;
using Hsb = std::array<uint16_t, 3>;

// Hues are taken modulo kHueModulus, so adding kHalfCircle moves a hue halfway round: 0x9000 +
// 0x8000 = 69632, which wraps to 4097.
constexpr uint16_t kHalfCircle = 0x8000;
constexpr int32_t kHueModulus = 65535;
constexpr int32_t kDegreesInCircle = 360;
/// ColorOp370's code for the spot switch, and the value that makes the colour process.
constexpr int32_t kSpotCode = 1;
constexpr int32_t kProcess = 0;

Hsb toHsb(const Rgb& rgb)
{
    Hsb hsb{};
    xt::calls::RgbToHsb(rgb.data(), hsb.data());
    return hsb;
}

Rgb toRgb(const Hsb& hsb)
{
    Rgb rgb{};
    xt::calls::HsbToRgb(hsb.data(), rgb.data());
    return rgb;
}

Cmyk toCmyk(const Rgb& rgb)
{
    Cmyk cmyk{};
    xt::calls::RgbToCmyk(rgb.data(), cmyk.data());
    return cmyk;
}

Rgb cmykToRgb(const Cmyk& cmyk)
{
    Rgb rgb{};
    xt::calls::CmykToRgb(cmyk.data(), rgb.data());
    return rgb;
}

// RGB goes into the four-slot component array with the fourth slot zero, which is the form
// makeColour takes for either model.
std::array<uint16_t, 4> fromRgb(const Rgb& rgb)
{
    return {rgb[0], rgb[1], rgb[2], 0};
}

// Scales a component by a Fixed amount through the host and holds the product within 0..0xFFFF, so
// a product past the top saturates rather than wraps.
uint16_t darker(uint16_t component, xt::Fixed amount)
{
    return static_cast<uint16_t>(std::clamp<xt::Fixed>(xt::calls::FixedMultiply(component, amount), 0, 0xFFFF));
}

/// Where the plan's colours go, before any is named.
struct Plan {
    PlannedColour base;
    std::optional<PlannedColour> dark;
    std::optional<PlannedColour> comp;
    std::vector<PlannedColour> harmonies;
};

// The harmony range in degrees becomes a Fixed share of the circle, so 120 of 360 gives 0x5555.
int32_t stepOf(const SampledColor& colour)
{
    const xt::Fixed share = xt::calls::FixedDivide(colour.harmonyRange * xt::kFixedOne, kDegreesInCircle * xt::kFixedOne);
    return harmonyStep(share, colour.harmonyCount);
}

void planRgb(const SampledColor& colour, const std::string& name, Plan& plan)
{
    const Rgb base = colour.rgb();
    plan.base.components = fromRgb(base);
    if (colour.makeDark) {
        const Rgb dark = {darker(base[0], colour.darkAmount), darker(base[1], colour.darkAmount), darker(base[2], colour.darkAmount)};
        plan.dark = PlannedColour{nameWithSuffix(name, " Dark"), fromRgb(dark)};
    }
    if (colour.makeComp) {
        Hsb hsb = toHsb(base);
        // The complement's hue is half the circle on from the base hue; saturation and brightness
        // stay the sample's.
        hsb[0] = static_cast<uint16_t>((hsb[0] + kHalfCircle) % kHueModulus);
        plan.comp = PlannedColour{nameWithSuffix(name, " Comp"), fromRgb(toRgb(hsb))};
    }
    if (!colour.makeHarmony)
        return;
    const int32_t step = stepOf(colour);
    // The offset shifts the series by direction: Both moves it back by about half its span around
    // the base hue, Warmer by the whole span, and Cooler not at all.
    const int16_t offset = harmonyOffset(colour.direction, colour.harmonyCount, step);
    const Hsb hsb = toHsb(base);
    bool skipped = false;
    const auto add = [&](int32_t index) {
        const uint16_t hue = rgbHarmonyHue(index, step, offset, hsb[0]);
        // A hue this close to the sample's is left out, because it would repeat the base colour.
        if (repeatsBaseHue(hue, hsb[0])) {
            skipped = true;
            return;
        }
        plan.harmonies.push_back({nameWithSuffix(name, harmonySuffix(index)), fromRgb(toRgb({hue, hsb[1], hsb[2]}))});
    };
    for (int32_t index = 1; index <= colour.harmonyCount; ++index)
        add(index);
    // The colour that repeated the sample is made up for by one more past the series.
    if (skipped) {
        // The extra colour uses index harmonyCount + 2 for both its hue and its suffix, so with
        // four harmonies it is named H06.
        const int32_t extra = colour.harmonyCount + 2;
        const uint16_t hue = rgbHarmonyHue(extra, step, offset, hsb[0]);
        plan.harmonies.push_back({nameWithSuffix(name, harmonySuffix(extra)), fromRgb(toRgb({hue, hsb[1], hsb[2]}))});
    }
}

void planCmyk(SampledColor& colour, const std::string& name, Plan& plan)
{
    const Cmyk base = colour.cmyk();
    plan.base.components = base;
    if (colour.makeDark) {
        // Black past its full value stays full rather than wrapping round to none.
        const int64_t black = int64_t{base[3]} + colour.darkAmount;
        // For example, black 0xF000 with an amount of 0x2000 sums to 0x11000 and is held at
        // 0xFFFF; cyan, magenta and yellow are kept.
        plan.dark = PlannedColour{nameWithSuffix(name, " Dark"),
            {base[0], base[1], base[2], static_cast<uint16_t>(std::clamp<int64_t>(black, 0, 0xFFFF))}};
    }
    if (colour.makeComp) {
        // The complement inverts cyan, magenta and yellow and keeps black, so cyan 0x1000 becomes
        // 0xEFFF.
        plan.comp = PlannedColour{nameWithSuffix(name, " Comp"),
            {static_cast<uint16_t>(0xFFFF - base[0]), static_cast<uint16_t>(0xFFFF - base[1]),
                static_cast<uint16_t>(0xFFFF - base[2]), base[3]}};
    }
    if (!colour.makeHarmony)
        return;
    const int32_t step = stepOf(colour);
    for (int32_t index = 1; index <= colour.harmonyCount; ++index) {
        // The series starts from the CMYK base seen as RGB. Here no direction offset and no
        // base-hue check apply, unlike in the RGB plan.
        colour.setRgb(cmykToRgb(base));
        Hsb hsb = toHsb(colour.rgb());
        hsb[0] = cmykHarmonyHue(index, step, hsb[0]);
        plan.harmonies.push_back({nameWithSuffix(name, harmonySuffix(index)), toCmyk(toRgb(hsb))});
    }
}

Plan makePlan(SampledColor& colour)
{
    // The name ends at its first zero byte. The base colour's name is that name cut to fit, with
    // an empty suffix.
    const std::string name(colour.name.data());
    Plan plan;
    plan.base.name = nameWithSuffix(name, "");
    if (colour.model == ColourModel::Rgb)
        planRgb(colour, name, plan);
    else
        planCmyk(colour, name, plan);
    return plan;
}

xt::FourLetterCode modelCode(ColourModel model)
{
    return model == ColourModel::Rgb ? xt::kRgbColourModel : xt::kCmykColourModel;
}

/// A new colour number, opened and given its value; nullopt when the host gave no number.
std::optional<int16_t> makeColour(xt::FourLetterCode model, const std::array<uint16_t, 4>& components)
{
    // Only ColorOp350's result decides whether a number comes back. The specification is built
    // from the model and components before the later calls receive it.
    int16_t id = xt::kColourEnd;
    if (xt::calls::ColorOp350(xt::kNewColourEntry, 0, &id) != 0)
        return std::nullopt;
    xt::ColourSpecification specification{};
    xt::calls::XcdOp264(model, components.data(), &specification);
    xt::calls::ColorOp376(0, id, 1);
    xt::calls::ColorOp359(0, id, 1, model, &specification);
    return id;
}

void SetColorName(int16_t id, const std::string& name)
{
    // Without a text object the colour stays unnamed here; the object is disposed right after the
    // name is set.
    const xt::TextObject text = xt::calls::NewTextObject(name.c_str(), 0, static_cast<int32_t>(name.size()));
    if (!text)
        return;
    xt::calls::SetColorNameText(0, id, 0, text);
    xt::calls::DisposeTextObject(text);
}

void finishColour(std::optional<int16_t> id, const std::string& name)
{
    if (!id)
        return;
    SetColorName(*id, name);
    xt::calls::ColorOp370(0, *id, kSpotCode, kProcess);
    xt::calls::ColorOp390(0, *id, 0);
}

bool documentOpen()
{
    int16_t document = -1;
    return xt::calls::GetCurrentDocument(&document) == 0 && document >= 0;
}

} // namespace

std::vector<PlannedColour> planSampledColours(SampledColor& colour)
{
    // Harmonies come first, then base, dark and comp, the same order CreateSampledColors names
    // them in. The moves leave plan spent.
    Plan plan = makePlan(colour);
    std::vector<PlannedColour> made = std::move(plan.harmonies);
    made.push_back(std::move(plan.base));
    if (plan.dark)
        made.push_back(std::move(*plan.dark));
    if (plan.comp)
        made.push_back(std::move(*plan.comp));
    return made;
}

void CreateSampledColors()
{
    SampledColor& colour = sampledColor();
    // The watch spans every host call below, so failed() at the end covers the whole run.
    const foundation::HostFailureWatch watch;
    std::optional<foundation::UndoStep> step;
    if (documentOpen())
        step.emplace();
    const xt::FourLetterCode model = modelCode(colour.model);
    // The base colour's number comes first, so the new colours stand in the list after it.
    const Plan plan = makePlan(colour);
    // Base, dark and comp get their numbers before any harmony, while each harmony is numbered and
    // finished in turn. Naming and committing of the first three follow after all harmonies.
    const std::optional<int16_t> base = makeColour(model, plan.base.components);
    const std::optional<int16_t> dark = plan.dark ? makeColour(model, plan.dark->components) : std::nullopt;
    const std::optional<int16_t> comp = plan.comp ? makeColour(model, plan.comp->components) : std::nullopt;
    for (const PlannedColour& harmony : plan.harmonies)
        finishColour(makeColour(model, harmony.components), harmony.name);
    finishColour(base, plan.base.name);
    if (plan.dark)
        finishColour(dark, plan.dark->name);
    if (plan.comp)
        finishColour(comp, plan.comp->name);
    // The undo step is closed before the failure check, so the message comes after the step ends.
    step.reset();
    if (watch.failed())
        tellOnce("Not every new color could be made: a color whose name the list already has is not made again.");
}

} // namespace sipette
