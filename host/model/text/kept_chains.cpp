// A layout's chains, text and data blocks kept and put back for an undo step.
#include "host/model/text/kept_chains.h"

#include "host/model/document_model.h"
#include "host/model/text/text_boxes.h"

namespace host::model {

void keepChainsIn(Layout& layout, const std::shared_ptr<KeptChains>& kept)
{
    kept->stories.withChains = true;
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
    const std::vector<int32_t> touched = layout.stories().exchangeChains(kept.stories);
    layout.dataBlocks().exchange(kept.blocks);
    layout.items().exchangeFields(kept.fields);
    layout.colours().exchange(kept.colours);
    for (int32_t box : touched) {
        if (!layout.items().find(box))
            layout.stories().removeTextBox(box);
        else
            followChainWithRunsOnFlag(layout, box);
    }
}

} // namespace host::model
