// What every document file says of itself, and what a reader says of a key its version does not hold.
#pragma once

#include <string_view>

namespace host::model {

/// Every document file names its format and version, so a reader can refuse what it does not know.
inline constexpr std::string_view kDocumentFormat = "vorne-layout";
/// The version the host writes: in it, a background named without a shade is at full strength.
inline constexpr int kDocumentFormatVersion = 2;
/// The oldest version the host still reads, as it was written: there a background left without its
/// shade has a shade of 0.
inline constexpr int kOldestDocumentFormatVersion = 1;

inline constexpr char kUnknownKeyProblem[] = "is not part of a version-2 document";

} // namespace host::model
