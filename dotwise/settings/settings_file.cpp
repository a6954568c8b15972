// Reading and writing the Dotwise settings file, and reading the document's settings block.
#include "dotwise/settings/settings_file.h"

#include <cstring>
#include <optional>

#include "dotwise/resources/dotwise_id.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/document/data_blocks.h"
#include "foundation/settings/file_swap.h"
#include "foundation/settings/system_folder.h"
#include "foundation/settings/unread_file.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

constexpr int16_t kOpenToRead = 1;
constexpr int16_t kOpenToWrite = 3;
// Appended to the settings path to name the file a save writes first.
constexpr char kSiblingSuffix[] = "~";

// The buffer has room for one byte more than a record. A file of exactly one record therefore
// reads in full and then reports end of file, which counts as success. `count` then holds the
// bytes read: fewer than 464 makes the file damaged, and more than a whole record keeps only the
// first record.
int16_t readWholeRecord(xt::FileRef file, ListSettings& settings)
{
    unsigned char buffer[kListSettingsSize + 1] = {};
    int32_t count = sizeof buffer;
    const int16_t status = xt::calls::ReadFile(file, &count, buffer);
    if (status != xt::kStatusOk && status != xt::kStatusEndOfFile)
        return status;
    if (!listSettingsFromBytes(buffer, static_cast<size_t>(count), settings))
        return kStatusDamagedRecord;
    return xt::kStatusOk;
}

// Clears any file left at `path`, then creates, opens and writes it. Any failure after the file is
// created deletes it, so no partial file stays behind. An open that succeeds with a null
// reference, or a short write, becomes kStatusDamagedRecord. The close status is reported only
// when writing succeeded, so the first failure wins.
int16_t writeNewFile(const std::string& path, const ListSettings& settings)
{
    xt::calls::DeleteFile(0, 0, path.c_str());
    int16_t status = xt::calls::CreateFile(0, 0, path.c_str(), kSettingsCreator, kSettingsType);
    if (status != xt::kStatusOk)
        return status;
    xt::FileRef file = 0;
    status = xt::calls::OpenFile(0, 0, path.c_str(), kOpenToWrite, &file);
    if (status == xt::kStatusOk && file == 0)
        status = kStatusDamagedRecord;
    if (status != xt::kStatusOk) {
        xt::calls::DeleteFile(0, 0, path.c_str());
        return status;
    }
    int32_t count = static_cast<int32_t>(kListSettingsSize);
    status = xt::calls::WriteFile(file, &count, &settings);
    if (status == xt::kStatusOk && count != static_cast<int32_t>(kListSettingsSize))
        status = kStatusDamagedRecord;
    const int16_t closed = xt::calls::CloseFile(file);
    if (status == xt::kStatusOk)
        status = closed;
    if (status != xt::kStatusOk)
        xt::calls::DeleteFile(0, 0, path.c_str());
    return status;
}

} // namespace

std::string settingsFilePath()
{
    // kSettingsFileName begins with its own backslash, so it is appended directly to the
    // directory.
    return foundation::systemDirectory() + kSettingsFileName;
}

std::optional<foundation::NotTaken> notTakenFor(int16_t status)
{
    // A missing file is silent, so nothing is reported before the first save. kStatusDamagedRecord
    // maps to Damaged, and any other host failure maps to Unreadable.
    if (status == xt::kStatusOk || foundation::isMissingFile(status))
        return std::nullopt;
    return status == kStatusDamagedRecord ? foundation::NotTaken::Damaged : foundation::NotTaken::Unreadable;
}

int16_t LoadListSettingsFile(ListSettings& settings)
{
    const std::string path = settingsFilePath();
    xt::FileRef file = 0;
    const int16_t opened = xt::calls::OpenFile(0, 0, path.c_str(), kOpenToRead, &file);
    // A missing file returns its status straight away, and nothing is opened that would need
    // closing.
    if (foundation::isMissingFile(opened))
        return opened;
    int16_t status = opened != xt::kStatusOk ? opened : file == 0 ? kStatusDamagedRecord : xt::kStatusOk;
    // The read goes into a copy, and `settings` is assigned only on success. The file is closed
    // only when it was opened.
    ListSettings read = settings;
    if (status == xt::kStatusOk) {
        status = readWholeRecord(file, read);
        xt::calls::CloseFile(file);
    }
    if (status == xt::kStatusOk)
        settings = read;
    return status;
}

int16_t SaveListSettings(const ListSettings& settings)
{
    const std::string path = settingsFilePath();
    const std::string sibling = path + kSiblingSuffix;
    // The old file is not touched until the sibling is whole. A failed write returns here, and
    // placeFileOver is never reached.
    const int16_t written = writeNewFile(sibling, settings);
    if (written != xt::kStatusOk)
        return written;
    return foundation::placeFileOver(0, 0, sibling, path);
}

SettingsLoad LoadListSettings(ListSettings& settings)
{
    SettingsLoad load;
    // A settings block the current document carries comes before the settings file.
    if (xt::Handle block = foundation::GetXtData(0, foundation::XtDataDocument, kDotwiseId)) {
        const int32_t size = xt::calls::GetHandleSize(block);
        // A size of 0 is not taken. On failure `settings` keeps its value, so the file read below
        // starts from the same record. The handle is disposed whether or not the block was taken.
        const bool taken = size > 0 && listSettingsFromBytes(*block, static_cast<size_t>(size), settings);
        xt::calls::DisposeHandle(block);
        if (taken)
            return load;
        // A size the host could not tell is a failed call, not a damaged block.
        load.damagedBlock = size >= 0;
    }
    load.fileStatus = LoadListSettingsFile(settings);
    return load;
}

} // namespace dotwise
