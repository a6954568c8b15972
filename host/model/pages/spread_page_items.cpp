// Spread page items and the page-table records given out for them.
#include "host/model/pages/spread_page_items.h"

namespace host::model {

// A spread asked for again gets the same item; a new one takes a fresh reference from the shared
// allocator. It is stored both ways so that spreadOf can answer for it.
int32_t SpreadPageItems::itemOf(SpreadKey spread)
{
    const auto found = m_items.find(spread);
    if (found != m_items.end())
        return found->second;
    const int32_t item = m_references->next();
    m_items.emplace(spread, item);
    m_spreads.emplace(item, spread);
    return item;
}

// Only references made by itemOf are found; any other item gives nullopt.
std::optional<SpreadKey> SpreadPageItems::spreadOf(int32_t item) const
{
    const auto found = m_spreads.find(item);
    return found == m_spreads.end() ? std::nullopt : std::optional(found->second);
}

// Gives nullopt once takeBack has released the record.
std::optional<SpreadKey> SpreadPageItems::recordOf(const void* record) const
{
    const auto found = m_records.find(record);
    return found == m_records.end() ? std::nullopt : std::optional(found->second);
}

} // namespace host::model
