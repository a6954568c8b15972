// Undo and Redo of the layout's last clone, as the host's Edit menu asks for them in that layout.
#include <cstdint>
#include <optional>

#include "foundation/text/text_helpers.h"
#include "twinnel/engine/common/layouts.h"
#include "twinnel/engine/undo/clone_undo.h"
#include "twinnel/startup/handlers.h"

namespace twinnel {
namespace {

constexpr char kUndoRefused[] = "Twinnel could not undo the whole clone: the application refused a step. "
                                "Some copies may still be there.";
constexpr char kRedoRefused[] = "Twinnel could not redo the whole clone: the application refused a step. "
                                "Some copies may be missing.";

enum class Replay : uint8_t { Undo, Redo };

/// Undoes or redoes the last clone made from the layout in front, whose step the host is taking back or
/// giving again; false when the host refused a step (or would not say which layout is in front).
bool replayFrontLayout(Replay replay)
{
    const std::optional<LayoutRef> front = currentLayout();
    if (!front)
        return false;
    CloneUndo* notes = cloneUndoOf(front->ref);
    return !notes || (replay == Replay::Undo ? notes->undo() : notes->redo());
}

} // namespace

int32_t OnUndoClone(void*)
{
    if (!replayFrontLayout(Replay::Undo))
        foundation::WarningBox(kUndoRefused);
    return 0;
}

int32_t OnRedoClone(void*)
{
    if (!replayFrontLayout(Replay::Redo))
        foundation::WarningBox(kRedoRefused);
    return 0;
}

} // namespace twinnel
