// The open resource files: what each holds, the handles lent for its resources, and writing it back.
#include "host/resources/resource_files.h"

#include <cstring>
#include <fstream>
#include <system_error>

#include "host/api/files/file_status.h"
#include "host/model/files/replacing_write.h"
#include "host/resources/resource_file_format.h"
#include "win32/standin.h"

namespace host::resources {
namespace {

using api::kFileDuplicate;
using api::kFileIoError;
using api::kFileNotFound;
using api::kFileOk;

// On failure `status` tells a missing file (kFileNotFound) from one that exists but cannot be
// sized or read (kFileIoError); on success it is kFileOk.
std::optional<std::vector<uint8_t>> readWhole(const std::filesystem::path& path, int16_t& status)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) {
        status = std::filesystem::exists(path, error) ? kFileIoError : kFileNotFound;
        return std::nullopt;
    }
    // A file too large to be a resource file is read no further than one byte past the limit.
    std::vector<uint8_t> bytes(std::min<uintmax_t>(size, kMostResourceFileBytes + 1));
    // The read below asks for exactly the bytes sized above, so a file that shrank in between
    // fails as an I/O error.
    std::ifstream in(path, std::ios::binary);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        status = kFileIoError;
        return std::nullopt;
    }
    // For an oversized file this returns limit + 1 bytes, which decodeResourceFile then refuses as
    // too large.
    status = kFileOk;
    return bytes;
}

/// A failed write leaves the old file.
int16_t replaceWhole(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    // The callback writes the bytes and reports no problem of its own; any problem replaceFileWith
    // reports becomes kFileIoError.
    const model::WriteProblem problem = model::replaceFileWith(path, [&bytes](std::ostream& out) -> model::WriteProblem {
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return std::nullopt;
    });
    return problem ? kFileIoError : kFileOk;
}

// Builds a handle sized to the data; empty data gives an empty handle with nothing copied, and a
// failed allocation gives null.
xt::Handle handleWith(const std::vector<uint8_t>& data)
{
    xt::Handle handle = win32::newHandle(static_cast<int32_t>(data.size()));
    if (handle && !data.empty())
        std::memcpy(*handle, data.data(), data.size());
    return handle;
}

} // namespace

// Only handles still recorded in m_lent are freed; detached and removed handles were erased from
// it and stay the caller's to free.
ResourceFiles::~ResourceFiles()
{
    for (const auto& [handle, lent] : m_lent)
        win32::disposeHandle(handle);
}

// An existing path is refused rather than overwritten. The new file is just a 16-byte header with
// a count of 0.
int16_t ResourceFiles::create(const std::filesystem::path& path, xt::FourLetterCode creator, xt::FourLetterCode type)
{
    std::error_code error;
    if (std::filesystem::exists(path, error))
        return kFileDuplicate;
    const auto bytes = encodeResourceFile({creator, type, {}});
    return bytes ? replaceWhole(path, *bytes) : kFileIoError;
}

int16_t ResourceFiles::open(const std::filesystem::path& path, int16_t permission, int16_t& file, std::string& problem)
{
    // Opening a path that is already open returns the same reference; the new permission is
    // ignored. Paths are compared as written, not resolved.
    for (const auto& [ref, open] : m_files) {
        if (open.path == path) {
            file = ref;
            return kFileOk;
        }
    }
    int16_t status = kFileOk;
    const auto bytes = readWhole(path, status);
    if (!bytes)
        return status;
    DecodedResourceFile decoded = decodeResourceFile(*bytes);
    if (!decoded.contents) {
        problem = std::move(decoded.problem);
        return kResourceFileDamaged;
    }
    OpenResourceFile opened;
    opened.path = path;
    opened.permission = permission;
    opened.creator = decoded.contents->creator;
    opened.type = decoded.contents->type;
    // The decoder has already refused duplicate keys, so no entry here overwrites another.
    for (StoredResource& resource : decoded.contents->resources)
        opened.entries[{resource.type, resource.id}] = Entry{std::move(resource.name), std::move(resource.data)};
    // References count up from 1000 and are never reused. This check comes after reading and
    // decoding, so a file can be read and still be refused here.
    if (m_next == INT16_MAX)
        return kFileIoError;
    file = m_next++;
    m_files.emplace(file, std::move(opened));
    return kFileOk;
}

std::optional<std::pair<xt::FourLetterCode, xt::FourLetterCode>> ResourceFiles::kindOf(int16_t file) const
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return std::nullopt;
    return std::pair{found->second.creator, found->second.type};
}

// Added resources that have not been written yet are counted too. For a reference that is not
// open, the negative status comes back in the same int16_t.
int16_t ResourceFiles::count(int16_t file, xt::FourLetterCode type) const
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return kResourceNotOpen;
    int16_t n = 0;
    for (const auto& [key, entry] : found->second.entries)
        n = static_cast<int16_t>(n + (key.first == type ? 1 : 0));
    return n;
}

// The handle is made on the first get only, from the entry's current bytes, and recorded in m_lent
// so later calls can find the entry from the handle.
xt::Handle ResourceFiles::get(int16_t file, xt::FourLetterCode type, int16_t id)
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return nullptr;
    const auto entry = found->second.entries.find({type, id});
    if (entry == found->second.entries.end())
        return nullptr;
    if (!entry->second.handle) {
        entry->second.handle = handleWith(entry->second.data);
        if (!entry->second.handle)
            return nullptr;
        m_lent[entry->second.handle] = {file, {type, id}};
    }
    return entry->second.handle;
}

