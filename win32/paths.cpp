// Maps the Windows paths the plug-ins build onto real folders under the stand-in's system directory.
#include <chrono>
#include <cstring>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include <unistd.h>

#include "win32/case_fold.h"
#include "win32/internal.h"
#include "win32/standin.h"

namespace win32 {
namespace {

std::filesystem::path& systemFolder()
{
    static std::filesystem::path folder;
    if (folder.empty()) {
        std::error_code error;
        folder = std::filesystem::temp_directory_path(error) / ("vorne-system-" + std::to_string(getpid()));
    }
    return folder;
}

std::vector<std::string> splitComponents(std::string_view path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char c : path) {
        if (c != '\\' && c != '/') {
            current += c;
            continue;
        }
        if (!current.empty())
            parts.push_back(std::move(current));
        current.clear();
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

/// The entries of the folder looked through last, by their names folded to lower case, as of the
/// folder's last change: a name that does not exist yet is then looked up without reading the whole
/// folder again, so that making many files in one folder is not quadratic in their number.
struct FolderListing {
    std::filesystem::path folder;
    std::filesystem::file_time_type changed{};
    /// Whether the entries are known to be all the folder holds while it keeps its time: a folder that
    /// changed only just may change again within the same tick of its clock, so a listing of it is kept
    /// only when this layer made that change itself.
    bool settled = false;
    std::unordered_map<std::string, std::filesystem::path> entries;
};

/// How long ago a folder must have changed for a listing of it to be kept without this layer having
/// made the change: longer than any file system's clock takes to tick.
constexpr std::chrono::seconds kSettlingTime{2};

FolderListing& lastListing()
{
    static FolderListing listing;
    return listing;
}

bool settledSince(std::filesystem::file_time_type changed)
{
    return std::filesystem::file_time_type::clock::now() - changed > kSettlingTime;
}

const FolderListing& listingOf(const std::filesystem::path& folder)
{
    FolderListing& listing = lastListing();
    const std::optional<std::filesystem::file_time_type> changed = folderChangedAt(folder);
    if (changed && listing.folder == folder && listing.changed == *changed && (listing.settled || settledSince(*changed)))
        return listing;
    listing = FolderListing{};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        listing.entries.emplace(foldedName(entry.path().filename().string()), entry.path());
    // A folder whose time cannot be read is read again at each look.
    if (changed) {
        listing.folder = folder;
        listing.changed = *changed;
        listing.settled = settledSince(*changed);
    }
    return listing;
}

/// The entry of `folder` whose name equals `name` without regard to case; `name` itself when none does.
std::filesystem::path childIgnoringCase(const std::filesystem::path& folder, const std::string& name)
{
    std::error_code error;
    const auto exact = folder / name;
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error)))
        return exact;
    const FolderListing& listing = listingOf(folder);
    const auto found = listing.entries.find(foldedName(name));
    return found == listing.entries.end() ? exact : found->second;
}

struct SplitPath {
    std::filesystem::path base;
    std::vector<std::string> components;
};

/// Where a Windows path starts: the system directory, a drive folder under it, or a POSIX root.
SplitPath splitWindowsPath(std::string_view path)
{
    if (path.front() == '/')
        return {"/", splitComponents(path)};
    const bool hasDrive = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0]));
    const std::string_view rest = hasDrive ? path.substr(2) : path;
    const bool rooted = !rest.empty() && (rest.front() == '\\' || rest.front() == '/');
    auto components = splitComponents(rest);
    if (!rooted)
        return {systemFolder(), std::move(components)};
    const char drive = hasDrive ? foldedAscii(path[0]) : 'c';
    const bool inSystem = drive == 'c' && components.size() >= 2 && sameIgnoringCase(components[0], "WINDOWS")
        && sameIgnoringCase(components[1], "system32");
    if (inSystem) {
        components.erase(components.begin(), components.begin() + 2);
        return {systemFolder(), std::move(components)};
    }
    return {systemFolder() / "_drives" / std::string(1, drive), std::move(components)};
}

} // namespace

void setSystemDirectory(const std::filesystem::path& folder)
{
    systemFolder() = folder;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
}

const std::filesystem::path& systemDirectory()
{
    return systemFolder();
}

std::optional<std::filesystem::file_time_type> folderChangedAt(const std::filesystem::path& folder)
{
    std::error_code error;
    const std::filesystem::file_time_type changed = std::filesystem::last_write_time(folder, error);
    if (error)
        return std::nullopt;
    return changed;
}

void noteMadeFile(const std::filesystem::path& made, std::optional<std::filesystem::file_time_type> folderBefore)
{
    FolderListing& listing = lastListing();
    if (!folderBefore || listing.folder != made.parent_path() || listing.changed != *folderBefore)
        return;
    const std::optional<std::filesystem::file_time_type> after = folderChangedAt(listing.folder);
    if (!after) {
        listing = FolderListing{};
        return;
    }
    listing.entries.emplace(foldedName(made.filename().string()), made);
    listing.changed = *after;
    listing.settled = true;
}

std::optional<std::filesystem::path> mapPath(std::string_view windowsPath)
{
    if (windowsPath.empty())
        return std::nullopt;
    SplitPath split = splitWindowsPath(windowsPath);
    std::filesystem::path result = split.base;
    for (const auto& component : split.components) {
        if (component == "..")
            return std::nullopt;
        if (component == ".")
            continue;
        result = childIgnoringCase(result, component);
    }
    return result;
}

} // namespace win32

extern "C" UINT GetSystemDirectoryA(LPSTR buffer, UINT size)
{
    const auto& name = win32::kWindowsSystemDirectory;
    if (!buffer || size <= name.size())
        return static_cast<UINT>(name.size() + 1);
    std::memcpy(buffer, name.data(), name.size());
    buffer[name.size()] = '\0';
    return static_cast<UINT>(name.size());
}
