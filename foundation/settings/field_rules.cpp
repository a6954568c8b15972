// Checking a record's bytes against its table of field rules.
#include "foundation/settings/field_rules.h"

#include <algorithm>
#include <cstring>

namespace foundation {
namespace {

// Reads one value of the rule's width; any size other than 1 or 2 is read as 4 bytes. A byte 0xFF
// gives -1 for Signed and 255 for Unsigned.
int64_t ruleValueAt(const unsigned char* bytes, const FieldRule& rule)
{
    switch (rule.size) {
    case 1:
        return rule.kind == FieldRule::Signed ? int64_t{static_cast<int8_t>(bytes[0])} : int64_t{bytes[0]};
    case 2: {
        uint16_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return rule.kind == FieldRule::Signed ? int64_t{static_cast<int16_t>(value)} : int64_t{value};
    }
    default: {
        uint32_t value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return rule.kind == FieldRule::Signed ? int64_t{static_cast<int32_t>(value)} : int64_t{value};
    }
    }
}

bool isTerminatedText(const unsigned char* text, size_t room)
{
    // A text that fills its whole room without a zero byte breaks the rule.
    return std::memchr(text, 0, room) != nullptr;
}

} // namespace

bool breaksRule(const unsigned char* record, const FieldRule& rule)
{
    const unsigned char* start = record + rule.offset;
    switch (rule.kind) {
    case FieldRule::ZeroBytes:
        // Covers all size × count bytes, so an array of reserved fields is checked as one block.
        return std::any_of(start, start + rule.span(), [](unsigned char byte) { return byte != 0; });
    case FieldRule::Text:
        // For a char[4][32] field, count is 4 and size is 32, and each of the four texts must end
        // within its own 32 bytes.
        for (size_t i = 0; i < rule.count; ++i) {
            if (!isTerminatedText(start + i * rule.size, rule.size))
                return true;
        }
        return false;
    case FieldRule::Signed:
    case FieldRule::Unsigned:
        for (size_t i = 0; i < rule.count; ++i) {
            const int64_t value = ruleValueAt(start + i * rule.size, rule);
            // Both bounds are inclusive, so a flag rule (0 to 1) accepts 0 and 1 only.
            if (value < rule.min || value > rule.max)
                return true;
        }
        return false;
    }
    // A kind outside the four known ones counts as broken.
    return true;
}

const FieldRule* firstBrokenRule(const void* record, std::span<const FieldRule> rules)
{
    const auto* bytes = static_cast<const unsigned char*>(record);
    const auto broken = std::find_if(rules.begin(), rules.end(), [bytes](const FieldRule& rule) { return breaksRule(bytes, rule); });
    // The table's order decides which broken rule is reported when several are broken.
    return broken == rules.end() ? nullptr : &*broken;
}

} // namespace foundation
