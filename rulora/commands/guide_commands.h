// The submenu's commands that act on the guides of the page shown without a settings window: Lock,
// Unlock and Delete Guides, and Print Guides, which prints the page with its guides as real rules.
#pragma once

namespace rulora {

/// "Lock Guides" and "Unlock Guides": every guide of the page shown and of its spread.
void LockAllGuides();
void UnlockAllGuides();
/// "Delete Guides": every guide of the page shown, locked ones included, and its measurement labels.
void DeleteAllGuides();
/// "Print Guides...": the dialog, then the rules, the print, and the rules taken off again after it.
void PrintGuidesCommand();

} // namespace rulora
