// Nested undo steps, their commit, and the Undo/Redo pair the host's Edit menu offers in each layout.
#include "host/model/undo_steps.h"

#include <utility>

namespace host::model {
namespace {

// Returned by reference for a layout that has nothing offered.
const std::optional<UndoStep> kNone;

} // namespace

void UndoSteps::open(xt::PluginId creator, xt::DocumentRef layout)
{
    // Only the outermost open starts a step; a nested one only deepens the count, and its closing
    // adds nothing.
    if (m_depth++ != 0)
        return;
    m_opening = UndoStep{creator, layout, nullptr};
}

void UndoSteps::openKeepingText(xt::PluginId creator, std::shared_ptr<KeptText> text)
{
    if (m_depth++ != 0)
        return;
    // With no kept text, the step belongs to layout 0.
    const xt::DocumentRef layout = text ? text->layout : 0;
    m_opening = UndoStep{creator, layout, std::move(text)};
}

bool UndoSteps::close()
{
    // An unbalanced close returns false and changes nothing.
    if (m_depth == 0)
        return false;
    if (--m_depth > 0)
        return true;
    if (m_opening.kept) {
        // Closed, the kept text takes in no later change.
        m_opening.kept->stories.open = false;
        if (m_opening.kept->chains)
            closeKeptChains(*m_opening.kept->chains);
    }
    // The taint is cleared in every case, so a dropped step does not drop the next one; a step
    // closed inside a not-undoable span is not offered either.
    if (std::exchange(m_tainted, false) || m_notUndoable > 0)
        return true;
    // The new step replaces whatever the layout offered, its Redo included.
    m_offered[m_opening.layout] = Offered{m_opening, std::nullopt};
    ++m_commits;
    return true;
}

void UndoSteps::dropOpening()
{
    if (m_depth > 0)
        m_tainted = true;
}

int32_t UndoSteps::closeDownTo(int32_t depth)
{
    int32_t closed = 0;
    while (m_depth > depth && close())
        ++closed;
    return closed;
}

void UndoSteps::beginNotUndoable()
{
    // A step open around the change would offer an Undo that cannot restore it.
    if (m_depth > 0)
        m_tainted = true;
    if (m_notUndoable++ == 0)
        m_offered.clear();
}

void UndoSteps::endNotUndoable()
{
    if (m_notUndoable > 0)
        --m_notUndoable;
}

namespace {

bool overtaken(const std::optional<UndoStep>& step)
{
    return step && step->kept && (step->kept->chains ? host::model::overtaken(*step->kept->chains) : step->kept->stories.overtaken);
}

} // namespace

void UndoSteps::withdrawOvertaken()
{
    for (auto& [layout, offered] : m_offered) {
        if (overtaken(offered.undo))
            offered.undo.reset();
        if (overtaken(offered.redo))
            offered.redo.reset();
    }
}

UndoSteps::Offered* UndoSteps::offeredIn(xt::DocumentRef layout)
{
    // Every query first withdraws steps a later change overtook, so no Undo or Redo offered can
    // throw that change away.
    withdrawOvertaken();
    const auto found = m_offered.find(layout);
    return found == m_offered.end() ? nullptr : &found->second;
}

const std::optional<UndoStep>& UndoSteps::undoable(xt::DocumentRef layout)
{
    const Offered* offered = offeredIn(layout);
    return offered ? offered->undo : kNone;
}

const std::optional<UndoStep>& UndoSteps::redoable(xt::DocumentRef layout)
{
    const Offered* offered = offeredIn(layout);
    return offered ? offered->redo : kNone;
}

std::optional<UndoStep> UndoSteps::takeUndo(xt::DocumentRef layout)
{
    Offered* offered = offeredIn(layout);
    // Refused while a step is open; a taken Undo becomes the Redo, and the caller performs the
    // exchange.
    if (m_depth > 0 || !offered || !offered->undo)
        return std::nullopt;
    offered->redo = std::exchange(offered->undo, std::nullopt);
    return offered->redo;
}

std::optional<UndoStep> UndoSteps::takeRedo(xt::DocumentRef layout)
{
    Offered* offered = offeredIn(layout);
    if (m_depth > 0 || !offered || !offered->redo)
        return std::nullopt;
    offered->undo = std::exchange(offered->redo, std::nullopt);
    return offered->undo;
}

} // namespace host::model
