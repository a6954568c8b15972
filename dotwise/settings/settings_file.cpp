// Reading and writing the Dotwise settings file, and reading the document's settings block.
#include "dotwise/settings/settings_file.h"

#include <cstring>

#include "dotwise/resources/dotwise_id.h"
#include "foundation/binding/calls/files.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/document/data_blocks.h"
#include "foundation/settings/system_folder.h"
#include "foundation/settings/unread_file.h"
#include "foundation/text/text_helpers.h"
#include "xtapi/status.h"

namespace dotwise {
namespace {

constexpr int16_t kRead = 1;
constexpr int16_t kReadWrite = 3;
constexpr char kSiblingSuffix[] = "~";
constexpr char kSaveFailed[] = "Sorry, the Dotwise settings could not be saved.";
constexpr char kBlockDamaged[] =
    "The Dotwise settings this document carries are damaged: the Dotwise settings file is used instead.";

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

int16_t writeNewFile(const std::string& path, const ListSettings& settings)
{
    xt::calls::DeleteFile(0, 0, path.c_str());
    int16_t status = xt::calls::CreateFile(0, 0, path.c_str(), kSettingsCreator, kSettingsType);
    if (status != xt::kStatusOk)
        return status;
    xt::FileRef file = 0;
    status = xt::calls::OpenFile(0, 0, path.c_str(), kReadWrite, &file);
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

/// Names the file, why it was not taken and what stays in use.
void tellUnread(const std::string& path, int16_t status, SettingsInUse inUse)
{
    const foundation::NotTaken why = status == kStatusDamagedRecord ? foundation::NotTaken::Damaged : foundation::NotTaken::Unreadable;
    const char* left = inUse == SettingsInUse::BuiltIn ? "the built-in settings are used." : "the settings in use stay as they were.";
    foundation::warnNotTaken("The Dotwise settings file", path, why, left);
}

} // namespace

std::string settingsFilePath()
{
    return foundation::systemDirectory() + kSettingsFileName;
}

int16_t LoadListSettingsFile(ListSettings& settings, SettingsInUse inUse)
{
    const std::string path = settingsFilePath();
    xt::FileRef file = 0;
    const int16_t opened = xt::calls::OpenFile(0, 0, path.c_str(), kRead, &file);
    // No file yet is the state before the first OK, and no news to the user.
    if (opened == xt::kStatusFileNotFound || opened == xt::kStatusFolderNotFound)
        return opened;
    int16_t status = opened != xt::kStatusOk ? opened : file == 0 ? kStatusDamagedRecord : xt::kStatusOk;
    ListSettings read = settings;
    if (status == xt::kStatusOk) {
        status = readWholeRecord(file, read);
        xt::calls::CloseFile(file);
    }
    if (status == xt::kStatusOk)
        settings = read;
    else
        tellUnread(path, status, inUse);
    return status;
}

int16_t SaveListSettings(const ListSettings& settings)
{
    const std::string path = settingsFilePath();
    const std::string sibling = path + kSiblingSuffix;
    int16_t status = writeNewFile(sibling, settings);
    if (status == xt::kStatusOk) {
        xt::calls::DeleteFile(0, 0, path.c_str());
        status = xt::calls::ToolboxOp2012(0, 0, sibling.c_str(), foundation::bareFileName(path).c_str());
    }
    if (status != xt::kStatusOk)
        foundation::WarningBox(kSaveFailed);
    return status;
}

void LoadListSettings(ListSettings& settings)
{
    // A settings block the current document carries comes before the settings file.
    if (xt::Handle block = foundation::GetXtData(0, foundation::XtDataDocument, kDotwiseId)) {
        const int32_t size = xt::calls::GetHandleSize(block);
        const bool taken = size > 0 && listSettingsFromBytes(*block, static_cast<size_t>(size), settings);
        xt::calls::DisposeHandle(block);
        if (taken)
            return;
        // A size the host could not tell is a failed call, not a damaged block.
        if (size >= 0)
            foundation::WarningBox(kBlockDamaged);
    }
    LoadListSettingsFile(settings);
}

} // namespace dotwise
