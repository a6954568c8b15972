// The probe's table of Trimora's calls (see probe_api.h).
#include "foundation/binding/calls/documents.h"
#include "foundation/plugin/skeleton.h"
#include "trimora/bookkeeping/fit_text_box.h"
#include "trimora/bookkeeping/item_list.h"
#include "trimora/bookkeeping/mark_tags.h"
#include "trimora/settings/trimora_state.h"
#include "trimora/tests/probe/probe_api.h"

namespace {

// Yields a null reference when no document is current, because `id` stays -1 unless
// GetCurrentDocument sets it.
xt::DocumentRef currentDocument()
{
    int16_t id = -1;
    xt::calls::GetCurrentDocument(&id);
    return id >= 0 ? xt::calls::GetDocumentRef(id) : 0;
}

// Only the Placed outcome counts as success; every other outcome is reported as false.
bool applyMarks(const trimora::MarkRequest* request)
{
    return trimora::ApplyMarks(*request, currentDocument()) == trimora::MarkOutcome::Placed;
}

// `rect` is written only when a rectangle was found; otherwise the caller's value stays as it was.
bool trimRectangle(const trimora::CropSet* settings, int16_t mode, int32_t box, xt::FixedRect* rect)
{
    const auto found = trimora::TrimRectangle(*settings, mode, box, currentDocument()).rect;
    if (found)
        *rect = *found;
    return found.has_value();
}

trimora::CropSet* working()
{
    return &trimora::state().working;
}

trimora::UMyArray* newArray(int32_t elementSize, int32_t growthStep, trimora::ElementCompare sort,
    trimora::ElementCompare search)
{
    return new trimora::UMyArray(elementSize, growthStep, sort, search, 0);
}

int16_t mode()
{
    return trimora::state().mode;
}

// `stamp` is dereferenced, so callers must pass one, empty or not. `boxMarks` picks which item
// test the deletion walk uses.
int32_t deleteMarks(int32_t page, bool boxMarks, const trimora::Stamp* stamp)
{
    const trimora::MarkFilter filter{page, *stamp};
    return trimora::deleteMarkItems(currentDocument(), page, filter,
        boxMarks ? &trimora::isBoxMarkItem : &trimora::isPageMarkItem);
}

// Copies at most `room` items but returns the full count, so a result larger than `room` shows the
// list was cut.
int32_t collectPageItems(int32_t page, bool nested, int32_t* items, int32_t room)
{
    const auto list = trimora::CollectPageItems(currentDocument(), page, nested);
    const int32_t count = list->Count();
    for (int32_t i = 0; i < count && i < room; ++i)
        items[i] = list->at(i);
    return count;
}

} // namespace

// C linkage leaves the symbol unmangled, so it can be found by the name in kProbeSymbol. C++
// designated initializers must follow the member order of ProbeApi.
extern "C" XT_PLUGIN_EXPORT const trimora::probe::ProbeApi XTTrimoraProbe{
    .applyMarks = &applyMarks,
    .trimRectangle = &trimRectangle,
    .working = &working,
    .mode = &mode,
    .fitTextBoxHeight = &trimora::FitTextBoxHeight,
    .deleteMarks = &deleteMarks,
    .collectPageItems = &collectPageItems,
    .newArray = &newArray,
};
