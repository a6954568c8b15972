// Small helpers every plug-in carries: host text to C strings, string tests, the version text and
// the standard warning box.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "xtapi/types.h"

namespace foundation {

/// The codes a conversion hands to the host's error frame when an argument check fails.
enum TextCheckCode : int32_t {
    TextCheckNoLength = 4,      // the text's length is 0 or less (a null text object counts as empty)
    TextCheckNoCharacters = 5,  // the text has no character data
    TextCheckNoRoom = 6,        // no room for even the terminating zero
    TextCheckNoBuffer = 7,      // the destination is null
    TextCheckNoFlag = 8,        // the success flag pointer is null
};

/// Copies a host text into `buffer`, zero-terminated; the buffer must hold the text's length + 1 bytes.
/// Bad arguments are reported through the host's error frame; the buffer then holds "".
void TextToCString(xt::TextObject text, char* buffer);

/// The bounded form: writes at most `capacity` bytes, the terminating zero included, cutting a
/// longer text.
void TextToCString(xt::TextObject text, char* buffer, int32_t capacity);

inline constexpr size_t kWholeText = std::numeric_limits<size_t>::max();

/// The characters of a host text as a string, converted as TextToCString converts them, at most
/// `limit` of them; "" for a null or empty text, which is no error. The text object stays the caller's.
std::string textString(xt::TextObject text, size_t limit = kWholeText);

/// textString for a text the host handed over: the text object is disposed of.
std::string takeText(xt::TextObject text, size_t limit = kWholeText);

/// Converts `length` characters in `encoding` into `buffer`, which holds `*size` bytes. Sets `*done`
/// to 1 on success and gives back in `*size` the length written without the terminating zero.
void TextToCStringChecked(int32_t length, const char* chars, int32_t* size, char* buffer, uint8_t* done,
    int32_t encoding);

/// Writes a zero byte at buffer[index].
void TerminateAt(char* buffer, int16_t index);

/// The longest length of at most `limit` bytes at which `text` can be cut without splitting a UTF-8
/// character: a cut that would fall on a continuation byte moves back to the character's first byte.
size_t characterBoundary(std::string_view text, size_t limit);

/// UTF-8 text as the 16-bit characters a story holds (a character past the basic plane as its two
/// surrogates). A byte that begins no well-formed character stands for the character of its own value,
/// as 8-bit text written before it was UTF-8 reads.
std::u16string storyCharacters(std::string_view text);

/// True when `part` occurs in `text` (case-sensitive); an empty part is only in an empty text.
bool ContainsString(const char* text, const char* part);

inline constexpr int32_t kVersionTextLength = 8;

/// Copies the first 8 bytes of this plug-in's "VERS" resource 1 into `destination`; a shorter
/// resource copies what it has, and a missing one leaves the destination as it was.
void ReadVersionText(char* destination);

inline constexpr char kWarningTitle[] = "VORNE";

/// Shows `message` in a warning box titled "VORNE" and puts back the cursor that was showing.
void WarningBox(const char* message);

} // namespace foundation
