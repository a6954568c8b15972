// Character attributes by code: one table row per attribute, read and written through member pointers.
#include "host/model/text/character_attributes.h"

#include <array>
#include <cassert>
#include <cstring>
#include <type_traits>

namespace host::model {
namespace {

// One row of the table: a character code with functions that read and write its attribute as a
// Fixed.
struct CharacterField {
    xt::CharacterCode code;
    xt::Fixed (*get)(const CharacterAttributes&);
    void (*set)(CharacterAttributes&, xt::Fixed);
};

template <auto Member>
xt::Fixed readField(const CharacterAttributes& a)
{
    // Any member type is widened or converted to Fixed on read.
    return static_cast<xt::Fixed>(a.*Member);
}

template <auto Member>
void writeField(CharacterAttributes& a, xt::Fixed value)
{
    using Field = std::remove_reference_t<decltype(a.*Member)>;
    // The value is cast back to the member's own type, so a narrower field gets it converted.
    a.*Member = static_cast<Field>(value);
}

// Makes a row from a member pointer; each member gets its own pair of instantiated accessors.
template <auto Member>
constexpr CharacterField field(xt::CharacterCode code)
{
    return {code, &readField<Member>, &writeField<Member>};
}

// widthLocked is a bool, so it has its own lambdas: it reads as 1 or 0, and any nonzero value
// written sets it.
const std::array<CharacterField, 11> kCharacterFields{{
    field<&CharacterAttributes::font>(xt::kCharFont),
    field<&CharacterAttributes::style>(xt::kCharStyle),
    field<&CharacterAttributes::size>(xt::kCharSize),
    field<&CharacterAttributes::horizontalScale>(xt::kCharHorizontalScale),
    field<&CharacterAttributes::verticalScale>(xt::kCharVerticalScale),
    field<&CharacterAttributes::colour>(xt::kCharColour),
    field<&CharacterAttributes::shade>(xt::kCharShade),
    field<&CharacterAttributes::baselineShift>(xt::kCharBaselineShift),
    field<&CharacterAttributes::tracking>(xt::kCharTracking),
    field<&CharacterAttributes::leading>(xt::kCharLeading),
    {xt::kCharWidthLocked, [](const CharacterAttributes& a) { return xt::Fixed{a.widthLocked ? 1 : 0}; },
        [](CharacterAttributes& a, xt::Fixed value) { a.widthLocked = value != 0; }},
}};

// A linear search of the eleven rows; nullptr for a code that has no row.
const CharacterField* fieldOf(xt::CharacterCode code)
{
    for (const auto& entry : kCharacterFields) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

} // namespace

std::optional<xt::CharacterCode> characterCodeOf(int32_t code)
{
    // A code at or below -100 is mapped back by -(code + 100), so -103 becomes 3. Other codes are
    // used as they are.
    const int32_t plain = code <= -100 ? -(code + 100) : code;
    // 0, negatives left after the mapping (such as -50, or -100 mapped to 0) and codes at or past
    // kCharacterCodeCount give nullopt.
    if (plain <= 0 || plain >= xt::kCharacterCodeCount)
        return std::nullopt;
    return static_cast<xt::CharacterCode>(plain);
}

xt::Fixed characterValue(const CharacterAttributes& attributes, xt::CharacterCode code)
{
    const CharacterField* entry = fieldOf(code);
    // Callers are expected to pass only codes from the table, such as those characterCodeOf
    // returns.
    assert(entry && "every character code has a field");
    return entry->get(attributes);
}

void setCharacterValue(CharacterAttributes& attributes, xt::CharacterCode code, xt::Fixed value)
{
    const CharacterField* entry = fieldOf(code);
    assert(entry && "every character code has a field");
    entry->set(attributes, value);
}

xt::CharacterRecord characterRecord(const CharacterAttributes& attributes)
{
    xt::CharacterRecord record;
    // Zeroing first leaves padding and every field not copied below at 0.
    std::memset(&record, 0, sizeof record);
    record.font = attributes.font;
    record.style = attributes.style;
    record.size = attributes.size;
    record.tracking = attributes.tracking;
    record.colour = attributes.colour;
    // The flags carry only the width lock bit.
    record.flags = attributes.widthLocked ? xt::kCharacterFlagWidthLocked : 0;
    record.horizontalScale = attributes.horizontalScale;
    record.verticalScale = attributes.verticalScale;
    record.baselineShift = attributes.baselineShift;
    record.shade = attributes.shade;
    record.leading = attributes.leading;
    return record;
}

} // namespace host::model
