// Walking a story's paragraph ends to read or set each paragraph's style sheet.
#include "sipette/engine/attributes/style_sequence.h"

#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/binding/calls/style_sheets.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/text_records.h"
#include "xtapi/tools.h"

namespace sipette {
namespace {

constexpr int32_t kParagraphStyleKind = 2;
constexpr int32_t kStyleSheetCode = 55;

bool endsParagraph(uint16_t c)
{
    return c == 11 || c == 12 || c == 13;
}

struct StoryOfBox {
    int32_t story = 0;
    int32_t length = 0;
};

/// Makes `box` current with the content tool and gives its story; a length of 0 when it has none.
StoryOfBox enterStory(int32_t box)
{
    xt::calls::SetCurrentTool(xt::kContentTool);
    xt::calls::SetCurrentBox(box);
    int32_t current = 0;
    xt::calls::GetCurrentBox(&current);
    StoryOfBox found;
    int32_t start = 0, end = 0;
    if (current == 0 || xt::calls::GetBoxTextInfo(current, &found.story, &start, &end, &found.length) != 0)
        return {};
    return found;
}

/// Calls `atEnd(paragraph index, position)` at each paragraph's end: its break, or the story's last character.
template <class AtEnd>
void walkParagraphEnds(const StoryOfBox& story, AtEnd atEnd)
{
    auto* buffer = reinterpret_cast<uint16_t*>(xt::calls::NewPointer(sizeof(uint16_t)));
    if (!buffer)
        return;
    size_t paragraph = 0;
    for (int32_t i = 0; i < story.length; ++i) {
        *buffer = 0;
        xt::calls::GetTextChars(story.story, i, 1, buffer);
        if (endsParagraph(*buffer) || i == story.length - 1)
            atEnd(paragraph++, i);
    }
    xt::calls::DisposePointer(buffer);
}

} // namespace

StyleSequence readStyleSequence(int32_t box)
{
    StyleSequence sequence;
    const StoryOfBox story = enterStory(box);
    walkParagraphEnds(story, [&](size_t, int32_t at) {
        xt::calls::SetTextSelection(story.story, at, at + 1, 0);
        int32_t start = at, end = at + 1;
        xt::calls::GetTextSelection(story.story, &start, &end, 0);
        xt::Fixed value = 0;
        if (xt::calls::GetTextRunAttribute(story.story, start, end, kStyleSheetCode, nullptr, &value) != 0 || value < 0)
            value = 0;
        const auto entry = static_cast<uint16_t>(value);
        if (sequence.size() < kMostStyleEntries)
            sequence.push_back(entry);
        else
            sequence.back() = entry;
    });
    return sequence;
}

void applyStyleSequence(int32_t box, const StyleSequence& sequence)
{
    const StoryOfBox story = enterStory(box);
    walkParagraphEnds(story, [&](size_t paragraph, int32_t at) {
        if (paragraph >= sequence.size() || sequence[paragraph] == 0)
            return;
        const int32_t sheet = FindParagraphStyleByIndex(sequence[paragraph] - 1);
        if (sheet == -1)
            return;
        xt::calls::SetTextSelection(story.story, at, at + 1, 0);
        xt::calls::ApplyStyleSheetToSelection(sheet, 1, story.story);
    });
    xt::calls::StoryMode1375(2);
}

int32_t FindParagraphStyleByIndex(int32_t index)
{
    int16_t document = -1;
    if (xt::calls::GetCurrentDocument(&document) != 0 || document < 0)
        return -1;
    const int32_t table = xt::calls::StyleSheetOp3710(xt::calls::GetDocumentRef(document));
    // A sheet past the count is one the document no longer has; one the host cannot give within it is a
    // failure, which the copy tells the user of.
    if (table < 0 || index < 0 || index >= xt::calls::GetStyleSheetCount(table, kParagraphStyleKind))
        return -1;
    int32_t sheet = 0;
    if (xt::calls::GetStyleSheet(table, kParagraphStyleKind, index, &sheet) != 0 || sheet == 0) {
        foundation::noteHostFailure();
        return -1;
    }
    return sheet;
}

} // namespace sipette
