// Undo steps opened and closed by the plug-ins, and the host's step-and-repeat offsets.
#include <memory>

#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/model/spread_layout.h"
#include "xtapi/ops/undo.h"

namespace host::api {
namespace {

model::UndoSteps& steps()
{
    return context().documents().undoSteps();
}

/// The layout a step opened now belongs to: the one in front.
xt::DocumentRef currentLayoutRef()
{
    const model::Layout* layout = context().documents().current();
    return layout ? layout->ref() : 0;
}

int32_t UndoOp2951(int32_t, xt::PluginId creator, int32_t)
{
    steps().open(creator, currentLayoutRef());
    return 0;
}

int32_t UndoOp2952()
{
    return steps().close() ? 0 : -1;
}

/// Opens a step whose text the host keeps: each story of the current layout as it is before the step
/// first changes it. Inside an open step it only nests; with no document it opens a plain step.
int32_t UndoOp2953(int32_t, int32_t)
{
    const loader::LoadedModule* module = context().plugins().current();
    const xt::PluginId creator = module ? module->id : 0;
    model::Layout* layout = context().documents().current();
    if (steps().depth() > 0 || !layout) {
        steps().open(creator, currentLayoutRef());
        return 0;
    }
    auto kept = std::make_shared<model::KeptText>();
    kept->layout = layout->ref();
    steps().openKeepingText(creator, kept);
    layout->stories().keepChangesIn(std::shared_ptr<model::KeptStories>(kept, &kept->stories));
    return 0;
}

/// Opens a step as UndoOp2953 does, keeping the chains and data blocks it changes besides, and the items
/// too when asked.
int32_t openChainStep(int32_t kind, bool withItems)
{
    model::Layout* layout = context().documents().current();
    if (steps().depth() > 0 || !layout)
        return UndoOp2953(kind, 0);
    const loader::LoadedModule* module = context().plugins().current();
    auto kept = std::make_shared<model::KeptText>();
    kept->layout = layout->ref();
    kept->chains = std::make_shared<model::KeptChains>();
    if (withItems)
        kept->chains->items = std::make_shared<model::KeptItems>();
    steps().openKeepingText(module ? module->id : 0, kept);
    model::keepChainsIn(*layout, kept->chains);
    return 0;
}

int32_t OpenChainUndoStep(int32_t kind)
{
    return openChainStep(kind, false);
}

int32_t OpenItemUndoStep(int32_t kind)
{
    return openChainStep(kind, true);
}

int32_t UndoOp2954()
{
    if (steps().depth() == 1) {
        if (model::KeptText* kept = steps().openText()) {
            if (model::Layout* layout = context().documents().findByRef(kept->layout)) {
                if (kept->chains) {
                    model::stopKeepingChains(*layout, *kept->chains);
                    if (model::sameAsKept(*layout, *kept->chains))
                        steps().dropOpening();
                } else {
                    layout->stories().stopKeeping(&kept->stories);
                    // No story was changed: the step would offer an Undo that puts nothing back.
                    if (kept->stories.stories.empty())
                        steps().dropOpening();
                }
            }
        }
    }
    return steps().close() ? 0 : -1;
}

int32_t UndoOp2958(int32_t begin)
{
    if (begin != 0)
        steps().beginNotUndoable();
    else
        steps().endNotUndoable();
    return 0;
}

int32_t GetStepRepeatOffsets(xt::Fixed* horizontal, xt::Fixed* vertical)
{
    if (!horizontal || !vertical)
        return -1;
    const model::StepRepeatOffsets& offsets = context().documents().stepRepeatOffsets();
    *horizontal = offsets.horizontal;
    *vertical = offsets.vertical;
    return 0;
}

int32_t SetStepRepeatOffsets(xt::Fixed horizontal, xt::Fixed vertical)
{
    context().documents().stepRepeatOffsets() = {horizontal, vertical};
    return 0;
}

} // namespace

void registerUndoOps(OperationRegistry& registry)
{
    registry.add<xt::op::UndoOp2951, &UndoOp2951>();
    registry.add<xt::op::UndoOp2952, &UndoOp2952>();
    registry.add<xt::op::UndoOp2958, &UndoOp2958>();
    registry.add<xt::op::UndoOp2953, &UndoOp2953>();
    registry.add<xt::op::UndoOp2954, &UndoOp2954>();
    registry.add<xt::op::OpenChainUndoStep, &OpenChainUndoStep>();
    registry.add<xt::op::OpenItemUndoStep, &OpenItemUndoStep>();
    registry.add<xt::op::GetStepRepeatOffsets, &GetStepRepeatOffsets>();
    registry.add<xt::op::SetStepRepeatOffsets, &SetStepRepeatOffsets>();
}

} // namespace host::api
