// libFuzzer target: Amplex starting on a preset folder of any names and contents (the folder scan, then the
// reading of its default preset). Each file of the input gives its size in one byte.
#include <cstddef>
#include <cstdint>

#include "fuzz/preset_folder_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return xt_fuzz::startOnPresetFolder(
        {.module = XT_MODULE_FILE, .folderName = "VORNE Amplex Presets", .scratchName = "amplex-presets", .sizeBytes = 1},
        data, size);
}
