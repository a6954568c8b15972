// Writing the presets and guide colours back at quit: into a new file beside the old one, which takes the
// old one's place only once it is whole, so that a failed call leaves the old file as it was.
#include <cstring>
#include <string>
#include <vector>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/resources.h"
#include "trimora/resources/resources.h"
#include "trimora/settings/preference_resources.h"
#include "trimora/settings/preferences.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "xtapi/status.h"

namespace trimora {
namespace {

using namespace xt::calls;

/// Names no preset file: the new file's name while it is written, and the old one's while it is replaced.
constexpr char kNewSuffix[] = "~";
constexpr char kOldSuffix[] = "~old";

std::string bareNameOf(const std::string& path)
{
    return path.substr(path.find_last_of('\\') + 1);
}

std::string folderOf(const std::string& path)
{
    return path.substr(0, path.find_last_of('\\') + 1);
}

int16_t writePresets()
{
    const PresetList* list = presetList();
    const int32_t count = list ? list->Count() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const CropSet& preset = list->at(i);
        const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&preset),
            reinterpret_cast<const uint8_t*>(&preset) + sizeof preset);
        if (const int16_t status = addResource(kPresetResource, presetId(i), bytes); status != 0)
            return status;
    }
    return 0;
}

int16_t writeGuideColors()
{
    const GuideColors& colours = state().guideColors;
    const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&colours),
        reinterpret_cast<const uint8_t*>(&colours) + sizeof colours);
    return addResource(kGuideColoursResource, kPreferencesResourceId, bytes);
}

/// The whole file at `path`, made anew: the version, every preset and the guide colours. 0 or the first
/// failing status; a file that could not be made whole is removed again.
int16_t writeWholeFile(const std::string& path)
{
    DeleteFile(0, 0, path.c_str());
    int16_t status = CreateResourceFile(0, 0, path.c_str(), kPreferencesCreator, kPreferencesType);
    if (status == 0) {
        OpenedResourceFile file(path, kResourceReadWrite);
        status = file.status();
        const std::vector<uint8_t> version =
            status == 0 ? ownResource(xt::kResourceVersion, kPreferencesResourceId, file.file()) : std::vector<uint8_t>{};
        if (status == 0 && !version.empty())
            status = addResource(xt::kResourceVersion, kPreferencesResourceId, version);
        if (status == 0)
            status = writePresets();
        if (status == 0)
            status = writeGuideColors();
        if (status == 0)
            status = UpdateResourceFile(file.file());
        const int16_t closed = file.close();
        if (status == 0)
            status = closed;
    }
    if (status != 0)
        DeleteFile(0, 0, path.c_str());
    return status;
}

/// Moves the old file out of the way to `asName`: 0, or 1 when there was no old file.
int16_t moveAside(const std::string& path, const std::string& asName)
{
    const int16_t status = ToolboxOp2012(0, 0, path.c_str(), asName.c_str());
    return status == xt::kStatusFileNotFound ? int16_t{1} : status;
}

/// The name the old file takes while the new one replaces it, or keeps when set-up could not read it.
std::string asideName(const PreferencesFileState& file)
{
    if (!file.keepBeside)
        return bareNameOf(file.path) + kOldSuffix;
    return file.keptName;
}

} // namespace

bool SavePresets()
{
    PreferencesFileState& file = preferencesFileState();
    if (!file.changed)
        return true;
    const std::string fresh = file.path + kNewSuffix;
    if (writeWholeFile(fresh) != 0)
        return false;
    const std::string aside = asideName(file);
    if (!file.keepBeside)
        DeleteFile(0, 0, (folderOf(file.path) + aside).c_str());
    const int16_t moved = moveAside(file.path, aside);
    if (moved != 0 && moved != 1) {
        DeleteFile(0, 0, fresh.c_str());
        return false;
    }
    if (ToolboxOp2012(0, 0, fresh.c_str(), bareNameOf(file.path).c_str()) != 0) {
        if (moved == 0)
            ToolboxOp2012(0, 0, (folderOf(file.path) + aside).c_str(), bareNameOf(file.path).c_str());
        DeleteFile(0, 0, fresh.c_str());
        return false;
    }
    if (moved == 0 && !file.keepBeside)
        DeleteFile(0, 0, (folderOf(file.path) + aside).c_str());
    file.changed = false;
    file.keepBeside = false;
    return true;
}

} // namespace trimora
