// A palette action's road: the settings read, the paragraphs changed, the user told what went wrong.
#pragma once

#include <cstdint>

namespace dotwise {

/// Runs palette action `action` (a ListAction) on the current text box's selected paragraphs. Nothing
/// happens, silently, without a document, a current text box and the content tool.
void RunListCommand(int16_t action);

} // namespace dotwise
