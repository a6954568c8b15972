// Undo and Redo of the last new table: the box it made, with its text, set aside and put back.
#pragma once

#include <cstdint>

#include "xtapi/types.h"

namespace cellora {

class NewTableUndo {
public:
    /// The new table `item` of `layout` is what the step made.
    void begin(xt::DocumentRef layout, int32_t item);
    /// False when the host refused the set-aside or the put-back.
    bool undo();
    bool redo();

private:
    xt::DocumentRef m_layout = 0;
    int32_t m_item = 0;
    int32_t m_kept = 0;
};

NewTableUndo& newTableUndo();

} // namespace cellora
