// A window's drawing (what a plug-in drew into its device context) as an SVG picture.
#pragma once

#include <string>
#include <vector>

#include "host/ui/windows/window_model.h"
#include "win32/standin.h"

namespace host::app {

/// A window's picture, and how many shapes the plug-in drew in it: those drawn into the window and those of
/// the pictures it put into the window's items (a palette's list rows).
struct WindowPicture {
    std::string svg;
    size_t shapes = 0;
};

/// The shapes in the order they were drawn, on a picture as large as they reach (at least 1 x 1);
/// hatched brushes show as their colour at half strength. A host window's own items (a palette's or a
/// dialog's) are drawn first, under the shapes, and the picture is at least as large as the window.
WindowPicture drawWindowPicture(const std::vector<win32::DrawnShape>& shapes, const ui::Window* window = nullptr);

/// The picture's SVG alone.
std::string drawWindowSvg(const std::vector<win32::DrawnShape>& shapes, const ui::Window* window = nullptr);

} // namespace host::app
