// The preferences file through the host's resource-file calls.
#include "trimora/settings/preferences.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/resources.h"
#include "foundation/binding/host_failures.h"
#include "foundation/settings/system_folder.h"
#include "foundation/text/text_helpers.h"
#include "trimora/resources/resources.h"
#include "trimora/resources/strings.h"
#include "trimora/settings/preset_list.h"
#include "trimora/settings/trimora_state.h"
#include "win32/windows.h"

namespace trimora {
namespace {

using namespace xt::calls;

constexpr xt::FourLetterCode kPreferencesType = 0x43524F50;   // 'CROP'
constexpr xt::FourLetterCode kPreferencesCreator = 0x56505246; // 'VPRF'
/// The host's answer when a file to be made is there already.
constexpr int16_t kFileExists = -48;
constexpr int16_t kReadWrite = 3;
constexpr int16_t kFirstId = kPreferencesResourceId;

std::string g_path;
bool g_changed = false;
/// The file was there but could not be read: it is written over only when the user saved something.
bool g_unreadable = false;

/// The preferences file open as the current resource file for as long as the scope lives.
class OpenFile {
public:
    explicit OpenFile(int16_t permission)
    {
        m_status = OpenResourceFile(0, 0, g_path.c_str(), permission, &m_file);
    }
    ~OpenFile()
    {
        if (m_status == 0)
            CloseResourceFile(m_file);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    bool opened() const { return m_status == 0; }
    int16_t file() const { return m_file; }
    int16_t status() const { return m_status; }
    /// Closes now; the close's status.
    int16_t close()
    {
        const int16_t status = m_status == 0 ? CloseResourceFile(m_file) : m_status;
        m_status = -1;
        return status;
    }

private:
    int16_t m_file = 0;
    int16_t m_status = -1;
};

std::vector<uint8_t> bytesOfHandle(xt::Handle handle)
{
    const int32_t size = handle ? GetHandleSize(handle) : -1;
    if (size <= 0 || !*handle)
        return {};
    return {reinterpret_cast<const uint8_t*>(*handle), reinterpret_cast<const uint8_t*>(*handle) + size};
}

xt::Handle handleOf(const void* bytes, size_t size)
{
    xt::Handle handle = NewHandle(static_cast<int32_t>(size));
    if (handle && *handle)
        std::memcpy(*handle, bytes, size);
    return handle;
}

/// The plug-in's own resource as bytes, read while its own file is current.
std::vector<uint8_t> ownResource(xt::FourLetterCode type, int16_t id, int16_t preferences)
{
    int16_t own = 0;
    GetOwnResourceFile(&own);
    UseResourceFile(own);
    xt::Handle seed = GetResource(type, id);
    std::vector<uint8_t> bytes = bytesOfHandle(seed);
    if (seed)
        ReleaseResource(seed);
    UseResourceFile(preferences);
    return bytes;
}

/// Adds `bytes` as a resource of the current file; 0 or the host's status.
int16_t addResource(xt::FourLetterCode type, int16_t id, const std::vector<uint8_t>& bytes)
{
    xt::Handle handle = handleOf(bytes.data(), bytes.size());
    if (!handle)
        return -108;
    int16_t status = AddResource(handle, type, id, "");
    if (status != 0) {
        DisposeHandle(handle);
        return status;
    }
    if (status == 0)
        status = ChangedResource(handle);
    if (status == 0)
        status = WriteResource(handle);
    ReleaseResource(handle);
    return status;
}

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

/// The id of the `step`-th place a preset may have, from the first id on round the 16-bit ids.
int16_t presetId(int32_t step)
{
    return static_cast<int16_t>(kFirstId + step);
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
/// out) or start elsewhere (another version's numbering), and every preset is to be found.
template <class Visit>
void forEachPreset(int16_t count, Visit visit)
{
    int32_t found = 0;
    for (int32_t step = 0; step <= UINT16_MAX && found < count; ++step) {
        if (xt::Handle handle = presetAt(presetId(step))) {
            ++found;
            visit(handle);
        }
    }
}

/// A preset record, or nullopt for a record of another size, which is no preset of this version and
/// leaves the file.
std::optional<CropSet> takePreset(xt::Handle handle)
{
    const std::vector<uint8_t> bytes = bytesOfHandle(handle);
    if (bytes.size() != kCropSetSize) {
        if (RemoveResource(handle) == 0)
            DisposeHandle(handle);
        else
            ReleaseResource(handle);
        return std::nullopt;
    }
    ReleaseResource(handle);
    CropSet preset{};
    std::memcpy(&preset, bytes.data(), sizeof preset);
    terminateTexts(preset);
    return preset;
}

bool sameName(const CropSet& a, const CropSet& b)
{
    return CompareCropSetNames(a.name, b.name) == 0;
}

/// The named presets in name order, each name once (the first in the file kept).
std::vector<CropSet> readPresets(int16_t count)
{
    std::vector<CropSet> presets;
    presets.reserve(static_cast<size_t>(std::max<int16_t>(count, 0)));
    forEachPreset(count, [&presets](xt::Handle handle) {
        if (const std::optional<CropSet> preset = takePreset(handle); preset && preset->name[0] != '\0')
            presets.push_back(*preset);
    });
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

int16_t removePresets()
{
    int16_t status = 0;
    forEachPreset(CountResources(kPresetResource), [&status](xt::Handle handle) {
        if (status != 0)
            return;
        status = RemoveResource(handle);
        if (status == 0)
            DisposeHandle(handle);
    });
    return status;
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
    xt::Handle handle = GetResource(kGuideColoursResource, kFirstId);
    if (!handle) {
        const std::vector<uint8_t> bytes(reinterpret_cast<const uint8_t*>(&colours),
            reinterpret_cast<const uint8_t*>(&colours) + sizeof colours);
        return addResource(kGuideColoursResource, kFirstId, bytes);
    }
    SetHandleSize(handle, sizeof colours);
    int16_t status = GetHandleSize(handle) == static_cast<int32_t>(sizeof colours) ? int16_t{0} : int16_t{-108};
    if (status == 0) {
        std::memcpy(*handle, &colours, sizeof colours);
        status = ChangedResource(handle);
    }
    if (status == 0)
        status = WriteResource(handle);
    ReleaseResource(handle);
    return status;
}

/// A file the host could not read is made again, empty, for the user's save.
bool remakeFile()
{
    DeleteFile(0, 0, g_path.c_str());
    return CreateResourceFile(0, 0, g_path.c_str(), kPreferencesCreator, kPreferencesType) == 0;
}

} // namespace

const std::string& preferencesPath()
{
    return g_path;
}

void notePreferencesChanged()
{
    g_changed = true;
}

bool OpenPreferences()
{
    // The path is fixed here, once: a language chosen later names no other file to save into.
    g_path = foundation::systemDirectory() + "\\" + loadTrimoraString(StringPreferencesFile);
    g_changed = false;
    g_unreadable = false;
    // Making the file is also the question whether it is there: a file already there is refused.
    const int16_t made = CreateResourceFile(0, 0, g_path.c_str(), kPreferencesCreator, kPreferencesType);
    if (made == kFileExists)
        return true;
    if (made != 0)
        return false;
    OpenFile file(kReadWrite);
    if (!file.opened())
        return false;
    for (const xt::FourLetterCode type : {xt::kResourceVersion, kPresetResource, kGuideColoursResource})
        CopyResourceToFile(type, kFirstId, file.file());
    return file.close() == 0;
}

PreferencesRead LoadPresets()
{
    TrimoraState& kept = state();
    PresetList& list = newPresetList();
    bool colours = true;
    {
        OpenFile file(kReadWrite);
        // A file that is there but cannot be read (damaged, or no file at all but a folder) is kept as it
        // is until the user saves something.
        const bool readable = file.opened() && fillList(list, readPresets(CountResources(kPresetResource)));
        if (!readable) {
            list.SetCount(0);
            g_unreadable = true;
            kept.working = kept.startUp;
            return PreferencesRead::Unreadable;
        }
        colours = loadGuideColors();
    }
    const int32_t found = findPreset(loadTrimoraString(StringDefaultPreset));
    if (found >= 0)
        kept.startUp = list.at(found);
    kept.working = kept.startUp;
    return colours ? PreferencesRead::Read : PreferencesRead::ColoursDamaged;
}

bool SavePresets()
{
    if (!g_changed)
        return true;
    const int16_t made = CreateResourceFile(0, 0, g_path.c_str(), kPreferencesCreator, kPreferencesType);
    if ((made != 0 && made != kFileExists) || (g_unreadable && !remakeFile()))
        return false;
    OpenFile file(kReadWrite);
    int16_t status = file.opened() ? removePresets() : file.status();
    if (status == 0)
        status = UpdateResourceFile(file.file());
    if (status == 0)
        status = writePresets();
    if (status == 0)
        status = writeGuideColors();
    if (status == 0)
        status = UpdateResourceFile(file.file());
    if (status == 0)
        status = file.close();
    if (status != 0)
        return false;
    g_changed = false;
    g_unreadable = false;
    return true;
}

} // namespace trimora
