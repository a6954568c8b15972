// libFuzzer target: the PNG reader the screen uses for a picture box's pixels, on any bytes. It must refuse
// or decode without reading past its input, and a decoded image must be as large as its header says.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

#include "host/model/items/pictures/png_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto image = host::model::decodePng(std::span<const uint8_t>(data, size));
    if (!image)
        return 0;
    assert(image->width > 0 && image->height > 0 && "a decoded image has pixels");
    assert(image->rgba.size() == size_t{image->width} * image->height * 4 && "every pixel is there");
    return 0;
}
