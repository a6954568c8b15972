// Open files over POSIX descriptors, with the host's statuses.
#include "host/api/files/file_table.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "host/api/files/file_status.h"
#include "win32/case_fold.h"

namespace host::api {
namespace {

namespace fs = std::filesystem;

// The error_code overload never throws: a path whose status cannot be read counts as absent.
bool pathExists(const fs::path& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const fs::path& path)
{
    std::error_code error;
    return fs::is_directory(path, error);
}

// Permission 0 never arrives here, since open maps it to read-write first; any value other than 1
// or 2 opens for both.
int openFlags(int16_t permission)
{
    switch (permission) {
    case kPermissionRead:
        return O_RDONLY;
    case kPermissionWrite:
        return O_WRONLY;
    default:
        return O_RDWR;
    }
}

/// Another file of the folder already has this name, compared without regard to case as Windows does.
bool nameTaken(const fs::path& path, const std::string& newName)
{
    std::error_code error;
    // When the folder cannot be listed the loop does not run and the name counts as free;
    // equivalent() skips the entry that is the file itself, so renaming "Prefs" to "PREFS" is no
    // clash.
    for (const auto& entry : fs::directory_iterator(path.parent_path(), error)) {
        if (win32::sameIgnoringCase(entry.path().filename().string(), newName) && !fs::equivalent(entry.path(), path, error))
            return true;
    }
    return false;
}

// Only a write-only file refuses reads; read-only and read-write files allow them.
bool mayRead(int16_t permission)
{
    return permission != kPermissionWrite;
}

bool mayWrite(int16_t permission)
{
    return permission != kPermissionRead;
}

} // namespace

// Each descriptor still open is closed once; copying is deleted so no second table closes them
// again.
FileTable::~FileTable()
{
    for (auto& [reference, file] : m_open)
        ::close(file.descriptor);
}

int16_t FileTable::create(const fs::path& path, FileKind kind)
{
    if (pathExists(path))
        return kFileDuplicate;
    if (!isFolder(path.parent_path()))
        return kFileFolderNotFound;
    // O_EXCL catches a file that appears after the check above, reported as a duplicate; the file
    // is closed at once, so create never leaves a reference open.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (descriptor < 0)
        return errno == EEXIST ? kFileDuplicate : kFileIoError;
    ::close(descriptor);
    // The kind is keyed by the path's string form, so kindOf and rename must be given the same
    // spelling.
    m_kinds[path.string()] = kind;
    return kFileOk;
}

int16_t FileTable::open(const fs::path& path, int16_t permission, xt::FileRef& file)
{
    if (permission < kPermissionCurrent || permission > kPermissionReadWrite)
        return kFileBadParameter;
    // A missing path, or one naming a folder, is kFileNotFound when its parent exists and
    // kFileFolderNotFound otherwise.
    if (!pathExists(path) || isFolder(path))
        return pathExists(path.parent_path()) ? kFileNotFound : kFileFolderNotFound;
    const int16_t granted = permission == kPermissionCurrent ? kPermissionReadWrite : permission;
    const int descriptor = ::open(path.c_str(), openFlags(granted));
    if (descriptor < 0)
        return kFileIoError;
    // References come from a counter that starts at 1 and only grows, so a closed file's reference
    // is not handed out again.
    file = m_next++;
    m_open.emplace(file, OpenFile{descriptor, path, granted});
    return kFileOk;
}

int16_t FileTable::read(xt::FileRef file, int32_t& count, void* buffer)
{
    auto found = m_open.find(file);
    if (found == m_open.end())
        return kFileBadReference;
    // A count of 0 with a null buffer is allowed and returns kFileOk with nothing read.
    if (count < 0 || (count > 0 && !buffer))
        return kFileBadParameter;
    if (!mayRead(found->second.permission))
        return kFileNoPermission;
    int32_t done = 0;
    // Short reads are repeated until `count` bytes are in; asking 100 with 40 left reads 40, then
    // gets 0, so count becomes 40 and the answer is end of file.
    while (done < count) {
        const ssize_t got = ::read(found->second.descriptor, static_cast<char*>(buffer) + done, static_cast<size_t>(count - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            count = done;
            return kFileIoError;
        }
        if (got == 0)
            break;
        done += static_cast<int32_t>(got);
    }
    const bool reachedEnd = done < count;
    count = done;
    return reachedEnd ? kFileEndOfFile : kFileOk;
}

int16_t FileTable::write(xt::FileRef file, int32_t& count, const void* buffer)
{
    auto found = m_open.find(file);
    if (found == m_open.end())
        return kFileBadReference;
    if (count < 0 || (count > 0 && !buffer))
        return kFileBadParameter;
    if (!mayWrite(found->second.permission))
        return kFileNoPermission;
    int32_t done = 0;
    while (done < count) {
        const ssize_t put = ::write(found->second.descriptor, static_cast<const char*>(buffer) + done, static_cast<size_t>(count - done));
        if (put < 0 && errno == EINTR)
            continue;
        // A write that moves no bytes is taken as an error, so the loop cannot spin forever.
        if (put <= 0) {
            count = done;
            return kFileIoError;
        }
        done += static_cast<int32_t>(put);
    }
    count = done;
    return kFileOk;
}

int16_t FileTable::close(xt::FileRef file)
{
    auto found = m_open.find(file);
    if (found == m_open.end())
        return kFileBadReference;
    const int result = ::close(found->second.descriptor);
    // The entry is dropped even when close fails, so the reference is invalid afterwards either
    // way.
    m_open.erase(found);
    return result == 0 ? kFileOk : kFileIoError;
}

bool FileTable::isOpen(const fs::path& path) const
{
    // Paths are compared as stored by open, not resolved on disk.
    for (const auto& [reference, file] : m_open) {
        if (file.path == path)
            return true;
    }
    return false;
}

int16_t FileTable::remove(const fs::path& path)
{
    if (!pathExists(path) || isFolder(path))
        return kFileNotFound;
    if (isOpen(path))
        return kFileBusy;
    std::error_code error;
    if (!fs::remove(path, error))
        return kFileIoError;
    // The side-table kind goes with the file, so a later file created under the same path starts
    // fresh.
    m_kinds.erase(path.string());
    return kFileOk;
}

int16_t FileTable::rename(const fs::path& path, const std::string& newName)
{
    // These are the same rules as a plain name in the preferences-folder operation: no separators,
    // drive colon, "." or "..".
    if (newName.empty() || newName == "." || newName == ".." || newName.find_first_of("\\/:") != std::string::npos)
        return kFileBadName;
    if (!pathExists(path) || isFolder(path))
        return kFileNotFound;
    if (isOpen(path))
        return kFileBusy;
    // The same file under other capitals is a change of the name's case, not a clash.
    if (nameTaken(path, newName))
        return kFileDuplicate;
    const fs::path target = path.parent_path() / newName;
    std::error_code error;
    fs::rename(path, target, error);
    if (error)
        return kFileIoError;
    // A recorded kind moves to the new path's key; a file the host never created still has none.
    if (auto kind = m_kinds.extract(path.string()))
        m_kinds[target.string()] = kind.mapped();
    return kFileOk;
}

std::optional<FileKind> FileTable::kindOf(const fs::path& path) const
{
    auto found = m_kinds.find(path.string());
    if (found == m_kinds.end())
        return std::nullopt;
    return found->second;
}

} // namespace host::api
