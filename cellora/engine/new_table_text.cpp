// The new table's grid text from the typed fill text.
#include "cellora/engine/new_table_text.h"

#include "cellora/engine/delimited_text.h"

namespace cellora::engine {
namespace {

constexpr char16_t kParagraphEnd = 13;

bool isContinuation(std::string_view text, size_t at)
{
    // This tests the UTF-8 continuation bits. An index past the end is false, so a sequence cut
    // short at the end of the text is rejected.
    return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

unsigned continuationBits(std::string_view text, size_t at)
{
    return static_cast<unsigned char>(text[at]) & 0x3Fu;
}

/// The character a well-formed two- or three-byte sequence at `at` stands for, with its length; a
/// length of 0 when there is none there (overlong forms and surrogates are not characters).
std::pair<char16_t, size_t> sequenceAt(std::string_view text, size_t at)
{
    // A lead byte of the form 110xxxxx starts a two-byte sequence; 1110xxxx starts a three-byte
    // one.
    const auto lead = static_cast<unsigned char>(text[at]);
    if ((lead & 0xE0) == 0xC0 && isContinuation(text, at + 1)) {
        const unsigned c = ((lead & 0x1Fu) << 6) | continuationBits(text, at + 1);
        // Values below 0x80 are overlong encodings and give length 0.
        return c >= 0x80 ? std::pair{static_cast<char16_t>(c), size_t{2}} : std::pair{char16_t{0}, size_t{0}};
    }
    if ((lead & 0xF0) == 0xE0 && isContinuation(text, at + 1) && isContinuation(text, at + 2)) {
        const unsigned c = ((lead & 0x0Fu) << 12) | (continuationBits(text, at + 1) << 6) | continuationBits(text, at + 2);
        const bool surrogate = c >= 0xD800 && c <= 0xDFFF;
        return c >= 0x800 && !surrogate ? std::pair{static_cast<char16_t>(c), size_t{3}} : std::pair{char16_t{0}, size_t{0}};
    }
    // Any other lead byte, including four-byte leads and stray continuation bytes, yields no
    // sequence.
    return {char16_t{0}, size_t{0}};
}

} // namespace

std::u16string storyCharacters(std::string_view typed)
{
    std::u16string characters;
    characters.reserve(typed.size());
    for (size_t at = 0; at < typed.size();) {
        const auto [character, length] = sequenceAt(typed, at);
        // A byte that does not start a well-formed sequence becomes the character with that same
        // number, one byte at a time.
        char16_t c = length != 0 ? character : static_cast<char16_t>(static_cast<unsigned char>(typed[at]));
        at += length != 0 ? length : 1;
        // Control characters, TAB and the paragraph end among them, become spaces, so the fill
        // text cannot add cells or rows.
        characters += c < kSpace ? kSpace : c;
    }
    return characters;
}

std::u16string newTableText(int16_t rows, int16_t columns, std::string_view fill)
{
    if (rows <= 0 || columns <= 0)
        return {};
    // Every cell holds the same converted fill text.
    const std::u16string cell = storyCharacters(fill);
    std::u16string row;
    for (int c = 0; c < columns; ++c) {
        if (c > 0)
            row += kTab;
        row += cell;
    }
    // Every row, the last included, ends with a paragraph end, so the row counter counts all of
    // them.
    row += kParagraphEnd;
    std::u16string text;
    text.reserve(row.size() * static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
        text += row;
    return text;
}

} // namespace cellora::engine
