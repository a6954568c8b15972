// What the windows' buttons ask of the commands that run them. A window never changes a document itself:
// the "Grids" and "Guides" buttons ask for the other window, and Apply runs what the command set up.
#pragma once

namespace rulora::ui {

/// Which window the runner opens next; the two window commands set exactly one, and each window's button
/// sets the other's.
struct WindowSwitch {
    bool gridsWanted = false;
    bool guidesWanted = false;
};

WindowSwitch& windowSwitch();

/// Set by the command before a window opens.
struct WindowActions {
    /// The Grids window's Apply: the grid of the tabs and the range, read into the settings.
    void (*applyGrid)() = nullptr;
    /// The Guides window's Apply: the guide generator or the Function tab's worker on the settings read;
    /// false when it made nothing because the range's last page was past the pages there are (now set to
    /// the last there is).
    bool (*applyGuides)() = nullptr;
};

WindowActions& windowActions();

} // namespace rulora::ui
