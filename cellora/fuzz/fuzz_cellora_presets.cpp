// libFuzzer target: Cellora starting on a preset folder of any names and contents (the folder made, then
// "Default.prf" read when the menus are built). Each file of the input gives its size in two bytes.
#include <cstddef>
#include <cstdint>

#include "fuzz/preset_folder_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return xt_fuzz::startOnPresetFolder(
        {.module = XT_MODULE_FILE, .folderName = "VORNE Cellora Presets", .scratchName = "cellora-presets", .sizeBytes = 2},
        data, size);
}
