// The values each field of a stored record may hold, as a table a plug-in writes once per record: a
// record read from a file or a document block is taken only when it keeps every rule of its table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace foundation {

struct FieldRule {
    enum Kind : uint8_t {
        Signed,     // integers of 1, 2 or 4 bytes, from min to max
        Unsigned,   // the same, read without a sign
        ZeroBytes,  // reserved bytes, every one 0
        Text,       // a zero-terminated text within its room
    };
    Kind kind;
    uint16_t offset;
    uint16_t size;   // of one value, or the room of one text
    uint16_t count;  // how many follow one another (an array field)
    int64_t min;
    int64_t max;

    /// The bytes the rule covers.
    constexpr size_t span() const { return static_cast<size_t>(size) * count; }
};

namespace detail {

template <class Field>
constexpr FieldRule numberRule(size_t offset, int64_t min, int64_t max)
{
    using Value = std::remove_all_extents_t<Field>;
    static_assert(std::is_integral_v<Value> && sizeof(Value) <= 4, "a field of 1, 2 or 4 bytes");
    return {std::is_signed_v<Value> ? FieldRule::Signed : FieldRule::Unsigned, static_cast<uint16_t>(offset),
        static_cast<uint16_t>(sizeof(Value)), static_cast<uint16_t>(sizeof(Field) / sizeof(Value)), min, max};
}

template <class Field>
constexpr FieldRule textRule(size_t offset)
{
    static_assert(std::rank_v<Field> == 1 || std::rank_v<Field> == 2, "a text or a row of texts");
    constexpr size_t room = std::extent_v<Field, std::rank_v<Field> - 1>;
    return {FieldRule::Text, static_cast<uint16_t>(offset), static_cast<uint16_t>(room),
        static_cast<uint16_t>(sizeof(Field) / room), 0, 0};
}

template <class Field>
constexpr FieldRule zeroRule(size_t offset)
{
    return {FieldRule::ZeroBytes, static_cast<uint16_t>(offset), static_cast<uint16_t>(sizeof(Field)), 1, 0, 0};
}

} // namespace detail

// A rule for a field of a record, by the field's name: its place and width come from the record itself.
#define XT_FIELD_RANGE(Record, field, lowest, highest) \
    ::foundation::detail::numberRule<decltype(Record::field)>(offsetof(Record, field), lowest, highest)
#define XT_FIELD_FLAG(Record, field) XT_FIELD_RANGE(Record, field, 0, 1)
#define XT_FIELD_ZERO(Record, field) ::foundation::detail::zeroRule<decltype(Record::field)>(offsetof(Record, field))
#define XT_FIELD_TEXT(Record, field) ::foundation::detail::textRule<decltype(Record::field)>(offsetof(Record, field))

/// Whether the record's bytes hold a value the rule does not allow.
bool breaksRule(const unsigned char* record, const FieldRule& rule);

/// The first rule the record breaks, or null when it keeps them all.
const FieldRule* firstBrokenRule(const void* record, std::span<const FieldRule> rules);

/// Whether the rules cover a record of `size` bytes from its start to its end, each byte once, in order.
constexpr bool rulesCoverEveryByteOnce(std::span<const FieldRule> rules, size_t size)
{
    size_t next = 0;
    for (const FieldRule& rule : rules) {
        if (rule.offset != next)
            return false;
        next += rule.span();
    }
    return next == size;
}

} // namespace foundation
