// The new table's undo through the host's set-aside.
#include "cellora/commands/new_table_undo.h"

#include "cellora/startup/handlers.h"
#include "foundation/binding/calls/aside.h"
#include "foundation/text/text_helpers.h"

namespace cellora {

// Starts a fresh step, with nothing set aside yet, so the next undo sets the new item aside.
void NewTableUndo::begin(xt::DocumentRef layout, int32_t item)
{
    m_layout = layout;
    m_item = item;
    m_kept = 0;
}

// Returns true and does nothing when no item was recorded or it is already set aside. On refusal
// m_kept stays 0, so a later undo tries again.
bool NewTableUndo::undo()
{
    if (m_item == 0 || m_kept != 0)
        return true;
    int32_t kept = 0;
    if (xt::calls::SetItemAside(m_layout, m_item, &kept) != 0 || kept == 0)
        return false;
    m_kept = kept;
    return true;
}

// Puts back only what undo set aside. Clearing m_kept after success makes a second redo a no-op.
bool NewTableUndo::redo()
{
    if (m_kept == 0)
        return true;
    if (xt::calls::PutAsideBack(m_kept) != 0)
        return false;
    m_kept = 0;
    return true;
}

NewTableUndo& newTableUndo()
{
    static NewTableUndo held;
    return held;
}

// Always returns 0; a host refusal reaches the user only as this warning.
int32_t OnUndoNewTable(void*)
{
    if (!newTableUndo().undo())
        foundation::WarningBox("Cellora could not undo the new table: the application refused a step.");
    return 0;
}

int32_t OnRedoNewTable(void*)
{
    if (!newTableUndo().redo())
        foundation::WarningBox("Cellora could not redo the new table: the application refused a step.");
    return 0;
}

} // namespace cellora
