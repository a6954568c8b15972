// Line items from new records.
#include "rulora/engine/guides/rule_lines.h"

#include "rulora/engine/calls/document_calls.h"
#include "xtapi/box_record.h"

namespace rulora {
namespace {

constexpr int32_t kLineKind = 0;
constexpr int16_t kLineShape = 1;
constexpr size_t kMarkOffset = 48;
constexpr size_t kRecordByte102 = 102;

} // namespace

int32_t addRuleLine(const RuleLine& line)
{
    xt::BoxRecord* record = NewBoxRecordFor(kLineKind, kLineShape, 0);
    if (!record)
        return 0;
    record->weight = line.width;
    xt::writeAt(record, line.mark, kMarkOffset);
    record->style = static_cast<uint8_t>(record->style & ~xt::kLineStyleMask);
    record->frameShade = xt::kFixedOne;
    record->backgroundShade = xt::kFixedOne;
    record->frameColour = line.colour;
    record->backgroundColour = line.colour;
    xt::writeAt(record, uint8_t{0}, kRecordByte102);
    record->geometry.rect = xt::FixedRect{line.fromV, line.fromH, line.toV, line.toH};
    const int32_t item = InsertBoxRecord(record, 0, 0, 1);
    FreeBoxRecord(record, 1);
    return item;
}

} // namespace rulora
