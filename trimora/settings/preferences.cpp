// The preferences file through the host's resource-file calls.
#include "trimora/settings/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/binding/host_failures.h"
#include "foundation/settings/system_folder.h"
#include "trimora/resources/resources.h"
#include "trimora/resources/strings.h"
#include "trimora/settings/preference_resources.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "xtapi/status.h"

namespace trimora {
namespace {

using namespace xt::calls;

constexpr int16_t kFirstId = kPreferencesResourceId;
constexpr int16_t kReadOnly = 1;
/// How many names the kept file may try before it takes the last.
constexpr int kMostKeptNames = 100;

/// Copies a seed of the plug-in into the current file unless the file has that resource.
int16_t CopyResourceToFile(xt::FourLetterCode type, int16_t id, int16_t preferences)
{
    if (xt::Handle present = GetResource(type, id)) {
        ReleaseResource(present);
        return 0;
    }
    const std::vector<uint8_t> seed = ownResource(type, id, preferences);
    return seed.empty() ? int16_t{-192} : addResource(type, id, seed);
}

/// The preset resource at `id`. A missing id is an ordinary answer here, not a failure; a failing host
/// answers as it does for a missing one, so a preset not found is looked for again.
xt::Handle presetAt(int16_t id)
{
    foundation::UnwatchedCalls ordinary;
    xt::Handle handle = GetResource(kPresetResource, id);
    return handle ? handle : GetResource(kPresetResource, id);
}

/// Calls `visit` with each of the current file's `count` preset resources, looking from the first id on
/// round the 16-bit ids until all are found: the ids may have gaps (where an older-size record was taken
/// out) or start elsewhere (another version's numbering), and every preset is to be found. False when
/// fewer than `count` were found.
template <class Visit>
bool forEachPreset(int16_t count, Visit visit)
{
    int32_t found = 0;
    for (int32_t step = 0; step <= UINT16_MAX && found < count; ++step) {
        if (xt::Handle handle = presetAt(presetId(step))) {
            ++found;
            visit(handle);
        }
    }
    return found >= count;
}

enum class PresetRecord { Taken, OtherSize, Unread };

/// A preset record; a record of another size is no preset of this version and leaves the file, but one
/// whose size the host could not tell stays in it.
PresetRecord takePreset(xt::Handle handle, CropSet& preset)
{
    const int32_t size = GetHandleSize(handle);
    if (size < 0 || (size > 0 && !*handle)) {
        ReleaseResource(handle);
        return PresetRecord::Unread;
    }
    if (size != static_cast<int32_t>(kCropSetSize)) {
        if (RemoveResource(handle) == 0)
            DisposeHandle(handle);
        else
            ReleaseResource(handle);
        return PresetRecord::OtherSize;
    }
    std::memcpy(&preset, *handle, sizeof preset);
    ReleaseResource(handle);
    terminateTexts(preset);
    return PresetRecord::Taken;
}

bool sameName(const CropSet& a, const CropSet& b)
{
    return CompareCropSetNames(a.name, b.name) == 0;
}

/// The named presets in name order, each name once (the first in the file kept); nothing when one of
/// them could not be read.
std::optional<std::vector<CropSet>> readPresets(int16_t count)
{
    std::vector<CropSet> presets;
    presets.reserve(static_cast<size_t>(std::max<int16_t>(count, 0)));
    bool unread = false;
    const bool allFound = forEachPreset(count, [&presets, &unread](xt::Handle handle) {
        CropSet preset{};
        const PresetRecord record = takePreset(handle, preset);
        unread = unread || record == PresetRecord::Unread;
        if (record == PresetRecord::Taken && preset.name[0] != '\0')
            presets.push_back(preset);
    });
    if (unread || !allFound)
        return std::nullopt;
    std::stable_sort(presets.begin(), presets.end(),
        [](const CropSet& a, const CropSet& b) { return CompareCropSetNames(a.name, b.name) < 0; });
    presets.erase(std::unique(presets.begin(), presets.end(), sameName), presets.end());
    return presets;
}

/// The list holding `presets`, in one resize of its block; false when the host has no room for them.
bool fillList(PresetList& list, const std::vector<CropSet>& presets)
{
    if (!list.SetCount(static_cast<int32_t>(presets.size())))
        return false;
    for (size_t i = 0; i < presets.size(); ++i)
        list.at(static_cast<int32_t>(i)) = presets[i];
    return true;
}

bool readAndFill(PresetList& list)
{
    // A host that cannot count the presets has not said there are none: the file is not read then.
    const int16_t count = CountResources(kPresetResource);
    if (count < 0)
        return false;
    const std::optional<std::vector<CropSet>> presets = readPresets(count);
    return presets && fillList(list, *presets);
}

bool loadGuideColors()
{
    xt::Handle handle = GetResource(kGuideColoursResource, kFirstId);
    const std::vector<uint8_t> bytes = bytesOfHandle(handle);
    if (handle)
        ReleaseResource(handle);
    if (bytes.size() != sizeof(GuideColors))
        return false;
    std::memcpy(&state().guideColors, bytes.data(), sizeof(GuideColors));
    return true;
}

/// Whether a file (or anything) is at `path`: a file that opens, or an answer other than "not found".
bool somethingAt(const std::string& path)
{
    xt::FileRef file = 0;
    const int16_t status = xt::calls::OpenFile(0, 0, path.c_str(), kReadOnly, &file);
    if (status == 0)
        xt::calls::CloseFile(file);
    return status != xt::kStatusFileNotFound;
}

/// The first name of "<file> (not read)", "<file> (not read 2)", ... that nothing in the folder has.
std::string freeKeptName(const std::string& path)
{
    const std::string folder = path.substr(0, path.find_last_of('\\') + 1);
    const std::string name = path.substr(folder.size());
    std::string kept;
    for (int n = 1; n <= kMostKeptNames; ++n) {
        kept = name + (n == 1 ? " (not read)" : " (not read " + std::to_string(n) + ")");
        if (!somethingAt(folder + kept))
            break;
    }
    return kept;
}

} // namespace

const std::string& preferencesPath()
{
    return preferencesFileState().path;
}

const std::string& keptPreferencesName()
{
    return preferencesFileState().keptName;
}

std::string preferencesKeptMessage(const char* told)
{
    return std::string(told) + " The file is left as it is; when you save a preset or a guide colour, it is kept beside the "
        "new file as \"" + keptPreferencesName() + "\".";
}

void notePreferencesChanged()
{
    preferencesFileState().changed = true;
}

bool OpenPreferences()
{
    PreferencesFileState& file = preferencesFileState();
    // The path is fixed here, once: a language chosen later names no other file to save into.
    file = PreferencesFileState{};
    file.path = foundation::systemDirectory() + "\\" + loadTrimoraString(StringPreferencesFile);
    // Making the file is also the question whether it is there: a file already there is refused.
    const int16_t made = CreateResourceFile(0, 0, file.path.c_str(), kPreferencesCreator, kPreferencesType);
    if (made == kFileExists)
        return true;
    if (made != 0)
        return false;
    OpenedResourceFile opened(file.path, kResourceReadWrite);
    if (!opened.opened())
        return false;
    for (const xt::FourLetterCode type : {xt::kResourceVersion, kPresetResource, kGuideColoursResource})
        CopyResourceToFile(type, kFirstId, opened.file());
    return opened.close() == 0;
}

PreferencesRead LoadPresets()
{
    TrimoraState& kept = state();
    PreferencesFileState& file = preferencesFileState();
    PresetList& list = newPresetList();
    PreferencesRead read = PreferencesRead::Read;
    {
        OpenedResourceFile opened(file.path, kResourceReadWrite);
        // A file that is there but cannot be read whole (damaged, a preset the host would not give, or no
        // file at all but a folder) is kept as it is; a save puts it beside the new one.
        if (!opened.opened() || !readAndFill(list)) {
            list.SetCount(0);
            read = PreferencesRead::Unreadable;
        } else if (!loadGuideColors()) {
            read = PreferencesRead::ColoursDamaged;
        }
    }
    if (read != PreferencesRead::Read) {
        file.keepBeside = true;
        file.keptName = freeKeptName(file.path);
    }
    const int32_t found = read == PreferencesRead::Unreadable ? -1 : findPreset(loadTrimoraString(StringDefaultPreset));
    if (found >= 0)
        kept.startUp = list.at(found);
    kept.working = kept.startUp;
    return read;
}

} // namespace trimora
