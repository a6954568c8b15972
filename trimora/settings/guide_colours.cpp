// Registering the guide kinds' colours with the host.
#include "trimora/settings/guide_colours.h"

#include "foundation/binding/calls/guides.h"
#include "trimora/resources/trimora_id.h"

namespace trimora {

void applyGuideColors(const GuideColors& colours)
{
    // The order the host hears them in: PTM1, PTM4, PTM2, PTM5, PTM3, PTM6.
    constexpr struct {
        xt::FourLetterCode kind;
        GuideColourSlot slot;
    } kKinds[] = {
        {kGuideKindTrim, GuideColourTrim},
        {kGuideKindBoxTrim, GuideColourTrim},
        {kGuideKindSafety, GuideColourSafety},
        {kGuideKindBoxSafety, GuideColourSafety},
        {kGuideKindBleed, GuideColourBleed},
        {kGuideKindBoxBleed, GuideColourBleed},
    };
    for (const auto& entry : kKinds)
        xt::calls::SetGuideKindColor(entry.kind, colours.colours[entry.slot].data());
}

} // namespace trimora
