// Start-up: the resource file kept, then the palette record from its file.
#include "vettor/startup/startup.h"

#include "foundation/binding/calls/resources.h"
#include "vettor/startup/preferences_file.h"
#include "xtapi/status.h"

namespace vettor {
namespace {

int16_t g_resourceFile = 0;

} // namespace

int16_t ownResourceFile()
{
    return g_resourceFile;
}

int32_t vettorStartUp()
{
    g_resourceFile = xt::calls::GetCurrentResourceFile();
    return readPreferences() ? xt::kStatusOk : xt::kStatusRefused;
}

} // namespace vettor
