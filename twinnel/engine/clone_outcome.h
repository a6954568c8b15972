// What a clone met that the user hears of: the snags in the order they came, and whether the
// application refused a step.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace twinnel {

enum class SnagKind : uint8_t {
    NoSelection,        ///< Clone Selection with no box selected
    PageListRefused,    ///< the typed page list was refused whole; the detail says why
    NoPlaceForBox,      ///< a box has no place in a split of layouts, nor under the separator
    PagesNotAdded,      ///< the destination could not take the pages the copies need
    PagesNotCopied,     ///< the application refused to copy the pages into one destination
    ProjectNotOpened,   ///< the chosen project file did not open
    ProjectHasNoLayout, ///< the chosen project holds no layout to copy into
    ProjectNotSaved,    ///< a split's project could not be saved, so the split stopped; the detail is its name
};

struct Snag {
    SnagKind kind;
    std::string detail;
};

struct CloneOutcome {
    std::vector<Snag> snags;  ///< in the order the clone met them
    bool hostRefused = false; ///< the application refused a step somewhere in the clone

    void add(SnagKind kind, std::string detail = {}) { snags.push_back({kind, std::move(detail)}); }
};

} // namespace twinnel
