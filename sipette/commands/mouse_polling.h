// What the eyedropper asks of the mouse and the keyboard while it runs: the host's thread polls them, and
// Escape ends a pick wherever it waits, so a lost button-up cannot leave the host hanging.
#pragma once

#include "win32/windows.h"

namespace sipette {

bool leftButtonDown();
bool altKeyDown();
bool escapePressed();

/// Polls until the left button is up; false when the user pressed Escape instead.
bool waitForRelease();

/// Polls while the left button is up, calling `whileUp` each time; false when Escape ended the wait.
template <class WhileUp>
bool waitForPress(WhileUp whileUp)
{
    while (!leftButtonDown()) {
        if (escapePressed())
            return false;
        whileUp();
    }
    return true;
}

/// The cursor's screen position.
POINT cursorOnScreen();

} // namespace sipette
