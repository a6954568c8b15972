// Making a measurement label through the host: the box from a new record, then its text and type.
#include "rulora/engine/grids/grid_labels.h"

#include <optional>

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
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
constexpr uint16_t kNewLabelFlag = 0x0001;

/// Record fields a label clears: 32-bit at 0x0E, 0x2A, 0xB6, 0x18E, 0x192; 16-bit at 0xBE; bytes at
/// 0x66 and 0x1A7.
void clearLabelFields(xt::BoxRecord& record)
{
    for (const size_t offset : {size_t{0x0E}, size_t{0x2A}, size_t{0xB6}, size_t{0x18E}, size_t{0x192}})
        xt::writeAt(&record, int32_t{0}, offset);
    xt::writeAt(&record, int16_t{0}, 0xBE);
    xt::writeAt(&record, uint8_t{0}, 0x66);
    xt::writeAt(&record, uint8_t{0}, 0x1A7);
    const auto flags = static_cast<uint16_t>(xt::readAt<uint16_t>(&record, 4) | kNewLabelFlag);
    xt::writeAt(&record, flags, 4);
}

/// Left stops whose gaps are filled with spaces; null when the host has no block to give.
xt::Handle tabBlock(const std::vector<Fixed>& stops)
{
    std::vector<xt::TabEntry> entries;
    entries.reserve(stops.size());
    for (const Fixed position : stops) {
        xt::TabEntry entry{};
        entry.fill[0] = entry.fill[1] = foundation::kSpaceFill;
        entry.position = position;
        entries.push_back(entry);
    }
    return foundation::newTabBlock(entries);
}

/// The label's text, each byte one character (zero-extended, no code-page conversion), at the story's start.
void insertText(int32_t story, const std::string& text)
{
    std::vector<uint16_t> characters(text.begin(), text.end());
    for (size_t i = 0; i < text.size(); ++i)
        characters[i] = static_cast<uint8_t>(text[i]);
    xt::calls::InsertTextChars(story, 0, static_cast<int32_t>(characters.size()), characters.data(), 0);
}

void setRunAttribute(int32_t story, int32_t attribute, intptr_t value)
{
    int32_t start = 0;
    int32_t end = 0;
    if (xt::calls::GetTextSelection(story, &start, &end, 0) == 0)
        xt::calls::SetTextRunAttribute(story, start, end, attribute, value, 0);
}

/// The whole text selected and set in 7 pt, aligned, led and with its tab stops; then nothing selected.
void styleLabelText(int32_t story, const MeasureLabel& label)
{
    xt::calls::SetTextSelection(story, 0, static_cast<int32_t>(label.text.size()), 0);
    xt::calls::SetStoryValue3094(story, kTextSizeValue, kLabelTextSize);
    setRunAttribute(story, kAlignmentAttribute, static_cast<intptr_t>(label.alignment));
    setRunAttribute(story, kLeadingAttribute, label.leading);
    if (!label.tabStops.empty()) {
        if (xt::Handle tabs = tabBlock(label.tabStops)) {
            setRunAttribute(story, xt::kParaTabs, reinterpret_cast<intptr_t>(tabs));
            xt::calls::DisposeHandle(tabs);
        }
    }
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
