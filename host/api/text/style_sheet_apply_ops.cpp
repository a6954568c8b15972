// Style sheets applied to the text of a story: the paragraph sheet to the selected paragraphs, the
// character sheet to the selection or the insertion point.
#include "host/api/operation_areas.h"
#include "host/api/text/story_access.h"
#include "host/model/text/style_sheet_text.h"
#include "xtapi/ops/style_sheets.h"

namespace host::api {
namespace {

/// The style of the kind at `index` (from 0) in the story's layout, or 0.
int32_t styleOfStoryLayout(const StoryPlace& place, int32_t kind, int32_t index)
{
    if (!place || index < 0)
        return 0;
    return place.layout->styleSheets().styleAt(kind, static_cast<size_t>(index));
}

int32_t ApplyParagraphStyleSheet(int32_t index, int32_t, int32_t, int32_t story)
{
    StoryPlace place = findStory(story);
    const int32_t ref = styleOfStoryLayout(place, xt::kParagraphStyle, index);
    const model::ParagraphStyle* style = ref ? place.layout->styleSheets().findParagraph(ref) : nullptr;
    if (!style)
        return -1;
    model::applyParagraphStyle(*place.story, place.story->selection(), *style);
    return 0;
}

int32_t ApplyCharacterStyleSheet(int32_t index, int32_t, int32_t story)
{
    StoryPlace place = findStory(story);
    const int32_t ref = styleOfStoryLayout(place, xt::kCharacterStyle, index);
    const model::CharacterStyle* style = ref ? place.layout->styleSheets().findCharacter(ref) : nullptr;
    if (!style)
        return -1;
    model::applyCharacterStyle(*place.story, place.story->selection(), *style);
    return 0;
}

/// (sheet, 1, story): the sheet, by the reference GetStyleSheet gives, applied to the story's selection:
/// a paragraph sheet to the paragraphs it touches, which then name it, a character sheet to the
/// selection. A sheet of another layout than the story's is refused.
int32_t ApplyStyleSheetToSelection(int32_t sheet, int32_t, int32_t story)
{
    StoryPlace place = findStory(story);
    if (!place || sheet == 0)
        return -1;
    model::StyleSheets& sheets = place.layout->styleSheets();
    if (const model::ParagraphStyle* style = sheets.findParagraph(sheet)) {
        model::applyParagraphStyle(*place.story, place.story->selection(), *style);
        return 0;
    }
    if (const model::CharacterStyle* style = sheets.findCharacter(sheet)) {
        model::applyCharacterStyle(*place.story, place.story->selection(), *style);
        return 0;
    }
    return -1;
}

} // namespace

void registerStyleSheetApplyOps(OperationRegistry& registry)
{
    registry.add<xt::op::ApplyParagraphStyleSheet, &ApplyParagraphStyleSheet>();
    registry.add<xt::op::ApplyCharacterStyleSheet, &ApplyCharacterStyleSheet>();
    registry.add<xt::op::ApplyStyleSheetToSelection, &ApplyStyleSheetToSelection>();
}

} // namespace host::api
