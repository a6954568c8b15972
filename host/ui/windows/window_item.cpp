// List rows, their values, states and cell pictures, and the set-up values of a window item.
#include "host/ui/windows/window_item.h"

#include <algorithm>
#include <cstring>

namespace host::ui {

// Keeps m_extras in step with m_rows; the new row gets four zero bytes of data, is enabled and has
// no cells. A selection at or after the index moves down one so it still names the same row
// (selection 2, insert at 1, gives 3). A selection of -1 stays -1.
bool WindowItem::insertRow(int32_t index)
{
    if (index < 0 || index > rowCount())
        return false;
    m_rows.insert(m_rows.begin() + index, std::string());
    m_extras.insert(m_extras.begin() + index, RowExtras{});
    if (m_selection >= index)
        ++m_selection;
    return true;
}

bool WindowItem::deleteRow(int32_t index)
{
    // Deleting the selected row clears the selection. A later selection moves up one (selection 4,
    // delete 2, gives 3), so it keeps naming the same row.
    if (index < 0 || index >= rowCount())
        return false;
    m_rows.erase(m_rows.begin() + index);
    m_extras.erase(m_extras.begin() + index);
    if (m_selection == index)
        m_selection = -1;
    else if (m_selection > index)
        --m_selection;
    return true;
}

bool WindowItem::setRowText(int32_t index, std::string text)
{
    if (index < 0 || index >= rowCount())
        return false;
    m_rows[static_cast<size_t>(index)] = std::move(text);
    return true;
}

bool WindowItem::select(int32_t index)
{
    // -1 is accepted and clears the selection. Whether the row is enabled is not checked here.
    if (index < -1 || index >= rowCount())
        return false;
    m_selection = index;
    return true;
}

void WindowItem::setRows(std::vector<std::string> rows)
{
    // Every row's extras are reset, so the old rows' data, disabled states and cell pictures are
    // lost.
    m_rows = std::move(rows);
    m_extras.assign(m_rows.size(), RowExtras{});
    m_selection = -1;
}

/// The first four bytes of the row's data, the missing ones 0.
std::optional<int32_t> WindowItem::rowValue(int32_t index) const
{
    if (!hasRow(index))
        return std::nullopt;
    const std::string& data = m_extras[static_cast<size_t>(index)].data;
    int32_t value = 0;
    // Data shorter than four bytes leaves the rest of the value 0, and longer data counts only its
    // first four bytes. The bytes are read in the host's byte order.
    std::memcpy(&value, data.data(), std::min(data.size(), sizeof value));
    return value;
}

bool WindowItem::setRowValue(int32_t index, int32_t value)
{
    // Stores the value's four bytes in the host's byte order, so rowValue reads it back unchanged.
    return setRowData(index, std::string(reinterpret_cast<const char*>(&value), sizeof value));
}

std::optional<std::string> WindowItem::rowData(int32_t index) const
{
    if (!hasRow(index))
        return std::nullopt;
    return m_extras[static_cast<size_t>(index)].data;
}

bool WindowItem::setRowData(int32_t index, std::string bytes)
{
    if (!hasRow(index))
        return false;
    m_extras[static_cast<size_t>(index)].data = std::move(bytes);
    return true;
}

bool WindowItem::rowEnabled(int32_t index) const
{
    return hasRow(index) && m_extras[static_cast<size_t>(index)].enabled;
}

bool WindowItem::setRowEnabled(int32_t index, bool enabled)
{
    if (!hasRow(index))
        return false;
    m_extras[static_cast<size_t>(index)].enabled = enabled;
    return true;
}

const Picture* WindowItem::cell(int32_t index, int32_t column) const
{
    if (!hasRow(index))
        return nullptr;
    const auto& cells = m_extras[static_cast<size_t>(index)].cells;
    auto found = cells.find(column);
    return found == cells.end() ? nullptr : &found->second;
}

bool WindowItem::setCell(int32_t index, int32_t column, Picture picture)
{
    // The column must be below columnCount, which allows only column 0 for a list with no columns.
    // cell() makes no such check and just finds nothing.
    if (!hasRow(index) || column < 0 || column >= columnCount())
        return false;
    m_extras[static_cast<size_t>(index)].cells[column] = std::move(picture);
    return true;
}

std::optional<int32_t> WindowItem::setupValue(const std::string& name) const
{
    // nullopt for a name never set, so a value explicitly set to 0 stays distinct from an absent
    // one.
    auto found = m_setup.find(name);
    if (found == m_setup.end())
        return std::nullopt;
    return found->second;
}

} // namespace host::ui
