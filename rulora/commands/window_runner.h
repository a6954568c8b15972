// "Grids..." and "Guides...": the window runner that shows the Grids or the Guides window, goes from one
// to the other through their buttons, and runs the generator when a window closes with OK.
#pragma once

namespace rulora {

/// The "Grids..." and "Guides..." commands.
void RunGridsCommand();
void RunGuidesCommand();

/// Shows the windows the switch asks for until none is asked for.
void RunGuidesWindows();

/// Reads the page size, facing pages and the master flag of the current document into the grid's run context.
void readGridRunContext();

/// Runs the grid generator on the working settings, tells the user when a page would pass the guide limit,
/// and tells the host that the page shown changed.
void runGridGenerator();

} // namespace rulora
