// The Trimora module's two exports.
#include "foundation/plugin/skeleton.h"
#include "trimora/resources/resources.h"
#include "trimora/startup/description.h"

XT_DEFINE_PLUGIN(trimora::kTrimoraDescription, trimora::kTrimoraResources);
