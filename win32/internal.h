// What the Windows layer's files share among themselves; not for the host or the plug-ins.
#pragma once

#include <filesystem>
#include <optional>

#include "win32/windows.h"

namespace win32 {

/// When the folder last changed; nothing when it cannot be read.
std::optional<std::filesystem::file_time_type> folderChangedAt(const std::filesystem::path& folder);
/// Tells the path lookup that this layer just made `made` in a folder that had last changed at
/// `folderBefore`, as the lookup that named `made` found it: the folder's entries it keeps stay good
/// with the new one added.
void noteMadeFile(const std::filesystem::path& made, std::optional<std::filesystem::file_time_type> folderBefore);

} // namespace win32

namespace win32::detail {

void setLastError(DWORD error);
void resetFiles();
void resetResources();
void resetUser();
void resetInput();
void resetClock();
void resetGdi();
/// The one screen device context (GetDC of no window).
HDC screenDeviceContext();
void resetScreen();
void resetWindows();
void resetDialogs();

} // namespace win32::detail
