// The probe test module: a plug-in built on the foundation that also exports its toolkit to the tests.
#include <array>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "foundation/binding/calls/colours.h"
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/binding/host_failures.h"
#include "foundation/document/colour_walk.h"
#include "foundation/document/data_blocks.h"
#include "foundation/document/group_members.h"
#include "foundation/document/text_box.h"
#include "foundation/memory/handle_array.h"
#include "foundation/plugin/plugin_description.h"
#include "foundation/plugin/skeleton.h"
#include "foundation/presets/presets.h"
#include "foundation/presets/presets_page.h"
#include "foundation/tests/modules/probe/probe_api.h"
#include "foundation/tests/modules/probe/probe_settings.h"
#include "foundation/text/tab_block.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/colour_records.h"
#include "xtapi/messages.h"

namespace probe {
namespace {

#ifdef PROBE_SHORT_VERSION
// The short probe: a two-byte version text, and window ids reserved one at a time.
constexpr xt::PluginId kProbeId = 0x02524242;
// Only two bytes are registered, since the resource length drops the terminator. The short build
// also reserves its window ids one at a time and listens on kShortRunMessage instead of
// kRunMessage.
constexpr char kVersion[] = "2.";
constexpr auto kReservation = foundation::Reservation::OneIdAtATime;
constexpr int32_t kRunNumber = kShortRunMessage;
#else
constexpr xt::PluginId kProbeId = 0x01524242;
// This text is longer than eight bytes, and all of it is registered apart from the terminating
// zero.
constexpr char kVersion[] = "9.1.2b7 (extra bytes past the eighth)";
constexpr auto kReservation = foundation::Reservation::OneBlock;
constexpr int32_t kRunNumber = kRunMessage;
#endif

int32_t ignoreWindowEvent(void*)
{
    return 0;
}

// Tests send a RunBlock so that their calls run inside a handler. A null block or a null run
// pointer is ignored, and the handler always answers 0.
int32_t run(void* block)
{
    auto* request = static_cast<RunBlock*>(block);
    if (request && request->run)
        request->run(request->context);
    return 0;
}

// There are only two handlers: the probe declares no menu service, so it registers no menu
// messages.
constexpr std::array<foundation::MessageEntry, 2> kMessages = {{
    {xt::LanguageMessage, &foundation::OnLanguage},
    {kRunNumber, &run},
}};

// The Presets page window starts as 0. presetsPageWindow returns a reference rather than a copy,
// so the page code can both read this variable and store into it.
xt::WindowRef g_presetsPage = 0;

xt::WindowRef& presetsPageWindow()
{
    return g_presetsPage;
}

/// The Presets page as a plug-in with only that page has it: nothing to read or fill besides the
/// record, and a delete that keeps the selection in place.
const foundation::PresetsPage kPresetsPage{
    .window = &presetsPageWindow,
    .readPages = [] {},
    .fillPages = [] {},
    .afterDelete = foundation::AfterPresetDelete::SamePlace,
};

// Window offset 1 sends every event to the shared Presets page handler, configured by
// kPresetsPage.
int32_t presetsPageEvent(void* block)
{
    return foundation::PresetsPageEvent(kPresetsPage, block);
}

constexpr std::array<foundation::WindowEntry, 2> kWindows = {{
    {0, &ignoreWindowEvent},
    {1, &presetsPageEvent},
}};

// There is no components list, so the set-up requests only tables and services. The reservation
// kind comes from the build flag above.
constexpr foundation::PluginDescription kProbe{
    .id = kProbeId,
    .windowIdCount = 2,
    .reservation = kReservation,
    .serviceOrder = foundation::ServiceOrder::ReserveFirst,
    .menuService = foundation::MenuService::None,
    .messages = kMessages,
    .windows = kWindows,
};

constexpr char kPresetFolder[] = "VORNE Probe Presets";
constexpr char kBackupFolder[] = "_tempdata";
constexpr char kStyledFolder[] = "VORNE Styled Presets";
constexpr char kStyledBackup[] = "__tmpdata__";
constexpr char kStyledFolderCode1[] = "VORNE Styled Presets One";

// Strings 3 and 4 name the folders as Cellora's do; 20013 and 20014 as Amplex's, with only the
// folder name of language code 1 (20023) present, so the backup name falls back to code 0.
constexpr std::array<xt::Resource, 6> kResources = {{
    {xt::kResourceString, 3, kPresetFolder, sizeof kPresetFolder},
    {xt::kResourceString, 4, kBackupFolder, sizeof kBackupFolder},
    {xt::kResourceString, 20013, kStyledFolder, sizeof kStyledFolder},
    {xt::kResourceString, 20014, kStyledBackup, sizeof kStyledBackup},
    {xt::kResourceString, 20023, kStyledFolderCode1, sizeof kStyledFolderCode1},
    {xt::kResourceVersion, 1, kVersion, sizeof kVersion - 1},
}};

// Translates the ProbeApi flag into the foundation's enum: true means object 0 is read as the
// current box, false means no box.
foundation::ZeroObject zeroObject(bool zeroIsCurrentBox)
{
    return zeroIsCurrentBox ? foundation::ZeroObject::CurrentBox : foundation::ZeroObject::NoBox;
}

// LongerRecord is the 32-byte ProbeSettings followed by four more bytes, which makes it 36 bytes.
struct LongerRecord {
    ProbeSettings settings;
    char extra[4];
};

bool saveLongerRecordAs(char* name, size_t capacity, int16_t* newIndex)
{
    // The working settings are copied in and the four extra bytes are zeroed. SavePresetAs then
    // receives the 36-byte type rather than ProbeSettings.
    const LongerRecord longer{*workingSettings(), {}};
    return foundation::SavePresetAs(longer, name, capacity, newIndex);
}

// The settings built for settingsFile() are kept, but the three refresh hooks are replaced by
// counters, whose totals hookCounts() reports.
foundation::PresetSettings presetSettingsWithHooks()
{
    foundation::PresetSettings settings = foundation::presetSettings(settingsFile());
    settings.afterScan = &countScan;
    settings.afterSaveOrRename = &countSaveOrRename;
    settings.afterDeleteOrRefusedSave = &countDeleteOrRefusedSave;
    return settings;
}

// All values are passed straight through. The resource list is laid out with ten between language
// codes, so language code 1 finds its folder name at 20023 and falls back to 20014 for the backup.
void configurePresets(int32_t folderNameId, int32_t backupNameId, int32_t languageStride)
{
    foundation::configurePresetFolder({
        .folderNameId = folderNameId,
        .backupNameId = backupNameId,
        .languageStride = languageStride,
        .settings = presetSettingsWithHooks(),
    });
}

// strncpy writes no terminator when the path fills size - 1 characters, so the last byte is set by
// hand. The caller must pass a size of at least 1.
void presetFolders(char* folder, char* backup, size_t size)
{
    std::strncpy(folder, foundation::presetFolderPath().c_str(), size - 1);
    folder[size - 1] = '\0';
    std::strncpy(backup, foundation::presetBackupFolderPath().c_str(), size - 1);
    backup[size - 1] = '\0';
}

void disposeHandle(xt::Handle handle)
{
    xt::calls::DisposeHandle(handle);
}

xt::TextObject newTextObject(const char* chars, int32_t length)
{
    return xt::calls::NewTextObject(chars, 0, length);
}

void disposeTextObject(xt::TextObject text)
{
    xt::calls::DisposeTextObject(text);
}

void setCursorKind(int32_t kind)
{
    xt::calls::SetCursorKind(kind);
}

void textToCString(xt::TextObject text, char* buffer)
{
    foundation::TextToCString(text, buffer);
}

void textToCStringBounded(xt::TextObject text, char* buffer, int32_t capacity)
{
    foundation::TextToCString(text, buffer, capacity);
}

// When the box has no text, the function returns false and leaves both outputs as they were.
bool boxText(int32_t box, int32_t* story, int32_t* length)
{
    const auto text = foundation::boxText(box);
    if (!text)
        return false;
    *story = text->story;
    *length = text->length;
    return true;
}

// The watch is built before the call so that failed() covers every host call firstOffsetOf makes.
// failureNoted is written on both outcomes, but offset is written only on success.
bool firstOffsetOf(int32_t box, int32_t* offset, bool* failureNoted)
{
    const foundation::HostFailureWatch watch;
    const auto first = foundation::firstOffsetOf(box);
    *failureNoted = watch.failed();
    if (first)
        *offset = *first;
    return first.has_value();
}

// With take set, takeText also disposes of the text object, so the caller must not dispose of it
// again.
void textString(xt::TextObject text, size_t limit, bool take, std::string* out)
{
    *out = take ? foundation::takeText(text, limit) : foundation::textString(text, limit);
}

// As with firstOffsetOf, failureNoted is always written, while members is filled only when the
// helper gives a result.
bool groupMembers(int32_t group, std::vector<int32_t>* members, bool* failureNoted)
{
    const foundation::HostFailureWatch watch;
    auto found = foundation::groupMembers(group);
    *failureNoted = watch.failed();
    if (found)
        *members = std::move(*found);
    return found.has_value();
}

// The walk starts from ColorOp344 with kEveryColour and follows confirmedNextColour. It stops at
// the first negative value or at kColourEnd, and each colour is narrowed to int16_t before being
// appended.
void walkColours(int32_t list, std::vector<int16_t>* colours)
{
    for (int32_t c = xt::calls::ColorOp344(list, xt::kEveryColour); c >= 0 && c != xt::kColourEnd;
         c = foundation::confirmedNextColour(list, static_cast<int16_t>(c)))
        colours->push_back(static_cast<int16_t>(c));
}

} // namespace
} // namespace probe

