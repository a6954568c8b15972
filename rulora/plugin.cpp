// The Rulora module's two exports.
#include "foundation/plugin/skeleton.h"
#include "rulora/resources/resources.h"
#include "rulora/startup/description.h"

XT_DEFINE_PLUGIN(rulora::kRuloraDescription, rulora::kRuloraResources);
