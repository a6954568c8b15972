// The factor label of a page added by step and repeat.
#include "amplex/engine/document/page_label.h"

#include <string>
#include <vector>

#include "amplex/engine/common/document_run.h"
#include "amplex/engine/document/page_walk.h"
#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/items.h"
#include "foundation/binding/calls/new_items.h"
#include "foundation/binding/calls/spreads.h"
#include "foundation/binding/calls/text.h"
#include "foundation/text/measurement_text.h"
#include "xtapi/box_record.h"

namespace amplex {
namespace {

// Label bounds as 16.16 Fixed values, converted with the page's place by XsqOp1311 before they go
// into the box record.
constexpr xt::FixedRect kLabelRect{0x60000, 0x60000, 0x180000, 0x3C0000};
constexpr int32_t kPercentUnit = 0x65;

// Writes `text` into the story GetBoxTextInfo gives for box 0; an empty text or no story leaves
// the box empty.
void fillLabel(const std::string& text)
{
    int32_t story = 0;
    if (text.empty() || xt::calls::GetBoxTextInfo(0, &story, nullptr, nullptr, nullptr) != 0)
        return;
    // Each byte is widened into one 16-bit character, the unit InsertTextChars takes.
    const std::vector<uint16_t> chars(text.begin(), text.end());
    xt::calls::InsertTextChars(story, 0, static_cast<int32_t>(chars.size()), chars.data(), 0);
}

} // namespace

void addFactorLabel(int32_t page, xt::Fixed factor)
{
    const xt::DocumentRef ref = documentRun().documentRef();
    xt::PlaceRecord place{};
    xt::calls::PageOp3594(runWindow(), page, 0, &place);
    // Tool 1 is set for the insert; tool 0 is restored at the end whether or not a box was made.
    xt::calls::SetCurrentTool(1);
    void* record = nullptr;
    if (xt::calls::NewBoxRecord(0, static_cast<int32_t>(xt::BoxKind::Text), xt::shape::kRectangle, &record) == 0
        && record) {
        auto* fields = static_cast<xt::BoxRecord*>(record);
        xt::FixedRect rect = kLabelRect;
        xt::calls::XsqOp1311(ref, &place, &rect);
        fields->geometry.rect = rect;
        int32_t label = 0;
        // Text goes in only when InsertBox succeeds, while a record that was created is released
        // either way.
        if (xt::calls::InsertBox(ref, record, 0, 0, 1, &label) == 0)
            fillLabel(foundation::MeasurementToCString(kPercentUnit, factor));
        xt::calls::ReleaseBoxRecord(record, 1);
    }
    // These resets run even when no record could be made, so the host's state is the same after
    // any outcome.
    xt::calls::StoryMode1375(1);
    xt::calls::SetCurrentBox(0);
    xt::calls::SetCurrentTool(0);
}

} // namespace amplex
