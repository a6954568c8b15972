// Row heights, tab stops, fitted type, rules and stripe bands.
#include "cellora/engine/rules_stripes/table_rows.h"

#include <algorithm>

#include "cellora/engine/delimited_text.h"
#include "cellora/engine/table_box/table_grid.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/text.h"

namespace cellora {
namespace {

using namespace xt::calls;

// Written as the rule-below style of the row one from the bottom when a double rule is asked for.
constexpr int16_t kDoubleRuleStyle = 7;
// Starting value of the auto-leading factor passed to the host; it stays in use if
// GetAutoLeadingFactor writes nothing back.
constexpr xt::Fixed kHostAutoLeading = 0x3333;

// Multiplies in double and truncates toward zero on the way back to Fixed, so 101 with a factor of
// 0.5 gives 50, not 51.
xt::Fixed scaled(xt::Fixed value, double factor)
{
    return static_cast<xt::Fixed>(static_cast<double>(value) * factor);
}

// Turns the rule below on or off over [start, end). When on, the offset is set in absolute units
// rather than percent, and the rule's indents are the row indents negated.
void ruleBelow(const Place& place, std::pair<int32_t, int32_t> row, const TableSettings& s, const RuleGeometry& g, bool on)
{
    const auto [start, end] = row;
    setParagraphValue(place, start, end, xt::kParaRuleBelowOn, on ? 1 : 0);
    // Turning the rule off writes only the on flag, so the rule's weight, colour and offset stay
    // as they were.
    if (!on)
        return;
    setParagraphValue(place, start, end, xt::kParaRuleBelowOffsetIsPercent, 0);
    setParagraphValue(place, start, end, xt::kParaRuleBelowWeight, g.ruleWeight);
    setParagraphValue(place, start, end, xt::kParaRuleBelowColour, s.ruleColour);
    setParagraphValue(place, start, end, xt::kParaRuleBelowShade, s.ruleShade);
    setParagraphValue(place, start, end, xt::kParaRuleBelowOffset, g.offset);
    setParagraphValue(place, start, end, xt::kParaRuleBelowLeftIndent, -g.leftIndent);
    setParagraphValue(place, start, end, xt::kParaRuleBelowRightIndent, -g.rightIndent);
}

// Draws a band as a rule above the row. Stripe 1 takes the first colour and shade, and any other
// number takes the second.
void stripeBand(const Place& place, std::pair<int32_t, int32_t> row, const TableSettings& s, const RuleGeometry& g, int stripe)
{
    const auto [start, end] = row;
    setParagraphValue(place, start, end, xt::kParaRuleAboveOn, 1);
    setParagraphValue(place, start, end, xt::kParaRuleAboveOffsetIsPercent, 0);
    setParagraphValue(place, start, end, xt::kParaRuleAboveColour, stripe == 1 ? s.stripe1Colour : s.stripe2Colour);
    setParagraphValue(place, start, end, xt::kParaRuleAboveShade, stripe == 1 ? s.stripe1Shade : s.stripe2Shade);
    // The band is as heavy as the row less the rule below, so it does not cover that rule: a 14pt
    // row with a 1pt rule gives 13pt. It is clamped at 0 when the rule is heavier than the row.
    setParagraphValue(place, start, end, xt::kParaRuleAboveWeight, std::max(g.lineHeight - g.ruleWeight, 0));
    setParagraphValue(place, start, end, xt::kParaRuleAboveOffset, -g.offset);
    setParagraphValue(place, start, end, xt::kParaRuleAboveLeftIndent, -g.leftIndent);
    setParagraphValue(place, start, end, xt::kParaRuleAboveRightIndent, -g.rightIndent);
}

} // namespace

// Reads the type at the range's start by putting the selection there, so the caller's selection is
// moved.
xt::Fixed lineHeight(const Place& place)
{
    SetTextSelection(place.story, place.start, place.start, 0);
    const xt::Fixed size = textValue(place, xt::kCharSize);
    xt::Fixed leading = textValue(place, xt::kCharLeading);
    // A leading of 0 or less counts as auto, including a refused read, which reads as 0. Auto
    // leading is size plus size times the document's factor, converted from Fixed: 12pt with a
    // factor of 0.25 gives 15pt.
    if (leading <= 0) {
        int16_t id = -1;
        GetCurrentDocument(&id);
        xt::Fixed factor = kHostAutoLeading;
        GetAutoLeadingFactor(GetDocumentRef(id), &factor);
        leading = size + scaled(size, factor / 65536.0);
    }
    // Space before and after come from the paragraph record at the range's start, so every row is
    // taken to share that first row's paragraph spacing.
    xt::ParagraphRecord paragraph{};
    xt::Fixed value = 0;
    GetTextRunAttribute(place.story, place.start, place.start, xt::kParaAttributes, &paragraph, &value);
    return leading + paragraph.spaceBefore + paragraph.spaceAfter;
}

/// Each stretch of one value is written once, so a long story is not cut into a run per character.
void fitTableText(const Place& place, const TableSettings& s, double ratio)
{
    const bool bySize = s.textFitting != FitHorizontalScale;
    const xt::CharacterCode code = bySize ? xt::kCharSize : xt::kCharHorizontalScale;
    const auto valueAt = [&](int32_t at) {
        SetTextSelection(place.story, at, at + 1, 0);
        return textValue(place, code);
    };
    const auto count = static_cast<int32_t>(place.text.size());
    // Walks runs of one value so that each run is written in one call: sizes 10,10,10,12,12 give
    // the runs [0,3) and [3,5).
    for (int32_t from = 0; from < count;) {
        const xt::Fixed old = valueAt(place.start + from);
        int32_t to = from + 1;
        while (to < count && valueAt(place.start + to) == old)
            ++to;
        // A value of 0 (a refusal reads as 0) is left unwritten. Any other value is scaled by
        // ratio but never set below the smallest size or scale.
        if (old > 0) {
            SetTextSelection(place.story, place.start + from, place.start + to, 0);
            SetStoryValue3094(place.story, xt::negativeCharacterCode(code),
                std::max(scaled(old, ratio), bySize ? kSmallestSize : kSmallestScale));
        }
        from = to;
    }
}

void drawRows(const Place& place, const TableSettings& s, const RuleGeometry& g)
{
    // Rows are cut from place.text, so the text must have been read again after the last change to
    // the story.
    const auto rows = rowRanges(place);
    // Text with no row end has no rows and gets no rules or stripes.
    if (rows.empty())
        return;
    const bool horizontalStripes = s.backgroundStripes != 0 && s.stripeDirection == 0;
    const bool rules = g.ruleWeight > 0;
    // Every row wears the same rule, set once over the table, and the last row none: a call per row
    // would make the paragraph runs split and join once per row.
    ruleBelow(place, {place.start, place.end}, s, g, rules);
    ruleBelow(place, rows.back(), s, g, false);
    // The first row is index 0; stripeOf's answer is passed on as the stripe number.
    if (horizontalStripes) {
        for (size_t r = 0; r < rows.size(); ++r)
            stripeBand(place, rows[r], s, g, engine::stripeOf(static_cast<int32_t>(r), s.stripe1Count, s.stripe2Count));
    }
    // The double rule goes under the row one from the bottom, so it needs rules on and at least
    // two rows.
    if (s.doubleRuleFromBottom == 0 || !rules || rows.size() < 2)
        return;
    const auto [start, end] = rows[rows.size() - 2];
    setParagraphValue(place, start, end, xt::kParaRuleBelowOn, 1);
    // The double rule is six times the rule weight: a 1pt rule gives 6pt.
    setParagraphValue(place, start, end, xt::kParaRuleBelowWeight, 6 * g.ruleWeight);
    setParagraphValue(place, start, end, xt::kParaRuleBelowStyle, kDoubleRuleStyle);
    // Writes again the rule-above offset this row's band was given in stripeBand.
    if (horizontalStripes)
        setParagraphValue(place, start, end, xt::kParaRuleAboveOffset, -g.offset);
    xt::ParagraphRecord paragraph{};
    xt::Fixed value = 0;
    GetTextRunAttribute(place.story, start, start, xt::kParaAttributes, &paragraph, &value);
    // The row's space after, read at its first character, grows by 2 x kFixedOne to make room
    // under the double rule.
    setParagraphValue(place, start, end, xt::kParaSpaceAfter, paragraph.spaceAfter + 2 * xt::kFixedOne);
}

} // namespace cellora
