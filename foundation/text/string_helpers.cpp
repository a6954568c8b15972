// Small string helpers: cutting a buffer or a text and finding a part in a text.
#include <algorithm>
#include <cstring>
#include <utility>

#include "foundation/text/text_helpers.h"
#include "win32/windows.h"

namespace foundation {

void TerminateAt(char* buffer, int16_t index)
{
    if (!buffer || index < 0)
        return;
    buffer[index] = '\0';
}

size_t characterBoundary(std::string_view text, size_t limit)
{
    size_t length = std::min(text.size(), limit);
    while (length > 0 && length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
        --length;
    return length;
}

namespace {

/// The character a well-formed UTF-8 sequence at the start of `text` stands for, and its length; a
/// length of 0 when the bytes form none (a stray continuation byte, a cut or overlong sequence, a
/// surrogate, a value past U+10FFFF).
std::pair<char32_t, size_t> decodeCharacter(std::string_view text)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return {lead, 1};
    const size_t length = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3 : (lead & 0xF8) == 0xF0 ? 4 : 0;
    if (length == 0 || text.size() < length)
        return {0, 0};
    char32_t c = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (byte(i) & 0x3F);
    }
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
    if (c < kLeast[length] || surrogate || c > 0x10FFFF)
        return {0, 0};
    return {c, length};
}

} // namespace

std::u16string storyCharacters(std::string_view text)
{
    std::u16string characters;
    characters.reserve(text.size());
    while (!text.empty()) {
        auto [c, length] = decodeCharacter(text);
        if (length == 0) {
            c = static_cast<unsigned char>(text.front());
            length = 1;
        }
        text.remove_prefix(length);
        if (c < 0x10000) {
            characters += static_cast<char16_t>(c);
            continue;
        }
        c -= 0x10000;
        characters += static_cast<char16_t>(0xD800 + (c >> 10));
        characters += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return characters;
}

bool ContainsString(const char* text, const char* part)
{
    if (!text || !part)
        return false;
    if (lstrcmpA(text, part) == 0)
        return true;
    const size_t textLength = std::strlen(text);
    const size_t partLength = std::strlen(part);
    if (partLength == 0 || partLength > textLength)
        return false;
    for (size_t i = 0; i + partLength <= textLength; ++i) {
        if (std::memcmp(text + i, part, partLength) == 0)
            return true;
    }
    return false;
}

} // namespace foundation