XT_DEFINE_PLUGIN(probe::kProbe, probe::kResources);

// The exported name matches kProbeSymbol. Each entry either points straight at a foundation
// function or at one of the adapters above, which turn optionals and host types into ProbeApi's
// plain signatures.
extern "C" XT_PLUGIN_EXPORT const probe::ProbeApi XTFoundationProbe{
    .languageCode = &foundation::languageCode,
    .windowId = &foundation::windowId,
    .disposeHandle = &probe::disposeHandle,
    .newTextObject = &probe::newTextObject,
    .disposeTextObject = &probe::disposeTextObject,
    .handleArrayNew = &foundation::HandleArrayNew,
    .handleArrayCopy = &foundation::HandleArrayCopy,
    .handleArraySetCount = &foundation::HandleArraySetCount,
    .handleArrayInsert = &foundation::HandleArrayInsert,
    .handleArrayAppend = &foundation::HandleArrayAppend,
    .handleArrayDelete = &foundation::HandleArrayDelete,
    .handleArraySort = &foundation::HandleArraySort,
    .handleArraySearch = &foundation::HandleArraySearch,
    .textToCString = &probe::textToCString,
    .textToCStringBounded = &probe::textToCStringBounded,
    .textToCStringChecked = &foundation::TextToCStringChecked,
    .containsString = &foundation::ContainsString,
    .readVersionText = &foundation::ReadVersionText,
    .warningBox = &foundation::WarningBox,
    .setCursorKind = &probe::setCursorKind,
    .configurePresets = &probe::configurePresets,
    .initPresetFolders = &foundation::InitPresetFolders,
    .discardPresetList = &foundation::DiscardPresetList,
    .fillPresetList = &foundation::FillPresetList,
    .savePresetAs = [](const probe::ProbeSettings* record, char* name, size_t capacity, int16_t* newIndex) {
        // Dereferencing the pointer hands SavePresetAs a ProbeSettings, so it sees the 32-byte
        // record. saveLongerRecordAs hands it the 36-byte one instead.
        return foundation::SavePresetAs(*record, name, capacity, newIndex);
    },
    .renamePreset = &foundation::RenamePreset,
    .deletePreset = &foundation::DeletePreset,
    .saveSelectedPreset = [](const probe::ProbeSettings* record, xt::WindowRef window, int32_t item) {
        return foundation::SaveSelectedPreset(*record, window, item);
    },
    .saveLongerRecordAs = &probe::saveLongerRecordAs,
    .loadPresetAt = &foundation::LoadPresetAt,
    .revertPresetFolder = &foundation::RevertPresetFolder,
    .presetList = &foundation::presetList,
    .presetBackupValid = &foundation::presetBackupValid,
    .presetFolders = &probe::presetFolders,
    .workingSettings = &probe::workingSettings,
    .hookCounts = &probe::hookCounts,
    .newHandle = [](int32_t size) { return xt::calls::NewHandle(size); },
    .getXtData = [](int32_t object, int16_t level, xt::FourLetterCode id, bool zeroIsCurrentBox) {
        // The bool flag is converted to the ZeroObject enum on every call, both here and in
        // setXtData.
        return foundation::GetXtData(object, level, id, probe::zeroObject(zeroIsCurrentBox));
    },
    .setXtData = [](int32_t object, int16_t level, xt::FourLetterCode id, xt::Handle data, bool zeroIsCurrentBox) {
        return foundation::SetXtData(object, level, id, data, probe::zeroObject(zeroIsCurrentBox));
    },
    .boxKind = [](int32_t box) { return static_cast<uint8_t>(foundation::boxKind(box)); },
    .boxText = &probe::boxText,
    .firstOffsetOf = &probe::firstOffsetOf,
    .textString = &probe::textString,
    .groupMembers = &probe::groupMembers,
    .walkColours = &probe::walkColours,
    .setTabStops = [](int32_t story, int32_t start, int32_t end, const xt::TabEntry* stops, size_t count) {
        // The pointer and count are wrapped in a span; a count of 0 gives an empty span.
        return foundation::setTabStops(story, start, end, std::span<const xt::TabEntry>(stops, count));
    },
};
