// File operations: full Windows paths (volume 0, folder 0) mapped under the system directory.
#include <cstring>
#include <optional>
#include <string>

#include "host/api/files/file_paths.h"
#include "host/api/files/file_spec.h"
#include "host/api/files/file_status.h"
#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "win32/standin.h"
#include "xtapi/ops/files.h"

namespace host::api {
namespace {

// Every path-taking operation goes through here: on nullopt, `status` holds kFileFolderNotFound
// for any volume or folder other than 0, or kFileBadName when the path cannot be mapped, and the
// caller returns that status unchanged.
std::optional<std::filesystem::path> resolve(int16_t volume, int32_t folder, const char* path, int16_t& status)
{
    return resolveFilePath(volume, folder, path, status);
}

int16_t CreateFile(int16_t volume, int32_t folder, const char* path, xt::FourLetterCode creator, xt::FourLetterCode type)
{
    int16_t status = kFileOk;
    auto mapped = resolve(volume, folder, path, status);
    if (!mapped)
        return status;
    // The creator and type are kept only in the file table's side table, keyed by the mapped path;
    // an existing file gives kFileDuplicate.
    return context().files().create(*mapped, {creator, type});
}

int16_t OpenFile(int16_t volume, int32_t folder, const char* path, int16_t permission, xt::FileRef* file)
{
    int16_t status = kFileOk;
    auto mapped = resolve(volume, folder, path, status);
    if (!mapped)
        return status;
    // The path is checked before the reference pointer, so a bad path reports its own status even
    // when `file` is null.
    if (!file)
        return kFileBadParameter;
    // The permission is passed through unchecked here; the table refuses anything outside 0 to 3
    // and grants read-write for 0.
    return context().files().open(*mapped, permission, *file);
}

int16_t ReadFile(xt::FileRef file, int32_t* count, void* buffer)
{
    // `count` is in and out: on return it holds the bytes actually moved, which can be fewer than
    // asked at the end of the file or on an error.
    if (!count)
        return kFileBadParameter;
    return context().files().read(file, *count, buffer);
}

int16_t WriteFile(xt::FileRef file, int32_t* count, const void* buffer)
{
    if (!count)
        return kFileBadParameter;
    return context().files().write(file, *count, buffer);
}

int16_t CloseFile(xt::FileRef file)
{
    return context().files().close(file);
}

int16_t DeleteFile(int16_t volume, int32_t folder, const char* path)
{
    int16_t status = kFileOk;
    auto mapped = resolve(volume, folder, path, status);
    if (!mapped)
        return status;
    // The table refuses a file that is still open (kFileBusy) and a folder (kFileNotFound).
    return context().files().remove(*mapped);
}

/// Writes the file record (volume, folder, name) of a name as given (a bare name stays bare); the file need not exist.
int16_t MakeFileSpec(int16_t volume, int32_t folder, const char* name, void* spec)
{
    if (!name || !spec)
        return kFileBadParameter;
    const size_t length = std::strlen(name);
    // The name must leave room for a terminating zero: the record is zero-filled below, so copying
    // only `length` bytes leaves the name terminated.
    if (length == 0 || length >= sizeof(FileSpecRecord::name))
        return kFileBadName;
    FileSpecRecord record{};
    // Volume and folder are stored as given, without the check the resolving operations make.
    record.volume = volume;
    record.folder = folder;
    std::memcpy(record.name, name, length);
    std::memcpy(spec, &record, sizeof record);
    return kFileOk;
}

/// Renames the file `path` names to `newName` within the same folder.
int16_t ToolboxOp2012(int16_t volume, int32_t folder, const char* path, const char* newName)
{
    int16_t status = kFileOk;
    auto mapped = resolve(volume, folder, path, status);
    if (!mapped)
        return status;
    // The new name is only checked for null here; its form is checked by the table's rename.
    if (!newName)
        return kFileBadName;
    return context().files().rename(*mapped, newName);
}

} // namespace

void registerFileOperations(OperationRegistry& registry)
{
    registry.add<xt::op::CreateFile, &CreateFile>();
    registry.add<xt::op::OpenFile, &OpenFile>();
    registry.add<xt::op::ReadFile, &ReadFile>();
    registry.add<xt::op::WriteFile, &WriteFile>();
    registry.add<xt::op::CloseFile, &CloseFile>();
    registry.add<xt::op::DeleteFile, &DeleteFile>();
    registry.add<xt::op::MakeFileSpec, &MakeFileSpec>();
    registry.add<xt::op::ToolboxOp2012, &ToolboxOp2012>();
}

} // namespace host::api
