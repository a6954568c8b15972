// The items a run makes: crop, fold and arrow lines, label and slug text boxes, registration circles and
// picture boxes, each tagged as Trimora's mark of its kind and put on the run's layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "trimora/engine/mark_run.h"

namespace trimora {

/// The look of a line: its colour (a number of the layout's table), style and arrowheads.
struct LineLook {
    int16_t colour = 0;
    uint8_t style = 0;
    bool arrows = false;
};
/// The host's dash-and-dot line style, which fold lines wear.
inline constexpr uint8_t kFoldLineStyle = 3;

/// A run of a text box's text with its type.
struct TextPiece {
    std::string text;
    Fixed size = 0;
    int16_t colour = 0;
    /// The font to set, or a negative number to leave the host's.
    int16_t font = -1;
};

/// The colour named `name` in the layout, or Registration when it has none of that name.
int16_t colourNamed(MarkRun& run, std::string_view name);

/// A line from (x1, y1) to (x2, y2) in the run's coordinates; 0 when the host made none.
int32_t addMarkLine(MarkRun& run, Fixed x1, Fixed y1, Fixed x2, Fixed y2, const LineLook& look, int16_t kind);
/// A text box over `rect` (run coordinates), turned by `angle` degrees about its centre, holding the pieces.
int32_t addMarkText(MarkRun& run, const xt::FixedRect& rect, Fixed angle, const std::vector<TextPiece>& pieces,
    int16_t kind, bool centred);
/// A circle within `rect`: filled with its colour, or outlined.
int32_t addMarkCircle(MarkRun& run, const xt::FixedRect& rect, int16_t colour, bool filled, int16_t kind);
/// A picture box over `rect` showing the picture of a file; 0 when the host made no box.
int32_t addMarkPicture(MarkRun& run, const xt::FixedRect& rect, int16_t volume, int32_t folder, const char* file,
    int16_t kind);

} // namespace trimora
