// Rulora's two message boxes, both titled "VORNE": a warning, and an OK/Cancel question.
#pragma once

#include <string_view>

namespace rulora {

/// A warning with an OK button; unlike the foundation's WarningBox it leaves the cursor alone.
void ShowPluginMessage(std::string_view text);

/// Asks with OK and Cancel after setting the normal cursor; true only when the user pressed OK.
bool ConfirmBox(std::string_view text);

} // namespace rulora
