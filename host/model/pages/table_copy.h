// Tables copied with their pages: the grid, its line weights, and each cell with its record and text.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "host/model/clipboard.h"
#include "host/model/document_model.h"
#include "host/model/pages/copy_translation.h"

namespace host::model {

struct TableCopy {
    int32_t source = 0; ///< the table item copied
    ItemSnapshot table; ///< the table item's own record, lock and layer
    std::vector<xt::Fixed> widths;
    std::vector<xt::Fixed> heights;
    std::vector<GridLine> columnLines;
    std::vector<GridLine> rowLines;
    std::vector<std::optional<ItemSnapshot>> cells; ///< column by column; empty where the table lost a cell
    std::vector<int32_t> cellSources;               ///< the cells copied, in the same order (0 where lost)
};

/// The copy of a table item; nullopt for anything else.
std::optional<TableCopy> tableCopyOf(const Layout& layout, int32_t ref);
/// Builds the table on `pageRef`, moved by (dv, dh), pairing the table and each cell with its copy in
/// `pairs`; the new table's reference, or 0.
int32_t rebuildTable(Layout& destination, Translation& translation, TableCopy copy, int32_t pageRef, xt::Fixed dv, xt::Fixed dh,
    std::map<int32_t, int32_t>& pairs);

} // namespace host::model
