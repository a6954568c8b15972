// libFuzzer target: "Amplex9.palette", the record the host keeps for Amplex's palette, of any bytes at
// start-up, then the host quit, which hands the palette's record back to be kept whole.
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "amplex/settings/palette_state.h"
#include "fuzz/preference_file_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string kept = xt_fuzz::startAndQuitOver(
        {.module = XT_MODULE_FILE, .file = "Amplex9.palette", .scratchName = "amplex-palette"}, data, size);
    assert(kept.size() == sizeof(amplex::PalettePreferences) && "the palette's record was not kept whole");
    return 0;
}
