// Greeking the text selection of the current text box.
#include "foundation/binding/calls/cursor.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "mockum/engine/common/box_text.h"
#include "mockum/engine/common/document_view.h"
#include "mockum/engine/common/host_failures.h"
#include "mockum/engine/greek/greek_scopes.h"
#include "mockum/engine/greek/story_words.h"
#include "xtapi/tools.h"

namespace mockum {

// Greeks the words in the current box's selection, but only when the content tool is active and
// the box gives text; the tool and the view are restored either way.
void GreekSelection(const GreekSettings& settings)
{
    int32_t box = 0;
    xt::calls::GetCurrentBox(&box);
    const DocumentView view = readDocumentView();
    const int32_t tool = xt::calls::GetCurrentTool();
    if (tool < 0)
        noteHostFailure();
    const std::optional<BoxText> text = tool == xt::kContentTool ? boxText(box) : std::nullopt;
    if (text) {
        xt::calls::SetCursorKind(xt::kWatchCursor);
        const StoryRange range{text->story, text->selectionStart, text->selectionEnd, text->length};
        // The selected characters count as words of their own, and a word that reaches the story's
        // last character is left unchanged; whether font size matters comes from the settings.
        const WordTest test{.needsFollowingCharacter = true, .fromRangeStart = true, .greekAny = settings.greekAny, .threshold = settings.sizeThreshold};
        greekStoryRange(range, test);
        // greekStoryRange moves the selection while it reads character sizes, so the user's
        // selection is set again here.
        watched(xt::calls::SetTextSelection(text->story, text->selectionStart, text->selectionEnd, 1));
        xt::calls::StoryMode1375(1);
        xt::calls::StoryOp1376(text->story, 0);
        refreshDocument(view);
        xt::calls::SetCursorKind(0);
    }
    // A tool that could not be read, a negative value, is not set back.
    if (tool >= 0)
        watched(xt::calls::SetCurrentTool(tool));
    restoreDocumentView(view);
}

} // namespace mockum
