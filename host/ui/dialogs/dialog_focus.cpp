// The keyboard focus of a dialog and its pages, and event 24 telling them where it is.
#include "host/ui/dialogs/dialog_focus.h"

#include <vector>

#include "host/ui/windows/window_events.h"
#include "xtapi/window_callback.h"

namespace host::ui {
namespace {

/// The dialog, then its created pages, in tab order.
std::vector<xt::WindowRef> dialogWindows(xt::WindowRef dialog)
{
    std::vector<xt::WindowRef> windows{dialog};
    Window* window = windowManager().find(dialog);
    if (!window)
        return {};
    for (const auto& [item, tabs] : window->tabControls()) {
        for (const auto& page : tabs.pages) {
            if (page.window != 0 && windowManager().find(page.window))
                windows.push_back(page.window);
        }
    }
    return windows;
}

} // namespace

std::optional<FieldPlace> focusOf(xt::WindowRef dialog)
{
    const Window* window = windowManager().find(dialog);
    if (!window || window->focusWindow() == 0 || !windowManager().find(window->focusWindow()))
        return std::nullopt;
    return FieldPlace{window->focusWindow(), window->focusItem()};
}

void sendFocusDrawTo(xt::WindowRef dialog, xt::WindowRef window)
{
    const auto focus = focusOf(dialog);
    sendEvent(window, xt::DrawEvent24, focus && focus->window == window ? focus->item : 0);
}

void sendFocusDraw(xt::WindowRef dialog)
{
    // A callback may close windows while it draws: each is looked up again when its turn comes.
    for (xt::WindowRef window : dialogWindows(dialog))
        sendFocusDrawTo(dialog, window);
}

void moveFocus(xt::WindowRef dialog, std::optional<FieldPlace> to)
{
    Window* window = windowManager().find(dialog);
    if (!window || focusOf(dialog) == to)
        return;
    window->setKeyboardFocus(to ? to->window : 0, to ? to->item : 0);
    sendFocusDraw(dialog);
}

std::optional<std::string> focusRefusal(const FieldPlace& place)
{
    Window* window = windowManager().find(place.window);
    const WindowItem* item = window ? window->item(place.item) : nullptr;
    const std::string name = "item " + std::to_string(place.item);
    if (!item)
        return "there is no " + name;
    if (!item->visible())
        return name + " is hidden";
    if (!item->enabled())
        return name + " is disabled";
    if (item->kind() == ItemKind::StaticText || item->kind() == ItemKind::Frame)
        return name + " takes no focus";
    return std::nullopt;
}

} // namespace host::ui
