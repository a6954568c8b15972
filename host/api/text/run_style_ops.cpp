// The attributes behind the numbers of the run lists: a layout's table (TextOp3110), a character run's
// colour and record (TextOp704), a paragraph run's rules and record (TextOp705).
#include <cstring>

#include "host/api/layout_access.h"
#include "host/api/operation_areas.h"
#include "xtapi/ops/text.h"
#include "xtapi/text_records.h"

namespace host::api {
namespace {

/// The table is the layout's own reference: one table per layout.
int32_t TextOp3110(xt::DocumentRef document, int32_t* table)
{
    if (!table)
        return -1;
    *table = 0;
    const model::Layout* layout = layoutOfDocument(document);
    if (!layout)
        return -1;
    *table = layout->ref();
    return 0;
}

int32_t TextOp704(int32_t table, int32_t number, void* record, int16_t* colour)
{
    model::Layout* layout = layoutOfDocument(table);
    const model::CharacterAttributes* attributes = layout ? layout->runStyles().character(number) : nullptr;
    if (!attributes)
        return -1;
    if (record) {
        const xt::CharacterRecord filled = model::characterRecord(*attributes);
        std::memcpy(record, &filled, sizeof filled);
    }
    if (colour)
        *colour = attributes->colour;
    return 0;
}

/// The record's tab reference is 0: tab stops are read by the story's selection (GetTextRunAttribute).
int32_t TextOp705(int32_t table, int32_t number, uint32_t* flags, void* record)
{
    model::Layout* layout = layoutOfDocument(table);
    const model::ParagraphAttributes* attributes = layout ? layout->runStyles().paragraph(number) : nullptr;
    if (!attributes)
        return -1;
    const xt::ParagraphRecord filled = model::paragraphRecord(*attributes, 0);
    if (record)
        std::memcpy(record, &filled, sizeof filled);
    if (flags)
        *flags = filled.flags;
    return 0;
}

} // namespace

void registerRunStyleOps(OperationRegistry& registry)
{
    registry.add<xt::op::TextOp3110, &TextOp3110>();
    registry.add<xt::op::TextOp704, &TextOp704>();
    registry.add<xt::op::TextOp705, &TextOp705>();
}

} // namespace host::api
