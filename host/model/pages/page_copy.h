// Pages copied from one layout into another (or into the same one): their items and tables with their
// text and names, section starts, the colours those use (matched by name), the layers they sit on (matched
// by name, made when missing), the ruler guides of the pages and of their spreads, and the data blocks the
// pages and items hold, with the item references plug-ins declared in them naming the copies.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/model/data_blocks.h"
#include "host/model/document_model.h"

namespace host::model {

struct PageCopyOptions {
    /// A copied page that starts a section starts the same section in the destination.
    bool keepSections = true;
    /// Where the copied blocks hold item references; null when no plug-in declared any.
    const ItemReferenceFields* references = nullptr;
};

/// Copies the document pages `pages` (indices of `source`, in the order given) after page `after`
/// (0 = in front of the first) of `destination`: their items, tables and text (see chain_copy.h for
/// chains), guides and section starts. Everything is read before anything is added, so a layout can
/// copy its own pages. False, with nothing changed, for an index past the source's pages, an `after`
/// past the destination's, or an empty list.
bool copyPages(const Layout& source, Layout& destination, const std::vector<size_t>& pages, size_t after,
    PageCopyOptions options = {});

/// The items a copy of the document pages `pages` (indices, a page listed twice counted twice) makes:
/// every item on them, members and cells included.
size_t itemsOnPages(const Layout& source, const std::vector<size_t>& pages);
/// The items a copy of master spread `spread` (from 0, one the source has) makes.
size_t itemsOnMasterSpread(const Layout& source, size_t spread);

/// Copies master spread `spread` of `source` (from 0) into `destination` as its spread of the same
/// number, adding spreads up to it: each master page's margins, columns, guides, items and blocks, and the
/// spread's guides.
/// A page copied afterwards keeps its master spread. False for a spread the source does not have.
bool copyMasterSpread(const Layout& source, size_t spread, Layout& destination, const ItemReferenceFields& references);

/// Copies a top-level item with its blocks onto document page `page` (an index) of `destination`, at the
/// same place on its page; a reference its blocks hold to an item outside it names no item in the copy.
/// The new item's reference, or 0 when the item cannot be copied (a table, an unknown item).
int32_t copyItemToPage(const Layout& source, int32_t item, Layout& destination, size_t page,
    const ItemReferenceFields& references);

} // namespace host::model
