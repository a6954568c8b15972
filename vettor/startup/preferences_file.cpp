// Opening the preference file by name, reading and checking its record, and writing it back.
#include "vettor/startup/preferences_file.h"

#include <array>

#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/text_objects.h"
#include "vettor/settings/palette_state.h"
#include "xtapi/status.h"

namespace vettor {
namespace {

constexpr char kFileName[] = "VORNE_Vettor.prf";
constexpr int32_t kPreferencesFolder = 1;
constexpr int32_t kReadOnly = 1;
constexpr int32_t kReadWrite = 3;
constexpr int32_t kCloseFile = 1;

/// Opens the file from its name each time, with a text object of its own that is disposed at once; opened
/// to be written, it is made when missing. The host's status, or -1 when it gave no file.
int16_t openFileFor(int32_t permission, xt::FileRef& file)
{
    xt::TextObject name = xt::calls::NewTextObject(kFileName, 0, static_cast<int32_t>(sizeof kFileName - 1));
    if (!name)
        return -1;
    file = 0;
    const int16_t status = xt::calls::FileNameOp4916(name, kPreferencesFolder, permission, &file);
    xt::calls::DisposeTextObject(name);
    return status == xt::kStatusOk && file == 0 ? int16_t{-1} : status;
}

bool openFile(xt::FileRef& file)
{
    return openFileFor(kReadWrite, file) == xt::kStatusOk;
}

/// Writes the record from the file's start; false when the host refused.
bool writeRecord(xt::FileRef file, const SpotPalettePrefs& prefs)
{
    int32_t count = static_cast<int32_t>(kPrefsSize);
    return xt::calls::WriteFile(file, &count, &prefs) == xt::kStatusOk;
}

enum class ReadOutcome { Record, Damaged, Failed };

ReadOutcome readRecord(xt::FileRef file, SpotPalettePrefs& prefs)
{
    std::array<uint8_t, kPrefsSize> bytes{};
    int32_t count = static_cast<int32_t>(bytes.size());
    const int16_t status = xt::calls::ReadFile(file, &count, bytes.data());
    // An empty file too: Vettor writes the whole record into the file it makes.
    if (status == xt::kStatusEndOfFile)
        return ReadOutcome::Damaged;
    if (status != xt::kStatusOk)
        return ReadOutcome::Failed;
    const auto read = readPalettePrefs(bytes.data(), count < 0 ? 0 : static_cast<size_t>(count));
    if (!read)
        return ReadOutcome::Damaged;
    prefs = *read;
    return ReadOutcome::Record;
}

} // namespace

PreferencesRead readPreferences()
{
    xt::Handle block = xt::calls::NewHandle(static_cast<int32_t>(kPrefsSize));
    if (!block)
        return PreferencesRead::NoMemory;
    SpotPalettePrefs prefs = defaultPalettePrefs();
    PreferencesRead read = PreferencesRead::Unreadable;
    xt::FileRef file = 0;
    // Opened to be read first, so that a file Vettor has never written (the first start) is told from one
    // left empty, which Vettor never leaves.
    const int16_t opened = openFileFor(kReadOnly, file);
    if (opened == xt::kStatusFileNotFound)
        read = PreferencesRead::NewFile;
    if (opened == xt::kStatusOk) {
        const ReadOutcome outcome = readRecord(file, prefs);
        xt::calls::FileNameOp2795(file, kCloseFile);
        read = outcome == ReadOutcome::Record ? PreferencesRead::Read
            : outcome == ReadOutcome::Failed  ? PreferencesRead::Unreadable
                                              : PreferencesRead::Damaged;
    }
    if (read == PreferencesRead::Unreadable)
        prefs = defaultPalettePrefs();
    // A new file, or one Vettor cannot take: the built-in settings, written from the file's start. The file
    // is reopened for it, since the read left its position wherever the damage ended.
    if ((read == PreferencesRead::NewFile || read == PreferencesRead::Damaged) && openFile(file)) {
        writeRecord(file, prefs);
        xt::calls::FileNameOp2795(file, kCloseFile);
    }
    PaletteState& state = paletteState();
    state.setBlock(block);
    state.setPrefs(prefs);
    state.setShown(prefs.shown == 1);
    state.setKeptAtQuit(read != PreferencesRead::Unreadable);
    return read;
}

const char* preferencesMessage(PreferencesRead read)
{
    switch (read) {
    case PreferencesRead::Damaged:
        return "The palette's preferences file \"VORNE_Vettor.prf\" is damaged: Vettor uses its built-in settings "
               "and writes them into the file.";
    case PreferencesRead::Unreadable:
        return "The palette's preferences file \"VORNE_Vettor.prf\" could not be read: Vettor uses its built-in "
               "settings, and the palette's place is not kept at quit.";
    case PreferencesRead::Read:
    case PreferencesRead::NewFile:
    case PreferencesRead::NoMemory:
        break;
    }
    return "";
}

void writePreferences()
{
    PaletteState& state = paletteState();
    if (!state.block() || !state.keptAtQuit())
        return;
    SpotPalettePrefs prefs = state.prefs();
    prefs.shown = state.shown() ? 1 : 0;
    prefs.reserved[0] = prefs.reserved[1] = prefs.reserved[2] = 0;
    state.setPrefs(prefs);
    xt::FileRef file = 0;
    if (!openFile(file))
        return;
    writeRecord(file, prefs);
    xt::calls::FileNameOp2795(file, kCloseFile);
}

} // namespace vettor
