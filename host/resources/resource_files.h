// The resource files the plug-ins open on disk: each read whole when opened, its resources handed out
// as handles, and written back whole (to a new file that then takes the old one's place) on update.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/resources/resource_file_codec.h"
#include "xtapi/types.h"

namespace host::resources {

/// Statuses beside the host's file statuses (host/api/files/file_status.h).
inline constexpr int16_t kResourceFileDamaged = -199;        // the file is not a sound resource file
inline constexpr int16_t kResourceNotFound = -192;
inline constexpr int16_t kResourceAddFailed = -194;          // (type, id) taken, or the handle is a resource already
inline constexpr int16_t kResourceNotOpen = -193;            // no open resource file by that reference or handle

class ResourceFiles {
public:
    ResourceFiles() = default;
    ResourceFiles(const ResourceFiles&) = delete;
    ResourceFiles& operator=(const ResourceFiles&) = delete;
    /// Frees the handles still lent out; a file not updated stays as it is on disk.
    ~ResourceFiles();

    /// Makes an empty resource file; the file statuses for a file already there (-48) or one that
    /// cannot be written.
    int16_t create(const std::filesystem::path& path, xt::FourLetterCode creator, xt::FourLetterCode type);
    /// Opens a file; `problem` says why a damaged one was refused (status kResourceFileDamaged).
    int16_t open(const std::filesystem::path& path, int16_t permission, int16_t& file, std::string& problem);
    bool isOpen(int16_t file) const { return m_files.count(file) != 0; }
    /// The creator and type the file was made with.
    std::optional<std::pair<xt::FourLetterCode, xt::FourLetterCode>> kindOf(int16_t file) const;

    int16_t count(int16_t file, xt::FourLetterCode type) const;
    /// The resource's handle, the same one each time until it is released, detached or removed.
    xt::Handle get(int16_t file, xt::FourLetterCode type, int16_t id);
    /// The size a resource has in its file, or nullopt.
    std::optional<size_t> sizeOf(int16_t file, xt::FourLetterCode type, int16_t id) const;
    /// True for a handle an open file lent out.
    bool owns(xt::Handle handle) const { return m_lent.count(handle) != 0; }

    /// The handle becomes the caller's; the resource stays in the file.
    int16_t detach(xt::Handle handle);
    /// The handle's bytes become a resource of the file, written at the next update.
    int16_t add(int16_t file, xt::Handle handle, xt::FourLetterCode type, int16_t id, const std::string& name);
    /// The resource leaves the file at the next update; its handle becomes the caller's to free.
    int16_t remove(xt::Handle handle);
    int16_t markChanged(xt::Handle handle);
    /// Takes a changed resource's bytes from its handle into the file's contents.
    int16_t write(xt::Handle handle);
    /// Frees a lent handle, keeping the bytes of a changed one for the next update.
    bool release(xt::Handle handle);
    /// Writes the file when anything in it changed (a read-only file refuses with -54).
    int16_t update(int16_t file);
    /// Updates a file opened for writing, frees its lent handles and forgets it.
    int16_t close(int16_t file);

private:
    using Key = std::pair<xt::FourLetterCode, int16_t>;
    struct Entry {
        std::string name;
        std::vector<uint8_t> data;
        xt::Handle handle = nullptr; // lent out, or null
        bool changed = false;        // marked changed and not yet written
    };
    struct OpenResourceFile {
        std::filesystem::path path;
        int16_t permission = 0;
        xt::FourLetterCode creator = 0;
        xt::FourLetterCode type = 0;
        std::map<Key, Entry> entries;
        bool dirty = false; // the file on disk differs from the entries
    };
    struct Lent {
        int16_t file;
        Key key;
    };

    /// The entry a lent handle stands for, with its file; null for any other handle.
    Entry* entryOf(xt::Handle handle, OpenResourceFile** file = nullptr);
    static void takeBytes(OpenResourceFile& file, Entry& entry);

    std::map<int16_t, OpenResourceFile> m_files;
    std::map<xt::Handle, Lent> m_lent;
    int16_t m_next = 1000; // after the modules' own resource files (100 up)
};

} // namespace host::resources
