// The host's undoable steps: plug-ins open and close them (nested; the outermost close commits), and the
// user undoes and redoes the last one of the layout in front. Each layout keeps its own last step, as each
// document keeps its own history: a step is offered only in the layout it was made in. For most steps the
// host restores nothing itself; it only tells the step's creator (UndoMessage, RedoMessage), with that
// layout current. A step that keeps text holds the stories of a layout that it changed, as they were
// before it, and the host exchanges them with the layout's itself.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "host/model/text/kept_chains.h"
#include "host/model/text/story_store.h"
#include "xtapi/types.h"

namespace host::model {

/// The stories of a layout that a text step changed: as they were before it until it is undone, as
/// they were after it once it is (Undo and Redo exchange them with the layout's).
struct KeptText {
    xt::DocumentRef layout = 0;
    KeptStories stories;
    /// Set for a step that keeps the chains and data blocks it changes too (the stories then come back
    /// from here, with the boxes that show them, not from `stories`).
    std::shared_ptr<KeptChains> chains;
};

struct UndoStep {
    xt::PluginId creator = 0;
    /// The layout current when the step opened (0 with none open): the one it belongs to.
    xt::DocumentRef layout = 0;
    /// Set for a step the host undoes itself.
    std::shared_ptr<KeptText> kept;
    bool operator==(const UndoStep&) const = default;
};

class UndoSteps {
public:
    /// Opens a step made in `layout`, or a step inside the open one (which then owns it).
    void open(xt::PluginId creator, xt::DocumentRef layout);
    /// Opens a step as `open` does, in the layout `text` keeps; an outermost one keeps `text` for the host
    /// to put back.
    void openKeepingText(xt::PluginId creator, std::shared_ptr<KeptText> text);
    /// The text the open outermost step keeps, or null.
    KeptText* openText() const { return m_depth > 0 ? m_opening.kept.get() : nullptr; }
    /// Closes the innermost open step; closing the outermost commits it as the step Undo offers in its
    /// layout and withdraws that layout's Redo. False when no step is open.
    bool close();
    /// The open outermost step will not be committed when it closes (it changed nothing); the Undo
    /// offered before stays.
    void dropOpening();
    int32_t depth() const { return m_depth; }
    /// Closes steps until `depth` are left open; returns how many it closed.
    int32_t closeDownTo(int32_t depth);

    /// While a change that cannot be undone runs (UndoOp2958), no step is committed (nor the step open
    /// around it). Its start withdraws the Undo and Redo offered in every layout: the host cannot tell
    /// which layouts the change reaches, and a step's items may change under it.
    void beginNotUndoable();
    void endNotUndoable();

    /// How many steps have been committed since the host started: a command that adds to it made a step.
    uint64_t commitCount() const { return m_commits; }

    /// The step Undo offers in the layout; a host-kept step whose stories changed since outside any step
    /// is withdrawn first, since undoing it would throw that change away.
    const std::optional<UndoStep>& undoable(xt::DocumentRef layout);
    /// Likewise the step Redo offers.
    const std::optional<UndoStep>& redoable(xt::DocumentRef layout);
    /// The layout's step to undo, now offered for Redo; nullopt when there is none (or a step is open).
    std::optional<UndoStep> takeUndo(xt::DocumentRef layout);
    /// The layout's step to redo, offered for Undo again.
    std::optional<UndoStep> takeRedo(xt::DocumentRef layout);

private:
    /// What the Edit menu offers while a layout is in front.
    struct Offered {
        std::optional<UndoStep> undo;
        std::optional<UndoStep> redo;
    };

    /// Drops the offered Undo and Redo whose kept stories were overtaken by a later change.
    void withdrawOvertaken();
    Offered* offeredIn(xt::DocumentRef layout);

    int32_t m_depth = 0;
    int32_t m_notUndoable = 0;
    bool m_tainted = false;
    UndoStep m_opening;
    std::map<xt::DocumentRef, Offered> m_offered;
    uint64_t m_commits = 0;
};

} // namespace host::model
