// Refusing what a user typed into a numeric field, as the host's own dialogs do.
#include "host/ui/dialogs/field_check.h"

#include <climits>

#include "host/ui/user/host_alert.h"
#include "host/ui/dialogs/measurement.h"
#include "host/ui/windows/window_events.h"
#include "xtapi/dialogs.h"

namespace host::ui {
namespace {

/// FieldOp1577's whole text: the field's text selected, ready to be typed over.
constexpr int32_t kWholeText = 0x7FFF;

// A field counts as numeric only when it is an edit field with a format whose unit is not plain
// text; an edit field with no format is never checked.
bool isNumeric(const WindowItem& field)
{
    return field.kind() == ItemKind::EditText && field.fieldFormat() && field.fieldFormat()->unit != xt::UnitText;
}

std::string shown(xt::Fixed value, int32_t unit)
{
    // For a unit formatMeasurement does not know, the value falls back to its whole part: dividing
    // the Fixed by kFixedOne truncates toward zero, so 2.75 shows as "2".
    return formatMeasurement(value, unit).value_or(std::to_string(value / xt::kFixedOne));
}

WindowItem* fieldAt(const FieldPlace& place)
{
    Window* window = windowManager().find(place.window);
    return window ? window->item(place.item) : nullptr;
}

} // namespace

std::string rangeWords(const FieldFormat& format)
{
    // A plug-in that sets no limit gives the whole range a Fixed holds.
    const bool lower = format.minimum != INT32_MIN;
    const bool upper = format.maximum != INT32_MAX;
    // Example: minimum 0 and maximum 1000 in a plain-number field give "Enter a value between 0
    // and 1000."; with neither limit set, only the unit's words are left, as in "Enter a number.".
    if (lower && upper)
        return "Enter a value between " + shown(format.minimum, format.unit) + " and " + shown(format.maximum, format.unit) + ".";
    if (lower)
        return "Enter a value of at least " + shown(format.minimum, format.unit) + ".";
    if (upper)
        return "Enter a value of at most " + shown(format.maximum, format.unit) + ".";
    return "Enter " + unitWords(format.unit) + ".";
}

std::optional<std::string> fieldRefusal(const WindowItem& field)
{
    // Text a plug-in put in the field, a field that cannot be used and a non-numeric field are
    // never refused, so the format read below is always present.
    if (!field.typedByUser() || !field.usable() || !isNumeric(field))
        return std::nullopt;
    const FieldFormat& format = *field.fieldFormat();
    const auto value = parseMeasurement(field.text(), format.unit);
    // Unreadable text and a value outside the range get the same message; both limits are
    // inclusive, so a value equal to either is taken.
    if (value && *value >= format.minimum && *value <= format.maximum)
        return std::nullopt;
    return "\"" + field.text() + "\" is not a value this field takes. " + rangeWords(format);
}

std::optional<FieldPlace> refuseFirstUnreadable(const std::vector<FieldPlace>& places)
{
    for (const FieldPlace& place : places) {
        WindowItem* field = fieldAt(place);
        // A place whose window or item no longer exists is passed over, not refused.
        const auto message = field ? fieldRefusal(*field) : std::nullopt;
        if (!message)
            continue;
        alertUser(*message);
        // The alert may have run plug-in code; the field is looked up again.
        if (Window* window = windowManager().find(place.window)) {
            if (WindowItem* again = window->item(place.item)) {
                again->setSetupValue("selection start", 0);
                again->setSetupValue("selection end", kWholeText);
            }
            window->setFocusedItem(place.item);
        }
        // The place is answered even when the alert closed its window, so the caller still learns
        // which field was refused.
        return place;
    }
    return std::nullopt;
}

std::vector<FieldPlace> typedFields(xt::WindowRef dialog, std::optional<FieldPlace> focus)
{
    std::vector<FieldPlace> places;
    // The focused place goes first even when nothing was typed into it; fieldRefusal then passes
    // it over, and otherwise its refusal is the one shown.
    if (focus)
        places.push_back(*focus);
    std::vector<Window*> windows;
    if (Window* root = windowManager().find(dialog))
        windows.push_back(root);
    // Only tab pages whose parent is this dialog are gathered, after the dialog's own window; a
    // page that hangs under another window is not looked at.
    for (Window* page : windowManager().windowsOfKind(WindowKind::TabPage)) {
        if (page->parent() == dialog)
            windows.push_back(page);
    }
    for (Window* window : windows) {
        for (const auto& [number, item] : window->items()) {
            const FieldPlace place{window->ref(), number};
            // The focused place was added already and is left out here, so it is not checked
            // twice.
            if (item.typedByUser() && (!focus || place != *focus))
                places.push_back(place);
        }
    }
    return places;
}

} // namespace host::ui
