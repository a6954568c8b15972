// The selection a tabbed table is made of, as the conversion walks it: its story, its range (whose end
// moves as characters go in) and its text, read again after each change.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "xtapi/text_records.h"
#include "xtapi/types.h"

namespace cellora {

struct Place {
    int32_t box = 0;
    int32_t story = 0;
    int32_t start = 0;
    int32_t end = 0;
    std::u16string text;
};

/// The range's text from the story again; false when the host refused it.
bool reread(Place& place);

/// Inserts `c` at story position `at`, the range growing by one.
void insertCharacter(Place& place, int32_t at, char16_t c);

/// Deletes the story's [at, at + count), the range shrinking by as much.
void deleteCharacters(Place& place, int32_t at, int32_t count);

/// Inserts `text` at story position `at`, the range growing by its length.
void insertCharacters(Place& place, int32_t at, const std::u16string& text);

/// The chosen delimiter made a TAB in the story, each keeping its attributes; the story positions it was at.
std::vector<int32_t> convertDelimiters(Place& place, char16_t delimiter);

/// The width of the range's character at `offset` in its own font.
xt::Fixed measureAt(const Place& place, int32_t offset, char16_t c);

/// A character value of the selection; a refusal is noted as the failure it is and read as 0.
xt::Fixed textValue(const Place& place, xt::CharacterCode code);

/// The character at story position `at` takes the size and width of the one at `from`: a character the
/// road adds belongs to the row it stands in, not to the text before it, whose type it was given.
void takeTypeOf(const Place& place, int32_t at, int32_t from);

void setParagraphValue(const Place& place, int32_t start, int32_t end, int32_t code, xt::Fixed value);

/// The rows as [start, end) story ranges, each with its row end.
std::vector<std::pair<int32_t, int32_t>> rowRanges(const Place& place);

} // namespace cellora
