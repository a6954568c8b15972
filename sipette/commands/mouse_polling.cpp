// Polling the mouse button and the keys the eyedropper reads.
#include "sipette/commands/mouse_polling.h"

namespace sipette {

bool leftButtonDown()
{
    return GetAsyncKeyState(VK_LBUTTON) < 0;
}

bool altKeyDown()
{
    return GetAsyncKeyState(VK_MENU) < 0;
}

bool escapePressed()
{
    return GetAsyncKeyState(VK_ESCAPE) < 0;
}

bool waitForRelease()
{
    while (leftButtonDown()) {
        if (escapePressed())
            return false;
    }
    return true;
}

POINT cursorOnScreen()
{
    POINT at{};
    GetCursorPos(&at);
    return at;
}

} // namespace sipette
