// What an undo step keeps of the items it changes through their records: each item as it was before the
// step first applied a record to it or reshaped its outline, so that Undo and Redo can exchange them.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "xtapi/box_record.h"

namespace host::model {

struct KeptItemFields {
    /// The outline of a shaped item (its points live in the item's own block, which stays the item's).
    struct Outline {
        xt::FixedRect rect;
        std::vector<xt::FixedPoint> points;
    };
    struct Fields {
        xt::BoxRecord record;
        std::optional<Outline> outline;
    };
    std::map<int32_t, Fields> items;
    /// Items made after the step opened are not kept: they had no earlier state, and what puts them
    /// aside on Undo puts them back as they were.
    int32_t firstNewRef = 0;
    bool open = true;
    /// Set when a kept item changed through its record after the step was made, outside any step.
    bool overtaken = false;
};

} // namespace host::model
