// Opening the preference file by its name from the string table, and its 8-byte record.
#include "dotwise/startup/preference_file.h"

#include <string>

#include "dotwise/resources/strings.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/settings/unread_file.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

constexpr int32_t kPreferencesFolder = 1;
constexpr int32_t kReadOnly = 1;
constexpr int32_t kReadWrite = 3;
constexpr int32_t kCloseFile = 1;

std::string g_fileName;

/// The preference file in the host's preferences folder, positioned at its start; opened to be written, it
/// is made when missing.
int16_t openPreferenceFile(xt::FileRef* file, int32_t permission)
{
    if (g_fileName.empty())
        return -1;
    xt::TextObject name = xt::calls::NewTextObject(g_fileName.c_str(), 0, static_cast<int32_t>(g_fileName.size()));
    if (!name)
        return -1;
    const int16_t status = xt::calls::FileNameOp4916(name, kPreferencesFolder, permission, file);
    xt::calls::DisposeTextObject(name);
    return status == xt::kStatusOk && *file == 0 ? -1 : status;
}

void closePreferenceFile(xt::FileRef file)
{
    xt::calls::FileNameOp2795(file, kCloseFile);
}

int16_t writeRecord(const PalettePrefs& prefs)
{
    xt::FileRef file = 0;
    int16_t status = openPreferenceFile(&file, kReadWrite);
    if (status != xt::kStatusOk)
        return status;
    int32_t count = sizeof prefs;
    status = xt::calls::WriteFile(file, &count, &prefs);
    closePreferenceFile(file);
    return status;
}

/// Names the file and says the palette starts from its built-in place.
void tellPreferencesUnread(foundation::NotTaken why)
{
    foundation::warnNotTaken("The Dotwise preference file", g_fileName, why, "the palette starts closed at its built-in place.");
}

/// The palette's block holding the defaults, which go into the file from its start too.
void startFromDefaults(xt::Handle block)
{
    paletteState().setBlock(block);
    paletteState().setPrefs(defaultPalettePrefs());
    writeRecord(defaultPalettePrefs());
}

} // namespace

bool readPalettePreferences()
{
    g_fileName = loadDotwiseString(StringPreferenceFile);
    xt::FileRef file = 0;
    // Opened to be read first, so that a file the plug-in has never written (the first start) is told from
    // one left empty. One that cannot be opened or read keeps no block: the palette works from the
    // defaults, and the file is left as it is at quit.
    const int16_t opened = openPreferenceFile(&file, kReadOnly);
    const bool firstStart = opened == xt::kStatusFileNotFound;
    if (opened != xt::kStatusOk && !firstStart) {
        tellPreferencesUnread(foundation::NotTaken::Unreadable);
        return true;
    }
    xt::Handle block = xt::calls::NewHandle(sizeof(PalettePrefs));
    if (!block) {
        if (!firstStart)
            closePreferenceFile(file);
        return false;
    }
    if (firstStart) {
        startFromDefaults(block);
        return true;
    }
    unsigned char bytes[sizeof(PalettePrefs) + 1] = {};
    int32_t count = sizeof bytes;
    const int16_t status = xt::calls::ReadFile(file, &count, bytes);
    closePreferenceFile(file);
    if (status != xt::kStatusOk && status != xt::kStatusEndOfFile) {
        xt::calls::DisposeHandle(block);
        tellPreferencesUnread(foundation::NotTaken::Unreadable);
        return true;
    }
    PalettePrefs prefs{};
    if (count >= 0 && palettePrefsFromBytes(bytes, static_cast<size_t>(count), prefs)) {
        paletteState().setBlock(block);
        paletteState().setPrefs(prefs);
        return true;
    }
    // The plug-in always leaves a whole record: a file cut short, or left empty, is damaged.
    tellPreferencesUnread(foundation::NotTaken::Damaged);
    startFromDefaults(block);
    return true;
}

void writePalettePreferences()
{
    if (paletteState().block())
        writeRecord(paletteState().prefs());
}

} // namespace dotwise
