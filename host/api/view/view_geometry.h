// Where the layout window's view puts a document: spreads one under another at the view scale, and how far
// the window, as large as the host's main window, can scroll over them.
#pragma once

#include <cstdint>
#include <optional>

#include "host/model/document_model.h"
#include "xtapi/box_record.h"
#include "xtapi/view_records.h"

namespace host::api {

struct ViewGeometry {
    int32_t pitch = 0;          // pixels from one spread's top to the next one's
    int32_t visibleWidth = 0;   // what the window shows: the host window's size
    int32_t visibleHeight = 0;
    xt::ViewPoint largest{};    // the largest scroll position, never below 0
};

/// nearest(v) = (v + 0.5) >> 16, rounding halves up, as the view places everything.
int32_t nearestPixel(int64_t fixed);
ViewGeometry viewGeometry(const model::Layout& layout);
/// The layout's scroll position held within 0 and the largest position.
xt::ViewPoint scrollPosition(const model::Layout& layout);

/// Where a rectangle of spread `spread` (from 0) lies in the view: in that spread's strip (the master view
/// shows one spread, at the top), its edges scaled and rounded to the nearest pixel.
xt::ViewRect viewRectOf(const model::Layout& layout, size_t spread, const xt::FixedRect& rect);

/// How the view decides that a rectangle is seen already.
enum class SeenWhen : int32_t {
    AnyOfItShows = 2,
    AllOfItShows = 3,
};

/// The scroll position that shows `rect`: none when it is seen already, else the one that centres it, held
/// within 0 and the largest position.
std::optional<xt::ViewPoint> positionShowing(const model::Layout& layout, const xt::ViewRect& rect, SeenWhen seen);

} // namespace host::api
