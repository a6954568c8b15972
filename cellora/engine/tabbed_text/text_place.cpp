// Reading and changing the selection a tabbed table is made of.
#include "cellora/engine/tabbed_text/text_place.h"

#include <vector>

#include "cellora/engine/delimited_text.h"
#include "cellora/engine/selection_text.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"

namespace cellora {

using namespace xt::calls;

// On a refusal the old text stays in place, so place.text and the range can disagree until a later
// read succeeds.
bool reread(Place& place)
{
    std::optional<std::u16string> text = readStoryText(place.story, place.start, place.end);
    if (!text)
        return false;
    place.text = std::move(*text);
    return true;
}

void insertCharacter(Place& place, int32_t at, char16_t c)
{
    const uint16_t character = c;
    // place.end moves only when the host accepted the insertion. place.text is not updated, so
    // callers reread before using offsets into it.
    if (InsertTextChars(place.story, at, 1, &character, 0) == 0)
        ++place.end;
}

void deleteCharacters(Place& place, int32_t at, int32_t count)
{
    // A count of 0 or less deletes nothing, and end shrinks only when the host removed the range.
    if (count > 0 && XhjOp3103(place.story, at, at + count) == 0)
        place.end -= count;
}

void insertCharacters(Place& place, int32_t at, const std::u16string& text)
{
    if (text.empty())
        return;
    const std::vector<uint16_t> characters(text.begin(), text.end());
    if (InsertTextChars(place.story, at, static_cast<int32_t>(characters.size()), characters.data(), 0) == 0)
        place.end += static_cast<int32_t>(characters.size());
}

std::vector<int32_t> convertDelimiters(Place& place, char16_t delimiter)
{
    std::vector<int32_t> converted;
    // Converting TAB to TAB changes nothing, and the story is left untouched.
    if (delimiter == engine::kTab)
        return converted;
    const uint16_t tab = engine::kTab;
    for (size_t i = 0; i < place.text.size(); ++i) {
        const int32_t at = place.start + static_cast<int32_t>(i);
        // Each replacement swaps one character in place, so later positions do not shift and the
        // loop can keep walking the text read before it.
        if (place.text[i] == delimiter && ReplaceTextChars(place.story, at, 1, &tab) == 0)
            converted.push_back(at);
    }
    reread(place);
    return converted;
}

xt::Fixed measureAt(const Place& place, int32_t offset, char16_t c)
{
    return measureStoryCharacter(place.box, place.story, place.start + offset, c);
}

/// The host answers a refusal with -1, which no size, scale or leading can be.
xt::Fixed textValue(const Place& place, xt::CharacterCode code)
{
    const xt::Fixed value = GetTextValue691(place.story, code, nullptr, 0);
    if (value >= 0)
        return value;
    foundation::noteHostFailure();
    return 0;
}

void takeTypeOf(const Place& place, int32_t at, int32_t from)
{
    // Each value read at `from` is written to `at` only when it is positive, so a refused read
    // leaves that value of `at` as it was.
    for (const xt::CharacterCode code : {xt::kCharSize, xt::kCharHorizontalScale}) {
        SetTextSelection(place.story, from, from + 1, 0);
        const xt::Fixed value = textValue(place, code);
        if (value <= 0)
            continue;
        SetTextSelection(place.story, at, at + 1, 0);
        SetStoryValue3094(place.story, xt::negativeCharacterCode(code), value);
    }
}

void setParagraphValue(const Place& place, int32_t start, int32_t end, int32_t code, xt::Fixed value)
{
    SetTextRunAttribute(place.story, start, end, code, value, 0);
}

// Each range runs one past its row end in story positions, and text after the last row end forms
// no range: "a<TAB>b<end>c" gives one row.
std::vector<std::pair<int32_t, int32_t>> rowRanges(const Place& place)
{
    std::vector<std::pair<int32_t, int32_t>> rows;
    int32_t from = place.start;
    for (size_t i = 0; i < place.text.size(); ++i) {
        if (!engine::isRowEnd(place.text[i]))
            continue;
        const int32_t end = place.start + static_cast<int32_t>(i) + 1;
        rows.emplace_back(from, end);
        from = end;
    }
    return rows;
}

} // namespace cellora
