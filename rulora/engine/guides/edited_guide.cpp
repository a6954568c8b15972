// Putting an edited guide back.
#include "rulora/engine/guides/edited_guide.h"

#include "foundation/binding/calls/memory.h"
#include "rulora/engine/document/current_document.h"
#include "rulora/engine/guides/guide_placement.h"
#include "rulora/engine/guides/guide_primitives.h"
#include "rulora/settings/guide_settings.h"

namespace rulora {
namespace {

/// The flag bits an edited guide keeps beside its lock, as the host has always been given them.
constexpr uint16_t kEditedGuideBits = 0x540;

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
    const auto at = static_cast<int16_t>(index);
    const GuideList list(page, axis, spreadGuide ? xt::kGuideSpreadSet : xt::kGuidePageSet);
    if (!IsOnPage(page, position, axis)) {
        // Off its page the guide goes to its spread, in its own colour; it is added only once the old
        // one is gone, so that a locked guide is not left twice.
        if (list.remove(at))
            PlaceGuide(position, colour, locked, page, axis, true);
        return;
    }
    xt::GuideEntry record{};
    record.position = position;
    record.colour = colour;
    record.flags = static_cast<uint16_t>((locked ? xt::kGuideLocked : 0) | kEditedGuideBits);
    list.replace(at, record);
    if (spreadGuide || runState().masterFlag)
        return;
    const GuideSettings& s = guideSettings();
    if (s.addCrops != 0)
        AddCropMarks(position, axis);
    if (s.addRules != 0)
        AddGuideRule(position, axis);
}

} // namespace rulora
