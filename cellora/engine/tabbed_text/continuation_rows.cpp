// Continuation rows in the story.
#include "cellora/engine/tabbed_text/continuation_rows.h"

#include <vector>

#include "cellora/engine/delimited_text.h"
#include "foundation/binding/calls/text.h"

namespace cellora {
namespace {

using namespace xt::calls;

/// One past the row that starts at `from` (the index of its row end or cell break), or the text's end.
size_t rowEndOf(const std::u16string& text, size_t from)
{
    for (size_t i = from; i < text.size(); ++i) {
        if (engine::isRowEnd(text[i]) || text[i] == engine::kCellBreak)
            return i;
    }
    return text.size();
}

} // namespace

WrapOutcome wrapCells(Place& place, const engine::WrapLimits& limits)
{
    WrapOutcome outcome;
    size_t from = 0;
    while (from < place.text.size()) {
        const size_t end = rowEndOf(place.text, from);
        const std::u16string row = place.text.substr(from, end - from);
        std::vector<xt::Fixed> widths(row.size(), 0);
        for (size_t i = 0; i < row.size(); ++i) {
            if (engine::isMeasured(row[i]))
                widths[i] = measureAt(place, static_cast<int32_t>(from + i), row[i]);
        }
        const engine::RowWrap plan = engine::planRowWrap(row, widths, limits);
        outcome.tooLong = outcome.tooLong || plan.tooLong;
        if (plan.tails.empty() || end >= place.text.size()) {
            from = end + 1;
            continue;
        }
        // The tails leave their cells, the last first so the earlier ones stay where they are; the
        // continuation row goes in before the row's end, the same characters in the same order.
        const std::u16string continuation = engine::continuationRow(row, plan);
        const auto rowStart = place.start + static_cast<int32_t>(from);
        int32_t removed = 0;
        for (auto tail = plan.tails.rbegin(); tail != plan.tails.rend(); ++tail) {
            deleteCharacters(place, rowStart + tail->start, tail->end - tail->start);
            removed += tail->end - tail->start;
        }
        const int32_t rowEnd = rowStart + static_cast<int32_t>(row.size()) - removed;
        insertCharacters(place, rowEnd, continuation);
        if (!reread(place))
            return outcome;
        outcome.wrapped = true;
        // The continuation row is walked next: it may wrap again.
        from = static_cast<size_t>(rowEnd - place.start) + 1;
    }
    return outcome;
}

void splitContinuations(Place& place, bool striped)
{
    const uint16_t paragraphEnd = xt::kParagraphEndCharacter;
    for (size_t i = 0; i < place.text.size(); ++i) {
        if (place.text[i] != engine::kCellBreak)
            continue;
        const int32_t at = place.start + static_cast<int32_t>(i);
        if (XhjOp3103(place.story, at, at + 1) != 0 || InsertTextChars(place.story, at, 1, &paragraphEnd, 0) != 0)
            continue;
        if (!striped) {
            setParagraphValue(place, at, at, xt::kParaRuleBelowOn, 0);
            continue;
        }
        xt::ParagraphRecord paragraph{};
        xt::Fixed value = 0;
        GetTextRunAttribute(place.story, at, at, xt::kParaAttributes, &paragraph, &value);
        setParagraphValue(place, at, at, xt::kParaRuleBelowColour, paragraph.ruleAbove.colour);
        setParagraphValue(place, at, at, xt::kParaRuleBelowShade, paragraph.ruleAbove.shade);
    }
    reread(place);
}

} // namespace cellora
