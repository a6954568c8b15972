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
constexpr int32_t kReadWrite = 3;
constexpr int32_t kCloseFile = 1;

/// Opens the file from its name each time, with a text object of its own that is disposed at once.
bool openFile(xt::FileRef& file)
{
    xt::TextObject name = xt::calls::NewTextObject(kFileName, 0, static_cast<int32_t>(sizeof kFileName - 1));
    if (!name)
        return false;
    file = 0;
    const int16_t status = xt::calls::FileNameOp4916(name, kPreferencesFolder, kReadWrite, &file);
    xt::calls::DisposeTextObject(name);
    return status == xt::kStatusOk && file != 0;
}

/// Writes the record from the file's start; false when the host refused.
bool writeRecord(xt::FileRef file, const SpotPalettePrefs& prefs)
{
    int32_t count = static_cast<int32_t>(kPrefsSize);
    return xt::calls::WriteFile(file, &count, &prefs) == xt::kStatusOk;
}

enum class ReadOutcome { Record, Empty, Damaged, Failed };

ReadOutcome readRecord(xt::FileRef file, SpotPalettePrefs& prefs)
{
    std::array<uint8_t, kPrefsSize> bytes{};
    int32_t count = static_cast<int32_t>(bytes.size());
    const int16_t status = xt::calls::ReadFile(file, &count, bytes.data());
    if (status == xt::kStatusEndOfFile)
        return count == 0 ? ReadOutcome::Empty : ReadOutcome::Damaged;
    if (status != xt::kStatusOk)
        return ReadOutcome::Failed;
    const auto read = readPalettePrefs(bytes.data(), count < 0 ? 0 : static_cast<size_t>(count));
    if (!read)
        return ReadOutcome::Damaged;
    prefs = *read;
    return ReadOutcome::Record;
}

} // namespace

bool readPreferences()
{
    xt::FileRef file = 0;
    if (!openFile(file))
        return false;
    xt::Handle block = xt::calls::NewHandle(static_cast<int32_t>(kPrefsSize));
    if (!block) {
        xt::calls::FileNameOp2795(file, kCloseFile);
        return false;
    }
    SpotPalettePrefs prefs = defaultPalettePrefs();
    const ReadOutcome outcome = readRecord(file, prefs);
    if (outcome == ReadOutcome::Failed) {
        xt::calls::FileNameOp2795(file, kCloseFile);
        xt::calls::DisposeHandle(block);
        return false;
    }
    // A new file, or one Vettor cannot take: the defaults, written from the file's start. The file is
    // reopened for it, since the read left its position wherever the damage ended.
    xt::calls::FileNameOp2795(file, kCloseFile);
    if (outcome != ReadOutcome::Record && openFile(file)) {
        writeRecord(file, prefs);
        xt::calls::FileNameOp2795(file, kCloseFile);
    }
    PaletteState& state = paletteState();
    state.setBlock(block);
    state.setPrefs(prefs);
    state.setShown(prefs.shown == 1);
    return true;
}

void writePreferences()
{
    PaletteState& state = paletteState();
    if (!state.block())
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
