// The resource-file calls reading and writing the preferences file share.
#include "trimora/settings/preference_resources.h"

#include <cstring>

#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/resources.h"
#include "trimora/resources/resources.h"

namespace trimora {

using namespace xt::calls;

PreferencesFileState& preferencesFileState()
{
    // One state for the process, made on first use and shared by the set-up read and the save at
    // quit.
    static PreferencesFileState state;
    return state;
}

OpenedResourceFile::OpenedResourceFile(const std::string& path, int16_t permission)
{
    // m_file is only meaningful when the status is 0; any other status leaves the scope holding
    // nothing to close.
    m_status = OpenResourceFile(0, 0, path.c_str(), permission, &m_file);
}

OpenedResourceFile::~OpenedResourceFile()
{
    // After close() the status is -1, so the file is never closed twice.
    if (m_status == 0)
        CloseResourceFile(m_file);
}

int16_t OpenedResourceFile::close()
{
    // A first close returns the host's close status; a second close, or one on a file never
    // opened, returns -1 or the failed open's status.
    const int16_t status = m_status == 0 ? CloseResourceFile(m_file) : m_status;
    m_status = -1;
    return status;
}

std::vector<uint8_t> bytesOfHandle(xt::Handle handle)
{
    // A null handle gives size -1, so a null handle, a zero or negative size and a null master
    // pointer all yield an empty vector.
    const int32_t size = handle ? GetHandleSize(handle) : -1;
    if (size <= 0 || !*handle)
        return {};
    return {reinterpret_cast<const uint8_t*>(*handle), reinterpret_cast<const uint8_t*>(*handle) + size};
}

std::vector<uint8_t> ownResource(xt::FourLetterCode type, int16_t id, int16_t current)
{
    int16_t own = 0;
    GetOwnResourceFile(&own);
    // The seed is only found while the plug-in's own file is current, and the previous file is
    // made current again afterwards.
    UseResourceFile(own);
    xt::Handle seed = GetResource(type, id);
    // The bytes are copied out before the resource is released, so the caller never holds the
    // host's handle.
    std::vector<uint8_t> bytes = bytesOfHandle(seed);
    if (seed)
        ReleaseResource(seed);
    UseResourceFile(current);
    return bytes;
}

int16_t addResource(xt::FourLetterCode type, int16_t id, const std::vector<uint8_t>& bytes)
{
    xt::Handle handle = NewHandle(static_cast<int32_t>(bytes.size()));
    // A handle that could not be made returns -108 without adding anything.
    if (!handle)
        return -108;
    if (*handle && !bytes.empty())
        std::memcpy(*handle, bytes.data(), bytes.size());
    int16_t status = AddResource(handle, type, id, "");
    if (status != 0) {
        // When adding fails the handle is still this code's, so it is disposed here; once added it
        // is only released, after the write.
        DisposeHandle(handle);
        return status;
    }
    status = ChangedResource(handle);
    if (status == 0)
        status = WriteResource(handle);
    ReleaseResource(handle);
    return status;
}

int16_t presetId(int32_t step)
{
    // The sum is cut to 16 bits, so steps past the top id wrap into the negative ids, and steps 0
    // to 65535 reach each 16-bit id exactly once.
    return static_cast<int16_t>(kPreferencesResourceId + step);
}

} // namespace trimora
