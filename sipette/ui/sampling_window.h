// The window that shows the sampled colour while the eyedropper moves over the screen: three swatches
// (the colour and two lighter steps), the word "TEXT" in the colour, and the plug-in's logo.
#pragma once

#include "win32/windows.h"

namespace sipette {

/// Makes the sampling window over the host's window, centred 50 pixels from its top, and shows it;
/// a beep and no window when it cannot be made.
void openSamplingWindow();
/// Closes the sampling window, if there is one.
void closeSamplingWindow();

/// Paints the white background and the logo; answers 0 to every message.
INT_PTR CALLBACK SamplingWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

/// Paints the swatches and the word in the sampled colour; nothing without a sampling window.
void DrawSamplePreview();

} // namespace sipette
