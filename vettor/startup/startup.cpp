// Start-up: the resource file kept, then the palette record from its file, or the built-in one with a word.
#include "vettor/startup/startup.h"

#include "foundation/binding/calls/resources.h"
#include "foundation/text/text_helpers.h"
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
    const PreferencesRead read = readPreferences();
    if (read == PreferencesRead::NoMemory)
        return xt::kStatusRefused;
    // A file Vettor could not take is named; the palette goes on with the built-in settings.
    if (const char* message = preferencesMessage(read); *message != '\0')
        foundation::WarningBox(message);
    return xt::kStatusOk;
}

} // namespace vettor
