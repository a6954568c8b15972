// Making a measurement label through the host: the box from a new record, then its text and type.
#include "rulora/engine/grids/grid_labels.h"

#include <optional>
#include <utility>
#include <vector>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "foundation/document/text_box.h"
#include "foundation/text/tab_block.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/measure_labels.h"
#include "xtapi/text_records.h"

namespace rulora {
namespace {

constexpr int16_t kRectangleShape = 5;
constexpr Fixed kLabelTextSize = 7 * 0x10000;
constexpr int16_t kTextSizeValue = -103;
constexpr int32_t kAlignmentAttribute = 18;
constexpr int32_t kLeadingAttribute = 29;

/// A label starts plain: no angle, frame, background or insets, no background drawn.
void clearLabelFields(xt::BoxRecord& record)
{
    record.angle = 0;
    record.weight = 0;
    record.backgroundShade = 0;
    record.backgroundColour = 0;
    record.content.text.insetTop = 0;
    record.content.text.insetsAcross[0] = 0;
    record.makerByte = 0;
    record.content.text.verticalAlign = xt::kVerticalAlignTop;
    record.itemFlags |= xt::kNoBackground;
}

/// Left stops whose gaps are filled with spaces.
std::vector<xt::TabEntry> leftStops(const std::vector<Fixed>& positions)
{
    std::vector<xt::TabEntry> stops;
    stops.reserve(positions.size());
    for (const Fixed position : positions)
        stops.push_back(foundation::spaceFilledStop(foundation::TabAlignment::Left, position));
    return stops;
}

/// The label's text, each byte one character (zero-extended, no code-page conversion), at the story's start.
void insertText(int32_t story, const std::string& text)
{
    std::vector<uint16_t> characters(text.begin(), text.end());
    for (size_t i = 0; i < text.size(); ++i)
        characters[i] = static_cast<uint8_t>(text[i]);
    xt::calls::InsertTextChars(story, 0, static_cast<int32_t>(characters.size()), characters.data(), 0);
}

/// The story's selection (start, end), when the host can say.
std::optional<std::pair<int32_t, int32_t>> selectionOf(int32_t story)
{
    int32_t start = 0;
    int32_t end = 0;
    if (xt::calls::GetTextSelection(story, &start, &end, 0) != 0)
        return std::nullopt;
    return std::pair{start, end};
}

void setRunAttribute(int32_t story, int32_t attribute, intptr_t value)
{
    if (const auto selected = selectionOf(story))
        xt::calls::SetTextRunAttribute(story, selected->first, selected->second, attribute, value, 0);
}

/// The whole text selected and set in 7 pt, aligned, led and with its tab stops; then nothing selected.
void styleLabelText(int32_t story, const MeasureLabel& label)
{
    xt::calls::SetTextSelection(story, 0, static_cast<int32_t>(label.text.size()), 0);
    xt::calls::SetStoryValue3094(story, kTextSizeValue, kLabelTextSize);
    setRunAttribute(story, kAlignmentAttribute, static_cast<intptr_t>(label.alignment));
    setRunAttribute(story, kLeadingAttribute, label.leading);
    const auto selected = label.tabStops.empty() ? std::nullopt : selectionOf(story);
    if (selected)
        foundation::setTabStops(story, selected->first, selected->second, leftStops(label.tabStops));
    xt::calls::SetTextSelection(story, 0, 0, 0);
}

} // namespace

void addMeasureLabel(const Location& location, const MeasureLabel& label)
{
    xt::FixedRect bounds = label.bounds;
    if (bounds.bottom <= bounds.top || bounds.right <= bounds.left || label.text.empty())
        return;
    void* blank = nullptr;
    if (xt::calls::NewBoxRecord(documentRef(), kTextBoxKind, kRectangleShape, &blank) != 0 || !blank)
        return;
    auto* record = static_cast<xt::BoxRecord*>(blank);
    xt::calls::XsqOp1311(documentRef(), &location, &bounds);
    record->geometry.rect = bounds;
    clearLabelFields(*record);
    int32_t item = 0;
    xt::calls::InsertBox(documentRef(), record, location.pageNumber, 0, 1, &item);
    xt::calls::ReleaseBoxRecord(record, 0);
    if (item == 0)
        return;
    TagMeasureBox(item);
    xt::calls::SetCurrentBox(item);
    const std::optional<foundation::BoxText> text = foundation::boxText(item);
    if (text && text->story != 0) {
        insertText(text->story, label.text);
        styleLabelText(text->story, label);
    }
    xt::calls::SetCurrentBox(0);
}

} // namespace rulora
