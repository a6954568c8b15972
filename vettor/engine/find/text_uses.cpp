// The text search over the host's run lists, with the run attributes read through the layout's table.
#include "vettor/engine/find/text_uses.h"

#include <algorithm>
#include <vector>

#include "foundation/binding/calls/text.h"
#include "foundation/document/text_box.h"
#include "vettor/engine/find/story_runs.h"
#include "xtapi/box_record.h"
#include "xtapi/text_records.h"

namespace vettor {
namespace {

/// The part of its story a box shows: from its first offset to the next box's in the chain.
struct BoxPart {
    foundation::BoxText text;
    int32_t start = 0;
    int32_t end = 0;
};

std::optional<BoxPart> partOf(int32_t box)
{
    const auto text = foundation::boxText(box);
    const auto first = text ? foundation::firstOffsetOf(box) : std::nullopt;
    if (!first)
        return std::nullopt;
    BoxPart part{*text, std::clamp(*first, 0, text->length), text->length};
    if (const int32_t next = xt::calls::GetNextLinkedBox(box); next != 0)
        part.end = std::clamp(foundation::firstOffsetOf(next).value_or(text->length), part.start, text->length);
    if (part.start >= part.end)
        return std::nullopt;
    return part;
}

/// A use found, and the earlier of two.
struct Use {
    int32_t start = 0;
    int32_t end = 0;
};

void keepEarlier(std::optional<Use>& best, Use candidate)
{
    if (!best || candidate.start < best->start)
        best = candidate;
}

/// The first run of characters in the colour that ends after `from`, cut to [from, partEnd).
std::optional<Use> characterUse(int32_t table, const std::vector<xt::RunEntry>& runs, int16_t colour, int32_t from, int32_t partEnd)
{
    int32_t start = 0;
    for (const xt::RunEntry& run : runs) {
        const int32_t end = start + std::max(run.length, 0);
        // A run that ends where the search begins is the one found last time.
        if (end > from && start < partEnd) {
            int16_t runColour = 0;
            if (xt::calls::TextOp704(table, run.style, nullptr, &runColour) == 0 && runColour == colour)
                return Use{std::max(start, from), std::min(end, partEnd)};
        }
        if (start >= partEnd)
            break;
        start = end;
    }
    return std::nullopt;
}

/// The characters [start, end) of the story, read a block at a time.
std::vector<uint16_t> charactersOf(int32_t story, int32_t start, int32_t end)
{
    constexpr int32_t kBlock = 4096;
    std::vector<uint16_t> text(static_cast<size_t>(std::max(end - start, 0)));
    for (int32_t at = start; at < end; at += kBlock) {
        const int32_t count = std::min(kBlock, end - at);
        if (xt::calls::GetTextChars(story, at, count, text.data() + (at - start)) != 0)
            return {};
    }
    return text;
}

/// The rules in the colour of the paragraphs of one paragraph run [start, end): a rule above marks a
/// paragraph's first character, a rule below its last (the character that ends it).
void ruleUses(const BoxPart& part, int32_t start, int32_t end, bool above, bool below, int32_t from, std::optional<Use>& best)
{
    const std::vector<uint16_t> text = charactersOf(part.text.story, start, end);
    if (text.size() != static_cast<size_t>(end - start))
        return;
    const auto inReach = [&](int32_t at) { return at >= from && at < part.end && at < part.text.length; };
    int32_t paragraph = start;
    for (int32_t at = start; at < end; ++at) {
        const bool ends = xt::isParagraphEnd(text[static_cast<size_t>(at - start)]) || at == end - 1;
        if (!ends)
            continue;
        if (above && inReach(paragraph))
            keepEarlier(best, {paragraph, paragraph + 1});
        if (below && inReach(at))
            keepEarlier(best, {at, at + 1});
        paragraph = at + 1;
    }
}

std::optional<Use> ruleUse(int32_t table, const BoxPart& part, const std::vector<xt::RunEntry>& runs, int16_t colour, int32_t from)
{
    std::optional<Use> best;
    int32_t start = 0;
    for (const xt::RunEntry& run : runs) {
        const int32_t end = start + std::max(run.length, 0);
        if (start >= part.end || (best && start > best->start))
            break;
        uint32_t flags = 0;
        xt::ParagraphRecord record{};
        if (end > from && xt::calls::TextOp705(table, run.style, &flags, &record) == 0) {
            const bool above = (flags & xt::kParagraphRuleAbove) != 0 && record.ruleAbove.colour == colour;
            const bool below = (flags & xt::kParagraphRuleBelow) != 0 && record.ruleBelow.colour == colour;
            if (above || below)
                ruleUses(part, start, end, above, below, from, best);
        }
        start = end;
    }
    return best;
}

} // namespace

std::optional<TextHit> findColourInText(xt::DocumentRef document, int32_t box, int16_t colour, Visit visit)
{
    const auto part = partOf(box);
    if (!part)
        return std::nullopt;
    const int32_t from = visit == Visit::AfterSelection ? std::max(part->start, part->text.selectionEnd) : part->start;
    if (from >= part->end)
        return std::nullopt;
    int32_t table = 0;
    if (xt::calls::TextOp3110(document, &table) != 0)
        return std::nullopt;
    std::optional<Use> best = characterUse(table, storyRuns(part->text.story, xt::calls::TextOp3095), colour, from, part->end);
    if (const auto rule = ruleUse(table, *part, storyRuns(part->text.story, xt::calls::TextOp3096), colour, from))
        keepEarlier(best, *rule);
    if (!best)
        return std::nullopt;
    return TextHit{part->text.story, best->start, best->end};
}

} // namespace vettor
