// Line items from new records.
#include "rulora/engine/guides/rule_lines.h"

#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "rulora/engine/document/current_document.h"
#include "xtapi/box_record.h"

namespace rulora {
namespace {

constexpr int32_t kLineKind = 0;
constexpr int16_t kLineShape = 1;

} // namespace

// A fresh line record is filled in and inserted. Its rect's two corners are the line's two ends.
int32_t addRuleLine(const RuleLine& line)
{
    void* blank = nullptr;
    if (xt::calls::NewBoxRecord(0, kLineKind, kLineShape, &blank) != 0 || !blank)
        return 0;
    auto* record = static_cast<xt::BoxRecord*>(blank);
    record->weight = line.width;
    record->mark = line.mark;
    // Only the line-style bits are cleared; the rest of style is kept.
    record->style = static_cast<uint8_t>(record->style & ~xt::kLineStyleMask);
    record->frameShade = xt::kFixedOne;
    record->backgroundShade = xt::kFixedOne;
    record->frameColour = line.colour;
    // Frame and background both take the given colour at full shade.
    record->backgroundColour = line.colour;
    record->makerByte = 0;
    record->geometry.rect = xt::FixedRect{line.fromV, line.fromH, line.toV, line.toH};
    int32_t item = 0;
    xt::calls::InsertBox(documentRef(), record, 0, 0, 1, &item);
    // The record is released whatever InsertBox did. The item stays 0 unless InsertBox wrote one.
    xt::calls::ReleaseBoxRecord(record, 1);
    return item;
}

} // namespace rulora
