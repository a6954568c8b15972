// The watch cursor and the current tool for the length of a command.
#pragma once

#include <cstdint>

#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"

namespace rulora {

/// Shows the watch cursor while it lives, and puts back the normal cursor and the tool that was current.
class CommandScope {
public:
    CommandScope() : m_tool(xt::calls::GetCurrentTool()) { xt::calls::SetCursorKind(xt::kWatchCursor); }
    ~CommandScope()
    {
        xt::calls::SetCursorKind(kNormalCursor);
        if (m_tool >= 0)
            xt::calls::SetCurrentTool(m_tool);
    }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

private:
    static constexpr int32_t kNormalCursor = 0;
    int32_t m_tool;
};

} // namespace rulora
