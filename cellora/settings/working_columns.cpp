// The working copies of the custom columns.
#include "cellora/settings/working_columns.h"

#include <algorithm>

namespace cellora {

WorkingColumns& workingColumns()
{
    static WorkingColumns columns;
    return columns;
}

void takeColumnsFrom(const TableSettings& settings)
{
    WorkingColumns& columns = workingColumns();
    // Any mode byte other than ColumnsCustom becomes Auto, so a stray value in a record is not
    // carried into the working mode.
    columns.mode = settings.columnMode == ColumnsCustom ? ColumnsCustom : ColumnsAuto;
    // All kMaxColumns entries are copied, however many columns a table uses, so unused slots
    // follow the record too.
    std::copy(std::begin(settings.customWidths), std::end(settings.customWidths), columns.widths.begin());
    std::copy(std::begin(settings.customTabTypes), std::end(settings.customTabTypes), columns.tabTypes.begin());
}

void storeColumnsInto(TableSettings& settings)
{
    const WorkingColumns& columns = workingColumns();
    // The mode is not written back; a caller that wants the record's mode changed sets columnMode
    // itself.
    std::copy(columns.widths.begin(), columns.widths.end(), std::begin(settings.customWidths));
    std::copy(columns.tabTypes.begin(), columns.tabTypes.end(), std::begin(settings.customTabTypes));
}

} // namespace cellora
