// The Vettor module's two exports.
#include "foundation/plugin/skeleton.h"
#include "vettor/resources/resources.h"
#include "vettor/startup/description.h"

XT_DEFINE_PLUGIN(vettor::kVettorDescription, vettor::kVettorResources);
