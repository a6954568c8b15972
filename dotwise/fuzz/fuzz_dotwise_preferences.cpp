// libFuzzer target: "Dotwise Preferences.prf" of any bytes at start-up, then the host quit, which writes the
// record back.
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "dotwise/settings/palette_prefs.h"
#include "fuzz/preference_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The host keeps preference files in the Preferences folder of its system directory.
    const std::string written = xt_fuzz::startAndQuitOver(
        {.module = XT_MODULE_FILE, .file = "Preferences/Dotwise Preferences.prf", .scratchName = "dotwise-preferences"},
        data, size);
    // Whatever was there, the file holds a whole record afterwards.
    assert(written.size() >= sizeof(dotwise::PalettePrefs) && "the preference file was left without a whole record");
    return 0;
}
