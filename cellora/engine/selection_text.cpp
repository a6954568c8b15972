// Reading and measuring the selection through the host.
#include "cellora/engine/selection_text.h"

#include <vector>

#include "foundation/binding/calls/text.h"
#include "foundation/binding/host_failures.h"
#include "xtapi/text_records.h"

namespace cellora {

using namespace xt::calls;

std::optional<std::u16string> readStoryText(int32_t story, int32_t start, int32_t end)
{
    if (end <= start)
        return std::u16string();
    std::vector<uint16_t> buffer(static_cast<size_t>(end - start));
    if (GetTextChars(story, start, end - start, buffer.data()) != 0)
        return std::nullopt;
    return std::u16string(buffer.begin(), buffer.end());
}

std::optional<SelectedText> readSelection(int32_t box)
{
    SelectedText selected;
    selected.box = box;
    if (GetBoxTextInfo(box, &selected.story, &selected.start, &selected.end, &selected.storyLength) != 0
        || selected.story == 0)
        return std::nullopt;
    std::optional<std::u16string> text = readStoryText(selected.story, selected.start, selected.end);
    if (!text)
        return std::nullopt;
    selected.text = std::move(*text);
    return selected;
}

xt::Fixed measureStoryCharacter(int32_t box, int32_t story, int32_t position, char16_t c)
{
    SetTextSelection(story, position, position + 1, 0);
    StoryMode1375(1);
    if (BeginTextMeasure(box, 1) != 0)
        return 0;
    const xt::Fixed width = MeasureChar(c);
    EndTextMeasure();
    // Every character from the space up takes room in the composer's fonts but the anchor; the host
    // answers a refusal with no width, which would make the column too narrow without a word.
    if (width <= 0 && c >= 32 && c != xt::kAnchorCharacter) {
        foundation::noteHostFailure();
        return 0;
    }
    return width;
}

} // namespace cellora
