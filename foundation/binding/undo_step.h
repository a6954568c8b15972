// One command, one undo step: a step that keeps the document's text and chains (and, when asked, its
// items) for the host to put back, open while the object lives. The host commits it only when the
// command changed something.
#pragma once

#include <cstdint>

#include "foundation/binding/calls/undo.h"

namespace foundation {

/// What the host keeps for the step besides the text: the chains and data blocks, or those and the
/// items the command changes, makes (lines, boxes, groups, tables) or deletes.
enum class UndoKeeps : uint8_t { Chains, Items };

class UndoStep {
public:
    /// The kind of step a text change is, as the host's Edit menu counts them.
    static constexpr int32_t kTextKind = 24;

    explicit UndoStep(UndoKeeps keeps = UndoKeeps::Chains)
        : m_open((keeps == UndoKeeps::Items ? xt::calls::OpenItemUndoStep(kTextKind) : xt::calls::OpenChainUndoStep(kTextKind)) == 0)
    {
    }
    /// Closed on every way out of the command, so what it did before a refusal or a cancel is one step.
    ~UndoStep()
    {
        if (m_open)
            xt::calls::UndoOp2954();
    }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    bool m_open;
};

} // namespace foundation
