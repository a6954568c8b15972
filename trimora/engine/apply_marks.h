// ApplyMarks: the working settings laid out on the current page, or around a box, of a document.
#pragma once

#include <cstdint>
#include <optional>

#include "trimora/settings/crop_blocks.h"
#include "trimora/settings/crop_set.h"
#include "xtapi/box_record.h"

namespace trimora {

/// What a run is asked to mark.
struct MarkRequest {
    CropSet settings{};
    /// ModePageMarks for a page whose earlier marks are replaced, ModeBox or ModeBoxWithMarks for a box.
    int16_t mode = 0;
    int32_t box = 0;
    /// The stamp of the box's earlier marks, which a box run with stored marks replaces.
    Stamp replaced{};
    bool useTrimoraLayer = false;
};

/// What a run came to.
enum class MarkOutcome {
    Placed,
    HostRefused,  // the host refused a step on the way; the marks made stay
    BeyondReach,  // the marks would reach beyond what the application holds: nothing was made or changed
};

/// Places the marks.
MarkOutcome ApplyMarks(const MarkRequest& request, xt::DocumentRef document);

/// The trim rectangle a run would mark, in spread coordinates; none when the document has no page to
/// run on, or when the run would reach beyond what the application holds (`beyondReach`).
struct TrimArea {
    std::optional<xt::FixedRect> rect;
    bool beyondReach = false;
};
/// It leaves the settings as they are.
TrimArea TrimRectangle(const CropSet& settings, int16_t mode, int32_t box, xt::DocumentRef document);

} // namespace trimora
