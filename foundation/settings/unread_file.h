// Telling the user about a settings file, a preference file or a document's settings block that a plug-in
// could not take: one sentence that names it, says why, and says what is used instead.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace foundation {

/// Why a stored record was not taken.
enum class NotTaken : uint8_t {
    Damaged,     // it was read, and holds no record the plug-in writes
    Unreadable,  // it could not be opened or read
};

/// `<what> "<name>" is damaged: <instead>` (or "cannot be read: ..."); a path's folders are left out of
/// the name, which is the file as the user knows it.
std::string notTakenMessage(std::string_view what, std::string_view name, NotTaken why, std::string_view instead);

/// Shows that sentence in the warning box.
void warnNotTaken(std::string_view what, std::string_view name, NotTaken why, std::string_view instead);

/// The last part of a Windows or POSIX path.
std::string bareFileName(std::string_view path);

} // namespace foundation
