// Writing a file so that no reader ever finds it half-written, and a failed write leaves the old file.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace host::model {

/// What went wrong, in words a message can end with ("the disk refused the data"); empty when all went well.
using WriteProblem = std::optional<std::string>;

/// Lets `write` fill a sibling of `file`, then renames the sibling over `file`. When `write` reports a problem
/// or the stream fails, the sibling is removed and `file` stays as it was (or stays missing). A link is
/// followed, so the file it names is replaced and the link stays; what is not a regular file (a device, a
/// pipe, a folder) is refused and left as it was.
WriteProblem replaceFileWith(const std::filesystem::path& file, const std::function<WriteProblem(std::ostream&)>& write);

} // namespace host::model
