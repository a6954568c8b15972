// Resource files on disk: making, opening, reading and changing them, and closing them again.
#include <string>

#include "host/api/files/file_paths.h"
#include "host/api/operation_areas.h"
#include "host/host_context.h"
#include "host/ui/user/host_alert.h"
#include "xtapi/ops/resources.h"

namespace host::api {
namespace {

resources::ResourceFiles& files()
{
    return context().resourceFiles();
}

int16_t currentFile()
{
    return context().plugins().resourceFile();
}

/// The last part of a Windows path, as the user knows the file.
std::string fileName(const char* path)
{
    const std::string whole = path ? path : "";
    const size_t slash = whole.find_last_of("\\/");
    return slash == std::string::npos ? whole : whole.substr(slash + 1);
}

int16_t CreateResourceFile(int16_t volume, int32_t folder, const char* path, xt::FourLetterCode creator, xt::FourLetterCode type)
{
    int16_t status = kFileOk;
    const auto mapped = resolveFilePath(volume, folder, path, status);
    return mapped ? files().create(*mapped, creator, type) : status;
}

/// Opens the file and makes it the current resource file. A damaged file is refused whole, and the
/// user is told which file and why, since no plug-in can say what in the host's format is wrong.
int16_t OpenResourceFile(int16_t volume, int32_t folder, const char* path, int16_t permission, int16_t* file)
{
    int16_t status = kFileOk;
    const auto mapped = resolveFilePath(volume, folder, path, status);
    if (!mapped)
        return status;
    if (!file || permission < kPermissionCurrent || permission > kPermissionReadWrite)
        return kFileBadParameter;
    std::string problem;
    int16_t opened = 0;
    status = files().open(*mapped, permission, opened, problem);
    if (status == resources::kResourceFileDamaged)
        ui::alertUser("The file \"" + fileName(path) + "\" could not be opened: " + problem + ".");
    if (status != kFileOk)
        return status;
    *file = opened;
    context().plugins().useResourceFile(opened, true);
    return kFileOk;
}

int16_t CountResources(xt::FourLetterCode type)
{
    return files().isOpen(currentFile()) ? files().count(currentFile(), type) : int16_t{0};
}

int16_t DetachResource(xt::Handle resource)
{
    return files().detach(resource);
}

int16_t AddResource(xt::Handle resource, xt::FourLetterCode type, int16_t id, const char* name)
{
    return files().add(currentFile(), resource, type, id, name ? name : "");
}

int16_t RemoveResource(xt::Handle resource)
{
    return files().remove(resource);
}

int16_t ChangedResource(xt::Handle resource)
{
    return files().markChanged(resource);
}

int16_t WriteResource(xt::Handle resource)
{
    return files().write(resource);
}

int16_t UpdateResourceFile(int16_t file)
{
    return files().update(file);
}

/// Closing the current file makes the calling plug-in's own current again.
int16_t CloseResourceFile(int16_t file)
{
    const int16_t status = files().close(file);
    if (status != resources::kResourceNotOpen && file == currentFile()) {
        const loader::LoadedModule* module = context().plugins().current();
        context().plugins().useResourceFile(module ? module->resourceFile : loader::PluginRegistry::kApplicationResourceFile);
    }
    return status;
}

} // namespace

void registerResourceFileOps(OperationRegistry& registry)
{
    registry.add<xt::op::CreateResourceFile, &CreateResourceFile>();
    registry.add<xt::op::OpenResourceFile, &OpenResourceFile>();
    registry.add<xt::op::CountResources, &CountResources>();
    registry.add<xt::op::DetachResource, &DetachResource>();
    registry.add<xt::op::AddResource, &AddResource>();
    registry.add<xt::op::RemoveResource, &RemoveResource>();
    registry.add<xt::op::ChangedResource, &ChangedResource>();
    registry.add<xt::op::WriteResource, &WriteResource>();
    registry.add<xt::op::UpdateResourceFile, &UpdateResourceFile>();
    registry.add<xt::op::CloseResourceFile, &CloseResourceFile>();
}

} // namespace host::api
