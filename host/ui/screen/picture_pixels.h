// The colour of a picture box's picture file at a point of the picture, as the screen shows it.
#pragma once

#include <optional>

#include "host/model/items/pictures/picture_file.h"
#include "win32/windows.h"

namespace host::ui {

/// Neutral grey: what a picture shows where the host cannot read its pixels (a JPEG, a TIFF, an EPS,
/// or a file gone since it was placed).
inline constexpr COLORREF kUnreadPicture = 0x808080;

/// The colour at (x, y) points from the picture's top left (a pixel a point), which must lie in the
/// picture; nullopt where the picture is transparent.
std::optional<COLORREF> pictureFilePixel(const model::PictureFile& picture, double x, double y);

} // namespace host::ui
