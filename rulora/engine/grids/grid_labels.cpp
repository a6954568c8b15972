// Making a measurement label through the host: the box from a new record, then its text and type.
#include "rulora/engine/grids/grid_labels.h"


#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/memory.h"
#include "foundation/text/tab_block.h"
#include "rulora/engine/guides/measure_labels.h"
#include "xtapi/text_records.h"

namespace rulora {
namespace {

constexpr int32_t kTextBoxKind = 3;
constexpr int16_t kRectangleShape = 5;
constexpr Fixed kLabelTextSize = 7 * 0x10000;
constexpr int16_t kTextSizeValue = -103;
constexpr int32_t kAlignmentAttribute = 18;
constexpr int32_t kLeadingAttribute = 29;
constexpr int32_t kTabsAttribute = 54;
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

void styleLabelText(const MeasureLabel& label)
{
    SelectTextInCurrentBox(0, static_cast<int32_t>(label.text.size()), 0);
    SetCurrentStoryValue(kTextSizeValue, kLabelTextSize);
    const int32_t story = CurrentStory();
    SetSelectionAttribute(story, kAlignmentAttribute, static_cast<intptr_t>(label.alignment), 0);
    SetSelectionAttribute(story, kLeadingAttribute, label.leading, 0);
    if (label.tabStops.empty())
        return;
    xt::Handle tabs = tabBlock(label.tabStops);
    if (!tabs)
        return;
    SetSelectionAttribute(story, kTabsAttribute, reinterpret_cast<intptr_t>(tabs), 0);
    xt::calls::DisposeHandle(tabs);
}

} // namespace

void addMeasureLabel(const Location& location, const MeasureLabel& label)
{
    xt::FixedRect bounds = label.bounds;
    if (bounds.bottom <= bounds.top || bounds.right <= bounds.left || label.text.empty())
        return;
    xt::BoxRecord* record = NewBoxRecordFor(kTextBoxKind, kRectangleShape, 1);
    if (!record)
        return;
    DocXsqOp1311(&location, &bounds);
    record->geometry.rect = bounds;
    clearLabelFields(*record);
    const int32_t item = InsertBoxRecord(record, location.pageNumber, 0, 1);
    FreeBoxRecord(record, 0);
    if (item == 0)
        return;
    TagMeasureBox(item);
    xt::calls::SetCurrentBox(item);
    InsertTextInCurrentBox(0, label.text);
    styleLabelText(label);
    SelectTextInCurrentBox(0, 0, 0);
    xt::calls::SetCurrentBox(0);
}

} // namespace rulora
