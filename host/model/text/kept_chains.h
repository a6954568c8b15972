// What an undo step around a change of chains keeps of a layout: each story whose text or chain it
// changes, with the boxes that show it, each data block holder whose blocks it changes (a record
// naming the box a chain ran to is one), each item a record is applied to and the layout's colours when
// it changes them, all as they were before the step first changed them. A command thus keeps what it
// touches, not the whole layout.
#pragma once

#include <memory>

#include "host/model/colours/colour_table.h"
#include "host/model/data_blocks.h"
#include "host/model/items/undo/kept_item_fields.h"
#include "host/model/items/undo/kept_items.h"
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
/// Undo and Redo alike: the kept stories, chains and holders change places with the layout's, and each
/// box the step linked, unlinked or split a chain at gets back its "runs on" flag. A box deleted since
/// leaves its chain, as a deletion does, and any other box that comes to run on or to end its chain
/// gets the flag its chain calls for.
void exchangeKeptChains(Layout& layout, KeptChains& kept);

} // namespace host::model
