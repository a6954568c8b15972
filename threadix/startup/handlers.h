// Threadix's message handlers.
#pragma once

#include <cstdint>

namespace threadix {

/// "Threadix...": the dialog, then the link or unlink it asks for.
int32_t OnMenuCommand(void* block);
/// Keeps the current box and document for the next command.
int32_t OnIdleThreadix(void* block);

} // namespace threadix
