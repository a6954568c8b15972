// Saving split projects into the chosen folder.
#include "twinnel/engine/split/project_files.h"

#include <cstring>

#include "foundation/binding/calls/projects.h"
#include "twinnel/engine/common/project_names.h"
#include "xtapi/file_dialogs.h"

namespace twinnel {
namespace {

constexpr int32_t kSaveFlags = 0x45;
// The save status that saveIntoFolder reads as "this name is taken, try the next".
constexpr int32_t kFileIsThere = -48;
constexpr char kProjectExtension[] = ".json";

enum class Attempt { Saved, NameTaken, Failed };

// The full path, with its terminating null, must fit in spec.name; a longer path counts as Failed
// without any save being tried.
Attempt trySave(xt::DocumentRef layout, const std::string& path)
{
    xt::FileSpec spec{};
    if (path.size() >= sizeof spec.name)
        return Attempt::Failed;
    std::memcpy(spec.name, path.c_str(), path.size() + 1);
    const int32_t status = xt::calls::XpkOp5012(layout, &spec, kSaveFlags);
    if (status == 0)
        return Attempt::Saved;
    return status == kFileIsThere ? Attempt::NameTaken : Attempt::Failed;
}

} // namespace

std::optional<std::string> saveIntoFolder(xt::DocumentRef layout, const std::string& folder, const std::string& name)
{
    // Names are tried in numbered order, so the first free one wins and an existing file is never
    // written over.
    for (int attempt = 1; attempt <= kMostNameAttempts; ++attempt) {
        const std::string file = numberedName(name, attempt) + kProjectExtension;
        switch (trySave(layout, folder + file)) {
        case Attempt::Saved:
            return file;
        case Attempt::NameTaken:
            continue;
        case Attempt::Failed:
            // Any refusal other than a taken name ends the search at once instead of trying
            // further names.
            return std::nullopt;
        }
    }
    // Every allowed name was taken, so nothing was saved.
    return std::nullopt;
}

} // namespace twinnel
