// ScaleSingleItem: an item anchored in a story scales about its own upper left.
#include "amplex/engine/common/engine_state.h"
#include "amplex/engine/common/item_steps.h"
#include "amplex/engine/scalers/box_content_scalers.h"
#include "amplex/engine/scalers/group_scaler.h"
#include "amplex/engine/scalers/item_bounds.h"
#include "amplex/engine/scalers/item_routes.h"
#include "amplex/engine/scalers/scale_single_item.h"
#include "amplex/engine/text/text_scale_range.h"
#include "amplex/undo/record_item.h"
#include "foundation/binding/calls/items.h"
#include "foundation/document/box_record_lease.h"

namespace amplex {
namespace {

/// Keeps the "Keep Proportional" switches that an anchored item's scale may turn on, and puts them
/// back at the end of the scope.
class KeepSwitches {
public:
    // `m_settings` is the live settings object and `m_saved` a copy taken here, so `force` changes
    // what the scalers read. The destructor restores only the five Keep switches and leaves any
    // other field as the scale left it.
    KeepSwitches() : m_settings(currentSettings()), m_saved(m_settings) {}
    ~KeepSwitches()
    {
        m_settings.KeepTextBoxesProportional = m_saved.KeepTextBoxesProportional;
        m_settings.KeepTextProportional = m_saved.KeepTextProportional;
        m_settings.KeepLinesProportional = m_saved.KeepLinesProportional;
        m_settings.KeepPictureBoxesProportional = m_saved.KeepPictureBoxesProportional;
        m_settings.KeepGraphicsProportional = m_saved.KeepGraphicsProportional;
    }
    KeepSwitches(const KeepSwitches&) = delete;
    KeepSwitches& operator=(const KeepSwitches&) = delete;

    // Only ever sets a switch to 1, never clears one. For example, 0x11 turns on
    // KeepPictureBoxesProportional and KeepLinesProportional.
    void force(uint8_t forced)
    {
        const struct {
            uint8_t bit;
            uint8_t ScaleSettings::*keep;
        } switches[] = {
            {ForcePictureBoxes, &ScaleSettings::KeepPictureBoxesProportional},
            {ForceGraphics, &ScaleSettings::KeepGraphicsProportional},
            {ForceTextBoxes, &ScaleSettings::KeepTextBoxesProportional},
            {ForceText, &ScaleSettings::KeepTextProportional},
            {ForceLines, &ScaleSettings::KeepLinesProportional},
        };
        for (const auto& s : switches) {
            if (forced & s.bit)
                m_settings.*s.keep = 1;
        }
    }

private:
    ScaleSettings& m_settings;
    ScaleSettings m_saved;
};

std::optional<SingleRoute> routeOfCurrentItem()
{
    // Reads the item that ScaleSingleItem has just made current. The lease ends when this returns,
    // before any scaler takes its own.
    foundation::BoxRecordLease record = foundation::BoxRecordLease::ofCurrentItem();
    if (!record)
        return std::nullopt;
    return singleItemRoute(record->kind, record->shape);
}

} // namespace

void ScaleSingleItem(int32_t item)
{
    CurrentItemKeeper current;
    xt::calls::SetCurrentBox(item);
    // Undo is recorded only while a selection is being scaled.
    if (scalingSelection())
        RecordItemForUndo(item, Anchored::Yes, Replay::No);
    const auto route = routeOfCurrentItem();
    if (!route)
        return;
    // Both keepers are created after the route check, so an item with no record leaves the origin
    // and switches untouched.
    OriginKeeper origin;
    KeepSwitches switches;
    // For a line this is its first end as the host transforms it. When it is empty the previous
    // origin stays.
    if (const auto corner = ownUpperLeft(item))
        engineState().setOrigin(*corner);
    if (currentSettings().KeepAnchoredProportional)
        switches.force(route->forced);

    // Groups and text boxes are run here because `runItemScaler` has no entry for them. The text
    // scale range is reset before each text box.
    if (route->scaler == ScalerId::Group) {
        ScaleGroupItems(item);
    } else if (route->scaler == ScalerId::TextBox) {
        resetTextScaleRange();
        ScaleTextBox(item);
    } else {
        runItemScaler(route->scaler, item);
    }
}

} // namespace amplex
