// Paragraph attributes by code: one table row per code, each a getter and a setter.
#include "host/model/text/paragraph_attributes.h"

#include <array>
#include <cstring>

namespace host::model {
namespace {

// One row of the code table: the code, and a getter and setter stored as plain function pointers.
// This works because the lambdas the macro makes capture nothing, so they convert to function
// pointers and the whole table can be a constant array.
struct ParagraphField {
    int32_t code;
    xt::Fixed (*get)(const ParagraphAttributes&);
    void (*set)(ParagraphAttributes&, xt::Fixed);
};

// The getter casts the member to Fixed and the setter casts the Fixed back to the member's type.
// For a bool member, any nonzero value sets it true and reading gives 1. For example, setting 2 on
// kParaRuleAboveOn stores true, and paragraphValue then returns 1.
#define XT_PARA_FIELD(code, member, Type)                                                              \
    ParagraphField                                                                                     \
    {                                                                                                  \
        code, [](const ParagraphAttributes& a) { return static_cast<xt::Fixed>(a.member); },           \
            [](ParagraphAttributes& a, xt::Fixed v) { a.member = static_cast<Type>(v); }               \
    }

// The element type and the count are deduced from the initializers. The two alignment codes share
// one member, so a value written through either code reads back the same through both.
const std::array kParagraphFields{
    XT_PARA_FIELD(xt::kParaRuleAboveOn, ruleAbove.on, bool),
    XT_PARA_FIELD(xt::kParaRuleBelowOn, ruleBelow.on, bool),
    XT_PARA_FIELD(xt::kParaRuleAboveOffsetIsPercent, ruleAbove.offsetIsPercent, bool),
    XT_PARA_FIELD(xt::kParaRuleBelowOffsetIsPercent, ruleBelow.offsetIsPercent, bool),
    XT_PARA_FIELD(xt::kParaAlignment, alignment, Alignment),
    XT_PARA_FIELD(xt::kParaAlignmentShortCode, alignment, Alignment),
    XT_PARA_FIELD(xt::kParaLeftIndent, leftIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaFirstLineIndent, firstLineIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRightIndent, rightIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaLeading, leading, xt::Fixed),
    XT_PARA_FIELD(xt::kParaSpaceBefore, spaceBefore, xt::Fixed),
    XT_PARA_FIELD(xt::kParaSpaceAfter, spaceAfter, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleAboveWeight, ruleAbove.weight, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleAboveStyle, ruleAbove.style, int16_t),
    XT_PARA_FIELD(xt::kParaRuleAboveColour, ruleAbove.colour, int16_t),
    XT_PARA_FIELD(xt::kParaRuleAboveShade, ruleAbove.shade, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleAboveLeftIndent, ruleAbove.leftIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleAboveRightIndent, ruleAbove.rightIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleAboveOffset, ruleAbove.offset, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleBelowWeight, ruleBelow.weight, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleBelowStyle, ruleBelow.style, int16_t),
    XT_PARA_FIELD(xt::kParaRuleBelowColour, ruleBelow.colour, int16_t),
    XT_PARA_FIELD(xt::kParaRuleBelowShade, ruleBelow.shade, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleBelowLeftIndent, ruleBelow.leftIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleBelowRightIndent, ruleBelow.rightIndent, xt::Fixed),
    XT_PARA_FIELD(xt::kParaRuleBelowOffset, ruleBelow.offset, xt::Fixed),
    // The style sheet's reference; the operations turn it into the index plug-ins see.
    XT_PARA_FIELD(xt::kParaStyleSheet, styleSheet, int32_t),
};

#undef XT_PARA_FIELD

// Scans the rows in table order and returns the first whose code matches. A code with no row gives
// null, which the three functions below turn into false, 0 and no change.
const ParagraphField* fieldOf(int32_t code)
{
    for (const auto& entry : kParagraphFields) {
        if (entry.code == code)
            return &entry;
    }
    return nullptr;
}

// Zeroing the whole record first leaves padding and any unlisted fields at 0, so equal rules
// always give byte-equal records. The two flags become 1 or 0.
xt::RuleRecord ruleRecord(const ParagraphRule& rule)
{
    xt::RuleRecord record;
    std::memset(&record, 0, sizeof record);
    record.weight = rule.weight;
    record.leftIndent = rule.leftIndent;
    record.rightIndent = rule.rightIndent;
    record.offset = rule.offset;
    record.colour = rule.colour;
    record.style = rule.style;
    record.shade = rule.shade;
    record.on = rule.on ? 1 : 0;
    record.offsetIsPercent = rule.offsetIsPercent ? 1 : 0;
    return record;
}

} // namespace

bool isParagraphValueCode(int32_t code)
{
    return fieldOf(code) != nullptr;
}

// An unknown code reads as 0, the same as a stored 0, so callers that must tell them apart check
// isParagraphValueCode first.
xt::Fixed paragraphValue(const ParagraphAttributes& attributes, int32_t code)
{
    const ParagraphField* entry = fieldOf(code);
    return entry ? entry->get(attributes) : 0;
}

// A code with no table row leaves the attributes untouched and reports nothing.
void setParagraphValue(ParagraphAttributes& attributes, int32_t code, xt::Fixed value)
{
    if (const ParagraphField* entry = fieldOf(code))
        entry->set(attributes, value);
}

// Builds the record from a zeroed base. The tab stops themselves are not copied: only their count
// and the caller's reference go in, and styleSheet is not written to the record.
xt::ParagraphRecord paragraphRecord(const ParagraphAttributes& attributes, int32_t tabReference)
{
    xt::ParagraphRecord record;
    std::memset(&record, 0, sizeof record);
    // One bit per rule that is on. For example, with only the rule below on, flags equals
    // kParagraphRuleBelow.
    record.flags = (attributes.ruleAbove.on ? xt::kParagraphRuleAbove : 0u) | (attributes.ruleBelow.on ? xt::kParagraphRuleBelow : 0u);
    record.leftIndent = attributes.leftIndent;
    record.firstLineIndent = attributes.firstLineIndent;
    record.rightIndent = attributes.rightIndent;
    record.leading = attributes.leading;
    record.spaceBefore = attributes.spaceBefore;
    record.spaceAfter = attributes.spaceAfter;
    record.alignment = static_cast<int16_t>(attributes.alignment);
    record.ruleAbove = ruleRecord(attributes.ruleAbove);
    record.ruleBelow = ruleRecord(attributes.ruleBelow);
    record.tabReference = tabReference;
    record.tabCount = static_cast<int16_t>(attributes.tabs.size());
    return record;
}

} // namespace host::model
