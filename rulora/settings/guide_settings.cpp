// The working GuideSettings.
#include "rulora/settings/guide_settings.h"

namespace rulora {

GuideSettings& guideSettings()
{
    static GuideSettings settings;
    return settings;
}

void SetDefaultGuideSettings()
{
    guideSettings() = GuideSettings{};
}

} // namespace rulora
