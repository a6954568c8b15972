// Putting an edited guide back.
#include "rulora/engine/guides/edited_guide.h"

#include "foundation/binding/calls/memory.h"
#include "rulora/engine/calls/document_calls.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/settings/guide_settings.h"

namespace rulora {
namespace {

/// The flag bits an edited guide keeps beside its lock, as the host has always been given them.
constexpr uint16_t kEditedGuideBits = 0x540;

/// Deletes the guide, unlocking it first when the host keeps it for its lock; false when it stays.
bool removeGuide(int16_t number, int16_t kind, int16_t index, int16_t set)
{
    if (DeleteGuide(number, kind, index, set) == 0)
        return true;
    xt::GuideEntry record{};
    if (GetGuide(number, kind, index, &record, set) != 0)
        return false;
    record.flags = static_cast<uint16_t>(record.flags & ~xt::kGuideLocked);
    return SetGuide(number, kind, index, &record, set) == 0 && DeleteGuide(number, kind, index, set) == 0;
}

} // namespace

EditedGuide& editedGuide()
{
    static EditedGuide guide;
    return guide;
}

void forgetEditedList()
{
    EditedGuide& edited = editedGuide();
    if (edited.list)
        xt::calls::DisposeHandle(edited.list);
    edited.list = nullptr;
}

void ReplaceEditedGuide(Fixed position, xt::FourLetterCode colour, bool locked, int16_t page, bool secondGroup,
    int32_t index, bool spreadGuide)
{
    const Axis axis = secondGroup ? Axis::Horizontal : Axis::Vertical;
    const int16_t kind = guideKind(axis);
    const auto at = static_cast<int16_t>(index);
    const int16_t set = spreadGuide ? xt::kGuideSpreadSet : xt::kGuidePageSet;
    if (!IsOnPage(page, position, axis)) {
        // Off its page the guide goes to its spread, in its own colour; it is added only once the old
        // one is gone, so that a locked guide is not left twice.
        if (removeGuide(page, kind, at, set))
            PlaceGuide(position, colour, locked, page, axis, true);
        return;
    }
    xt::GuideEntry record{};
    record.position = position;
    record.colour = colour;
    record.flags = static_cast<uint16_t>((locked ? xt::kGuideLocked : 0) | kEditedGuideBits);
    SetGuide(page, kind, at, &record, set);
    if (spreadGuide || runState().masterFlag)
        return;
    const GuideSettings& s = guideSettings();
    if (s.addCrops != 0)
        AddCropMarks(position, axis);
    if (s.addRules != 0)
        AddGuideRule(position, axis);
}

} // namespace rulora
