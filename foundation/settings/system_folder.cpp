// The system directory, asked of Windows once per use.
#include "foundation/settings/system_folder.h"

#include "win32/windows.h"

namespace foundation {
namespace {

constexpr UINT kSystemDirectorySize = 512;

} // namespace

std::string systemDirectory()
{
    char directory[kSystemDirectorySize] = {};
    // GetSystemDirectoryA gives 0 on failure, or the size it needs when 512 bytes are too few.
    // Either case counts as an unknown directory.
    const UINT length = GetSystemDirectoryA(directory, kSystemDirectorySize);
    if (length == 0 || length >= kSystemDirectorySize)
        return {};
    return directory;
}

std::string makeSystemSubfolder(const std::string& name)
{
    const std::string system = systemDirectory();
    if (system.empty())
        return {};
    const std::string folder = system + "\\" + name;
    // The result is not checked, so an existing folder, or a folder that could not be made, still
    // gives the path.
    CreateDirectoryA(folder.c_str(), nullptr);
    return folder;
}

} // namespace foundation
