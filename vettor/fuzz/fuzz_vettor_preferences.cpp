// libFuzzer target: "VORNE_Vettor.prf" of any bytes at start-up, the palette reopened if the record says it
// was shown, then the host quits, which writes the record back. Vettor must load whatever the file holds and
// leave a record it can read again.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/preference_file_fuzz.h"
#include "vettor/settings/palette_prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string written = xt_fuzz::startAndQuitOver(
        {.module = XT_MODULE_FILE, .file = "Preferences/VORNE_Vettor.prf", .scratchName = "vettor-preferences"}, data, size);
    assert(written.size() >= vettor::kPrefsSize && "the preference file was left without a whole record");
    assert(vettor::readPalettePrefs(written.data(), vettor::kPrefsSize) && "Vettor wrote a record it cannot read back");
    return 0;
}
