// What an undo step around a change of chains keeps of a layout: each story whose text or chain it
// changes, with the boxes that show it, each data block holder whose blocks it changes (a record
// naming the box a chain ran to is one), each item a record is applied to and the layout's colours when
// it changes them, all as they were before the step first changed them. A command thus keeps what it
// touches, not the whole layout.
#pragma once

#include <map>
#include <memory>

#include "host/model/colours/colour_table.h"
#include "host/model/data_blocks.h"
#include "host/model/items/kept_item_fields.h"
#include "host/model/items/kept_items.h"
#include "host/model/text/story_store.h"

namespace host::model {

class Layout;

struct KeptChains {
    KeptStories stories;
    KeptHolders blocks;
    /// Set for a step that keeps the items it changes, makes and removes whole; otherwise the step keeps
    /// the fields of each item a record is applied to.
    std::shared_ptr<KeptItems> items;
    KeptItemFields fields;
    KeptColours colours;
    /// Each box of a kept chain with its "runs on" flag as the step found it (a chain read from a document
    /// file may run on without it); after an exchange, those of the boxes the exchange took away.
    std::map<int32_t, bool> runsOn;
};

/// True when a change made outside any step since touched what the step kept.
bool overtaken(const KeptChains& kept);

/// From now on, keeps in `kept` what the layout's changes touch, until stopKeepingChains.
void keepChainsIn(Layout& layout, const std::shared_ptr<KeptChains>& kept);
void stopKeepingChains(Layout& layout, const KeptChains& kept);
/// The step is closed: it keeps nothing more, even when the layout was never told to stop.
void closeKeptChains(KeptChains& kept);
/// True when a save would write what the step kept as the layout holds it now.
bool sameAsKept(const Layout& layout, const KeptChains& kept);
/// Undo and Redo alike: the kept stories, chains and holders change places with the layout's, each box
/// of a chain with the "runs on" flag it had. A box deleted since leaves its chain, as a deletion does,
/// and a box the exchange moves out of the chains it kept gets the flag its chain calls for.
void exchangeKeptChains(Layout& layout, KeptChains& kept);

} // namespace host::model
