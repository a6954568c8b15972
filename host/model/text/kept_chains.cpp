// A layout's chains, text and data blocks kept and put back for an undo step.
#include "host/model/text/kept_chains.h"

#include <utility>

#include "host/model/document_model.h"
#include "host/model/text/text_boxes.h"

namespace host::model {

namespace {

/// The "runs on" flags of the boxes in the chains the step kept, as the layout holds them now.
std::map<int32_t, bool> runsOnFlagsOfKeptChains(const Layout& layout, const KeptStories& kept)
{
    std::map<int32_t, bool> flags;
    for (const auto& [ref, boxes] : kept.chains) {
        for (int32_t box : layout.stories().chain(ref))
            flags.emplace(box, runsOnFlag(layout, box));
    }
    return flags;
}

/// Takes the boxes deleted since out of the chains given back, as a deletion does: the box before one
/// that ended its chain no longer runs on.
void forgetDeletedBoxes(Layout& layout, const std::vector<int32_t>& touched)
{
    std::vector<int32_t> before;
    for (int32_t box : touched) {
        if (layout.items().find(box))
            continue;
        if (const int32_t previous = layout.stories().previousBox(box))
            before.push_back(previous);
        layout.stories().removeTextBox(box);
    }
    for (int32_t box : before) {
        if (layout.stories().nextBox(box) == 0)
            setRunsOnFlag(layout, box, false);
    }
}

} // namespace

void keepChainsIn(Layout& layout, const std::shared_ptr<KeptChains>& kept)
{
    kept->stories.withChains = true;
    // The step lives no longer than the layout whose story store tells it, and holds what it tells.
    kept->stories.chainKept = [&layout, step = kept.get()](const std::vector<int32_t>& boxes) {
        for (int32_t box : boxes)
            step->runsOn.try_emplace(box, runsOnFlag(layout, box));
    };
    layout.stories().keepChangesIn(std::shared_ptr<KeptStories>(kept, &kept->stories));
    layout.dataBlocks().keepChangesIn(std::shared_ptr<KeptHolders>(kept, &kept->blocks));
    // A step keeps whole items or the fields of the items records are applied to, never both, so
    // that Undo exchanges each item once.
    if (kept->items)
        layout.items().keepChangesIn(kept->items);
    else
        layout.items().keepFieldsIn(std::shared_ptr<KeptItemFields>(kept, &kept->fields));
    layout.colours().keepChangesIn(std::shared_ptr<KeptColours>(kept, &kept->colours));
}

void stopKeepingChains(Layout& layout, const KeptChains& kept)
{
    layout.stories().stopKeeping(&kept.stories);
    layout.dataBlocks().stopKeeping(&kept.blocks);
    if (kept.items)
        layout.items().stopKeeping(kept.items.get());
    layout.items().stopKeepingFields(&kept.fields);
    layout.colours().stopKeeping(&kept.colours);
}

void closeKeptChains(KeptChains& kept)
{
    kept.stories.open = false;
    kept.blocks.open = false;
    if (kept.items)
        kept.items->open = false;
    kept.fields.open = false;
    kept.colours.open = false;
}

bool overtaken(const KeptChains& kept)
{
    return kept.stories.overtaken || kept.fields.overtaken || kept.colours.overtaken;
}

bool sameAsKept(const Layout& layout, const KeptChains& kept)
{
    return layout.stories().sameAsKept(kept.stories) && layout.dataBlocks().sameAsKept(kept.blocks)
        && (!kept.items || sameAsKept(layout.items(), *kept.items)) && layout.items().sameFieldsAsKept(kept.fields)
        && layout.colours().sameAsKept(kept.colours);
}

void exchangeKeptChains(Layout& layout, KeptChains& kept)
{
    // The items first, so that a box the kept chains name is there to show its story again.
    if (kept.items)
        exchangeKeptItems(layout.items(), *kept.items);
    std::map<int32_t, bool> leaving = runsOnFlagsOfKeptChains(layout, kept.stories);
    const std::vector<int32_t> touched = layout.stories().exchangeChains(kept.stories);
    layout.dataBlocks().exchange(kept.blocks);
    layout.items().exchangeFields(kept.fields);
    layout.colours().exchange(kept.colours);
    const std::map<int32_t, bool> returning = std::exchange(kept.runsOn, std::move(leaving));
    for (int32_t box : touched) {
        if (!layout.items().find(box))
            continue;
        if (const auto flag = returning.find(box); flag != returning.end())
            setRunsOnFlag(layout, box, flag->second);
        else
            followChainWithRunsOnFlag(layout, box);
    }
    forgetDeletedBoxes(layout, touched);
}

} // namespace host::model
