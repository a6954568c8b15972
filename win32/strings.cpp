// The lstr string calls, with byte comparison and ASCII case folding.
#include <cstring>

#include "win32/case_fold.h"
#include "win32/windows.h"

namespace {

// Clamps a byte difference to -1, 0 or 1, so callers see only the sign: 'c' minus 'a' is 2 and
// gives 1.
int sign(int difference)
{
    return difference < 0 ? -1 : (difference > 0 ? 1 : 0);
}

unsigned char foldAscii(unsigned char c)
{
    return static_cast<unsigned char>(win32::foldedAscii(static_cast<char>(c)));
}

// Bytes are compared as unsigned, so a byte such as 0xE9 orders after 'z' rather than before 'A'.
template <class Fold>
int compare(LPCSTR a, LPCSTR b, Fold fold)
{
    // Windows orders a null string like an empty one.
    const auto* x = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* y = reinterpret_cast<const unsigned char*>(b ? b : "");
    // The loop stops at the first differing byte or at the end of a; for "ab" against "abc" it
    // stops with x at the terminator and y at 'c', so 0 - 'c' gives -1.
    while (*x && fold(*x) == fold(*y)) {
        ++x;
        ++y;
    }
    return sign(static_cast<int>(fold(*x)) - static_cast<int>(fold(*y)));
}

} // namespace

extern "C" int lstrcmpA(LPCSTR a, LPCSTR b)
{
    // The identity fold makes this a plain byte-order comparison.
    return compare(a, b, [](unsigned char c) { return c; });
}

extern "C" int lstrcmpiA(LPCSTR a, LPCSTR b)
{
    return compare(a, b, foldAscii);
}

extern "C" int lstrlenA(LPCSTR text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

extern "C" LPSTR lstrcpyA(LPSTR target, LPCSTR source)
{
    if (!target || !source)
        return nullptr;
    return std::strcpy(target, source);
}

extern "C" LPSTR lstrcpynA(LPSTR target, LPCSTR source, int size)
{
    if (!target || !source)
        return nullptr;
    // A size of zero or less writes nothing, not even a terminator.
    if (size <= 0)
        return target;
    // At most size - 1 bytes are copied and a terminator always follows: "hello" with size 4 gives
    // "hel". strnlen keeps the read within those bytes.
    const size_t length = strnlen(source, static_cast<size_t>(size - 1));
    std::memcpy(target, source, length);
    target[length] = '\0';
    return target;
}

extern "C" LPSTR lstrcatA(LPSTR target, LPCSTR source)
{
    if (!target || !source)
        return nullptr;
    return std::strcat(target, source);
}