std::optional<size_t> ResourceFiles::sizeOf(int16_t file, xt::FourLetterCode type, int16_t id) const
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return std::nullopt;
    const auto entry = found->second.entries.find({type, id});
    if (entry == found->second.entries.end())
        return std::nullopt;
    return entry->second.data.size();
}

// Uses at() because the code keeps every lent handle's file and entry present: close, remove,
// detach and release all erase the handle from m_lent.
ResourceFiles::Entry* ResourceFiles::entryOf(xt::Handle handle, OpenResourceFile** file)
{
    const auto lent = m_lent.find(handle);
    if (lent == m_lent.end())
        return nullptr;
    OpenResourceFile& open = m_files.at(lent->second.file);
    if (file)
        *file = &open;
    return &open.entries.at(lent->second.key);
}

// Copies the handle's current bytes, which may be a different size than before, and a negative
// size counts as 0. It does nothing unless the entry was marked changed and still has a handle,
// and this is the only place a handle's edits reach `data`.
void ResourceFiles::takeBytes(OpenResourceFile& file, Entry& entry)
{
    if (!entry.changed || !entry.handle)
        return;
    const int32_t size = win32::handleSize(entry.handle);
    const auto* bytes = reinterpret_cast<const uint8_t*>(*entry.handle);
    entry.data.assign(bytes, bytes + (size > 0 ? size : 0));
    entry.changed = false;
    file.dirty = true;
}

// Any unwritten change is dropped, not copied into `data`, so the file keeps the bytes it had. The
// handle leaves m_lent, so neither close nor the destructor frees it.
int16_t ResourceFiles::detach(xt::Handle handle)
{
    Entry* entry = entryOf(handle);
    if (!entry)
        return kResourceNotOpen;
    entry->handle = nullptr;
    entry->changed = false;
    m_lent.erase(handle);
    return kFileOk;
}

// Refuses a null handle, a handle already lent, a (type, id) already in the file, and a name over
// 31 characters. The entry's `data` stays empty until takeBytes copies from the handle, since
// `changed` is set.
int16_t ResourceFiles::add(int16_t file, xt::Handle handle, xt::FourLetterCode type, int16_t id, const std::string& name)
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return kResourceNotOpen;
    if (!handle || m_lent.count(handle) != 0 || found->second.entries.count({type, id}) != 0
        || name.size() > kMostResourceNameLength)
        return kResourceAddFailed;
    Entry& entry = found->second.entries[{type, id}];
    entry.name = name;
    entry.handle = handle;
    entry.changed = true;
    found->second.dirty = true;
    m_lent[handle] = {file, {type, id}};
    return kFileOk;
}

// The handle is not freed here; it is only forgotten.
int16_t ResourceFiles::remove(xt::Handle handle)
{
    const auto lent = m_lent.find(handle);
    if (lent == m_lent.end())
        return kResourceNotOpen;
    OpenResourceFile& open = m_files.at(lent->second.file);
    open.entries.erase(lent->second.key);
    open.dirty = true;
    m_lent.erase(lent);
    return kFileOk;
}

// Only sets the flag; the bytes move at write, release or update.
int16_t ResourceFiles::markChanged(xt::Handle handle)
{
    Entry* entry = entryOf(handle);
    if (!entry)
        return kResourceNotOpen;
    entry->changed = true;
    return kFileOk;
}

// Nothing goes to disk here: the change only reaches the entry's data and marks the file dirty.
int16_t ResourceFiles::write(xt::Handle handle)
{
    OpenResourceFile* file = nullptr;
    Entry* entry = entryOf(handle, &file);
    if (!entry)
        return kResourceNotOpen;
    takeBytes(*file, *entry);
    return kFileOk;
}

bool ResourceFiles::release(xt::Handle handle)
{
    OpenResourceFile* file = nullptr;
    Entry* entry = entryOf(handle, &file);
    if (!entry)
        return false;
    // A change not yet written is kept, not lost with the handle.
    takeBytes(*file, *entry);
    entry->handle = nullptr;
    m_lent.erase(handle);
    win32::disposeHandle(handle);
    return true;
}

// Changed handles are copied in first, even in a read-only file, which then refuses the disk write
// with kFileNoPermission. `dirty` stays set after a failure, so the next update tries again.
int16_t ResourceFiles::update(int16_t file)
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return kResourceNotOpen;
    OpenResourceFile& open = found->second;
    for (auto& [key, entry] : open.entries)
        takeBytes(open, entry);
    if (!open.dirty)
        return kFileOk;
    if (open.permission == api::kPermissionRead)
        return api::kFileNoPermission;
    // The map keeps entries sorted by (type, id), so the file is rewritten in that order, not the
    // order it was read in.
    ResourceFileContents contents{open.creator, open.type, {}};
    for (const auto& [key, entry] : open.entries)
        contents.resources.push_back({key.first, key.second, entry.name, entry.data});
    // Fails for more than 65,535 resources or more than the size limit in all.
    const auto bytes = encodeResourceFile(contents);
    if (!bytes)
        return kFileIoError;
    const int16_t status = replaceWhole(open.path, *bytes);
    if (status == kFileOk)
        open.dirty = false;
    return status;
}

// A read-only file is never updated. The file is forgotten and its handles freed whatever update
// returned; that status is what the caller gets.
int16_t ResourceFiles::close(int16_t file)
{
    const auto found = m_files.find(file);
    if (found == m_files.end())
        return kResourceNotOpen;
    const int16_t status = found->second.permission == api::kPermissionRead ? kFileOk : update(file);
    for (auto& [key, entry] : found->second.entries) {
        if (!entry.handle)
            continue;
        m_lent.erase(entry.handle);
        win32::disposeHandle(entry.handle);
    }
    m_files.erase(found);
    return status;
}

} // namespace host::resources
