// "Save Guides..." and "Open Guides...": the guides of the page shown written to a ".vog" file, and a
// file's guides put on the page shown in place of its own.
#pragma once

namespace rulora {

void SaveGuidesFile();
void OpenGuidesFile();

} // namespace rulora
