// Opening the preference file by its name from the string table, and its 8-byte record.
#include "dotwise/startup/preference_file.h"

#include <string>

#include "dotwise/resources/strings.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

constexpr int32_t kPreferencesFolder = 1;
constexpr int32_t kReadWrite = 3;
constexpr int32_t kCloseFile = 1;

std::string g_fileName;

/// The preference file in the host's preferences folder, made when missing; positioned at its start.
int16_t openPreferenceFile(xt::FileRef* file)
{
    if (g_fileName.empty())
        return -1;
    xt::TextObject name = xt::calls::NewTextObject(g_fileName.c_str(), 0, static_cast<int32_t>(g_fileName.size()));
    if (!name)
        return -1;
    const int16_t status = xt::calls::FileNameOp4916(name, kPreferencesFolder, kReadWrite, file);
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
    int16_t status = openPreferenceFile(&file);
    if (status != xt::kStatusOk)
        return status;
    int32_t count = sizeof prefs;
    status = xt::calls::WriteFile(file, &count, &prefs);
    closePreferenceFile(file);
    return status;
}

/// Names the file and says the palette starts from its built-in place.
void tellUnread(const char* why)
{
    foundation::WarningBox(("The Dotwise preference file \"" + g_fileName + "\" " + why
        + ": the palette starts closed at its built-in place.").c_str());
}

} // namespace

bool readPalettePreferences()
{
    g_fileName = loadDotwiseString(StringPreferenceFile);
    xt::FileRef file = 0;
    // A file that cannot be opened or read keeps no block: the palette works from the defaults, and the
    // file is left as it is at quit.
    if (openPreferenceFile(&file) != xt::kStatusOk) {
        tellUnread("cannot be read");
        return true;
    }
    xt::Handle block = xt::calls::NewHandle(sizeof(PalettePrefs));
    if (!block) {
        closePreferenceFile(file);
        return false;
    }
    unsigned char bytes[sizeof(PalettePrefs) + 1] = {};
    int32_t count = sizeof bytes;
    const int16_t status = xt::calls::ReadFile(file, &count, bytes);
    closePreferenceFile(file);
    if (status != xt::kStatusOk && status != xt::kStatusEndOfFile) {
        xt::calls::DisposeHandle(block);
        tellUnread("cannot be read");
        return true;
    }
    paletteState().setBlock(block);
    PalettePrefs prefs{};
    if (count >= 0 && palettePrefsFromBytes(bytes, static_cast<size_t>(count), prefs)) {
        paletteState().setPrefs(prefs);
        return true;
    }
    // A new file is empty; one cut short is told. Either gets the defaults, written from its start.
    if (count != 0)
        tellUnread("is damaged");
    paletteState().setPrefs(defaultPalettePrefs());
    writeRecord(defaultPalettePrefs());
    return true;
}

void writePalettePreferences()
{
    if (paletteState().block())
        writeRecord(paletteState().prefs());
}

} // namespace dotwise
