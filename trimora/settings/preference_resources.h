// What reading and writing "Trimora(tm) Preferences" share: the file's place and state, the host's
// resource-file calls wrapped for a scope, and resources as bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "xtapi/types.h"

namespace trimora {

inline constexpr xt::FourLetterCode kPreferencesType = 0x43524F50;    // 'CROP'
inline constexpr xt::FourLetterCode kPreferencesCreator = 0x56505246; // 'VPRF'
/// The host's answer when a file to be made is there already.
inline constexpr int16_t kFileExists = -48;
inline constexpr int16_t kResourceReadWrite = 3;

/// The file as set-up found it, for the save at quit.
struct PreferencesFileState {
    std::string path;
    /// The user changed a preset or a guide colour: the save has something to keep.
    bool changed = false;
    /// Set-up could not read the file whole: a save keeps it beside the new one, under `keptName`.
    bool keepBeside = false;
    std::string keptName;
};

PreferencesFileState& preferencesFileState();

/// A resource file open as the current resource file for as long as the scope lives.
class OpenedResourceFile {
public:
    OpenedResourceFile(const std::string& path, int16_t permission);
    ~OpenedResourceFile();
    OpenedResourceFile(const OpenedResourceFile&) = delete;
    OpenedResourceFile& operator=(const OpenedResourceFile&) = delete;

    bool opened() const { return m_status == 0; }
    int16_t file() const { return m_file; }
    int16_t status() const { return m_status; }
    /// Closes now; the close's status.
    int16_t close();

private:
    int16_t m_file = 0;
    int16_t m_status = -1;
};

/// The bytes of a handle; empty for no handle or an empty one.
std::vector<uint8_t> bytesOfHandle(xt::Handle handle);

/// The plug-in's own resource as bytes, read while its own file is current; `current` is made current again.
std::vector<uint8_t> ownResource(xt::FourLetterCode type, int16_t id, int16_t current);

/// Adds `bytes` as a resource of the current file; 0 or the host's status.
int16_t addResource(xt::FourLetterCode type, int16_t id, const std::vector<uint8_t>& bytes);

/// The resource id of the `step`-th preset, from the first id on round the 16-bit ids.
int16_t presetId(int32_t step);

} // namespace trimora
