// The Cellora module's two exports.
#include "cellora/resources/resources.h"
#include "cellora/startup/description.h"
#include "foundation/plugin/skeleton.h"

XT_DEFINE_PLUGIN(cellora::kCelloraDescription, cellora::kCelloraResources);
