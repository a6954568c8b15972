// A layout's chains, text and data blocks kept and put back for an undo step.
#include "host/model/text/kept_chains.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/model/document_model.h"
#include "host/model/text/text_boxes.h"

namespace host::model {

namespace {

/// Whether each box of the chains of the stories `kept` names runs on into another, as the layout holds
/// them now.
std::unordered_map<int32_t, bool> runsOnInKeptChains(const Layout& layout, const KeptStories& kept)
{
    std::unordered_map<int32_t, bool> runsOn;
    for (const auto& [ref, boxes] : kept.chains) {
        const std::vector<int32_t>& chain = layout.stories().chain(ref);
        for (size_t at = 0; at < chain.size(); ++at)
            runsOn.emplace(chain[at], at + 1 < chain.size());
    }
    return runsOn;
}

/// The same, before an exchange, for every box it may move: also those of the kept chains that have
/// joined other chains since.
std::unordered_map<int32_t, bool> runsOnBeforeExchange(const Layout& layout, const KeptStories& kept)
{
    std::unordered_map<int32_t, bool> runsOn = runsOnInKeptChains(layout, kept);
    for (const auto& [ref, boxes] : kept.chains) {
        if (!boxes)
            continue;
        for (int32_t box : *boxes) {
            if (runsOn.count(box) == 0)
                runsOn.emplace(box, layout.stories().nextBox(box) != 0);
        }
    }
    return runsOn;
}

/// The flags the boxes the step kept flags of have now, of those in the chains an exchange back puts them
/// in again: the chains of the kept stories.
std::map<int32_t, bool> flagsToGiveBack(const Layout& layout, const KeptStories& kept)
{
    std::map<int32_t, bool> flags;
    for (const auto& [box, flag] : kept.runsOn) {
        const Story* story = layout.stories().storyOfBox(box);
        if (story && kept.chains.count(story->ref()) != 0)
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
    const std::unordered_map<int32_t, bool> runOnBefore = runsOnBeforeExchange(layout, kept.stories);
    std::map<int32_t, bool> leaving = flagsToGiveBack(layout, kept.stories);
    const std::vector<int32_t> touched = layout.stories().exchangeChains(kept.stories);
    layout.dataBlocks().exchange(kept.blocks);
    layout.items().exchangeFields(kept.fields);
    layout.colours().exchange(kept.colours);
    const std::map<int32_t, bool> returning = std::exchange(kept.stories.runsOn, std::move(leaving));
    const std::unordered_map<int32_t, bool> runOnAfter = runsOnInKeptChains(layout, kept.stories);
    // A box left out of the chains given back ends none.
    const auto runsOnIn = [](const std::unordered_map<int32_t, bool>& runsOn, int32_t box) {
        const auto found = runsOn.find(box);
        return found != runsOn.end() && found->second;
    };
    for (int32_t box : touched) {
        if (!layout.items().find(box))
            continue;
        if (const auto flag = returning.find(box); flag != returning.end())
            setRunsOnFlag(layout, box, flag->second);
        else if (runsOnIn(runOnBefore, box) != runsOnIn(runOnAfter, box))
            followChainWithRunsOnFlag(layout, box);
    }
    forgetDeletedBoxes(layout, touched);
}

} // namespace host::model
