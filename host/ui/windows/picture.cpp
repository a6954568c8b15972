// Pictures described for the tests and the session's lines.
#include "host/ui/windows/picture.h"

#include <cstdio>

namespace host::ui {

// Joins each present part with "; ": the bitmap when not 0, then the fill, then every mark in
// drawing order. A picture with none of these reads "empty"; the pen position is never shown.
std::string Picture::describe() const
{
    std::string text;
    auto add = [&](const std::string& part) { text += (text.empty() ? "" : "; ") + part; };
    if (bitmap != 0)
        add("bitmap " + std::to_string(bitmap));
    if (fill) {
        char colour[16];
        // Keeps the high byte of each 16-bit component, so red 0xFFFF, green 0x8000 and blue 0
        // give "#ff8000".
        std::snprintf(colour, sizeof colour, "#%02x%02x%02x", fill->red >> 8, fill->green >> 8, fill->blue >> 8);
        add(std::string("fill ") + colour);
    }
    for (const PictureMark& mark : marks) {
        const std::string at = " at " + std::to_string(mark.x) + "," + std::to_string(mark.y);
        add(mark.bitmap != 0 ? "bitmap " + std::to_string(mark.bitmap) + at : "text \"" + mark.text + "\"" + at);
    }
    return text.empty() ? "empty" : text;
}

} // namespace host::ui
