// The Sipette module's two exports.
#include "foundation/plugin/skeleton.h"
#include "sipette/resources/resources.h"
#include "sipette/startup/description.h"

XT_DEFINE_PLUGIN(sipette::kSipetteDescription, sipette::kSipetteResources);
