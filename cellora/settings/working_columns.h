// The working column mode, widths and tab types: the Columns page edits them, each command starts from
// Auto, a loaded record sets them and a save writes the widths and types back into the record.
#pragma once

#include <array>

#include "cellora/settings/table_settings.h"

namespace cellora {

struct WorkingColumns {
    ColumnMode mode = ColumnsAuto;
    std::array<xt::Fixed, kMaxColumns> widths{};
    std::array<int16_t, kMaxColumns> tabTypes{};
};

WorkingColumns& workingColumns();

/// The working copies from the record's custom columns and mode.
void takeColumnsFrom(const TableSettings& settings);

/// The working widths and tab types into the record (its mode stays as it is).
void storeColumnsInto(TableSettings& settings);

} // namespace cellora
