// The layouts Twinnel reads and switches between: the current one, page counts, project and layout
// names, and the other open layouts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xtapi/types.h"

namespace twinnel {

struct LayoutRef {
    int16_t id = -1;
    xt::DocumentRef ref = 0;
};

/// The current layout, or nothing when no document is open.
std::optional<LayoutRef> currentLayout();
/// The layout with that id, made current; nothing when the host refuses it.
std::optional<LayoutRef> makeCurrent(int16_t id);

int32_t pageCountOf(xt::DocumentRef layout);
std::string layoutNameOf(xt::DocumentRef layout);
std::string projectNameOf(xt::DocumentRef layout);

/// The open layouts other than `current`, in the order of their windows.
std::vector<int16_t> otherOpenLayouts(int16_t current);

/// A new host text object holding `text` (null when the host refuses one).
xt::TextObject newText(const std::string& text);

} // namespace twinnel
