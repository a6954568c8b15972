// The real path of a file the plug-ins name as (volume, folder id, full Windows path).
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "host/api/files/file_status.h"
#include "win32/standin.h"

namespace host::api {

/// The host knows no volumes or folder ids besides 0; `status` says why a path names no file.
inline std::optional<std::filesystem::path> resolveFilePath(int16_t volume, int32_t folder, const char* path, int16_t& status)
{
    if (volume != 0 || folder != 0) {
        status = kFileFolderNotFound;
        return std::nullopt;
    }
    auto mapped = win32::mapPath(path ? path : "");
    if (!mapped)
        status = kFileBadName;
    return mapped;
}

} // namespace host::api
