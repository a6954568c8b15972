// Names compared as Windows compares file names and words: ASCII letters without regard to case, every other
// byte as it is.
#pragma once

#include <string>
#include <string_view>

namespace win32 {

inline char foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (foldedAscii(a[i]) != foldedAscii(b[i]))
            return false;
    }
    return true;
}

/// The name with its ASCII capitals made small, as a key under which names that differ only in case meet.
inline std::string foldedName(std::string_view name)
{
    std::string lower(name);
    for (char& c : lower)
        c = foldedAscii(c);
    return lower;
}

} // namespace win32
