// Window events to plug-in callbacks, and windows built from the plug-in's dialog resources.
#include "host/ui/windows/window_events.h"

#include <algorithm>
#include <initializer_list>

#include "host/host.h"
#include "host/host_context.h"
#include "host/ui/windows/dialog_resource.h"
#include "win32/standin.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace host::ui {
namespace {

/// Asks the callback which dialog resource the window shows; 0 when it names none.
int32_t askResource(xt::WindowRef ref, int32_t windowId, xt::Handle value)
{
    // The callback writes its answer into this block through the answer pointer. The send's own
    // result is not checked, so only the block's resourceId after the call counts.
    xt::WhichResourceBlock block{0, 0, value};
    xt::WindowCallbackRecord record{};
    record.windowId = windowId;
    record.event = xt::WhichResourceEvent;
    record.argument.answer = &block;
    Host::current()->sendWindowEvent(ref, record);
    return block.resourceId;
}

std::optional<std::string> loadResource(Window& window, int32_t resourceId)
{
    // Reaches the plug-in's module image through the callback registered for the window's id. A
    // missing callback, image or dialog resource all end in the same message naming the resource
    // id.
    const auto callback = context().plugins().windowCallback(window.windowId());
    const xt::ModuleImage* image = callback ? callback->module->image : nullptr;
    const xt::Resource* resource = image ? win32::findResource(image, xt::kResourceDialog, resourceId) : nullptr;
    if (!resource)
        return "the plug-in has no dialog resource " + std::to_string(resourceId);
    // readDialogResource yields either a template or a reason. The reason comes back prefixed by
    // the resource id, and only a template builds the window's items.
    auto read = readDialogResource(resource->data, resource->size);
    if (const auto* why = std::get_if<std::string>(&read))
        return "dialog resource " + std::to_string(resourceId) + ": " + *why;
    buildWindow(window, resourceId, std::get<DialogTemplate>(read));
    return std::nullopt;
}

} // namespace

WindowManager& windowManager()
{
    return context().windows();
}

xt::WindowRef newWindowRef()
{
    return context().documents().references().next();
}

std::optional<int32_t> sendEventForAnswer(xt::WindowRef ref, int32_t event, int32_t item, int32_t detail)
{
    // nullopt when the window is not open or sendWindowEvent returns -1. Otherwise the result is
    // the handled word the callback left in the record, which starts at 0 in the zeroed record.
    // The same detail fills both words of the pair.
    Window* window = windowManager().find(ref);
    if (!window)
        return std::nullopt;
    xt::WindowCallbackRecord record{};
    record.windowId = window->windowId();
    record.event = event;
    record.item = item;
    record.argument.pair.value = detail;
    record.argument.pair.detail = detail;
    if (Host::current()->sendWindowEvent(ref, record) == -1)
        return std::nullopt;
    return record.handled;
}

std::optional<int32_t> sendEventWithAnswer(xt::WindowRef ref, int32_t event, void* answer)
{
    // Unlike sendEventForAnswer, no item or pair is set. The argument carries only the pointer the
    // callback fills in.
    Window* window = windowManager().find(ref);
    if (!window)
        return std::nullopt;
    xt::WindowCallbackRecord record{};
    record.windowId = window->windowId();
    record.event = event;
    record.argument.answer = answer;
    if (Host::current()->sendWindowEvent(ref, record) == -1)
        return std::nullopt;
    return record.handled;
}

bool sendCellClick(xt::WindowRef ref, int32_t item, int32_t row, int32_t column)
{
    // The row goes in the pair's detail and the column in the record's own column word. The result
    // is true unless the window is unknown or sendWindowEvent returns -1.
    Window* window = windowManager().find(ref);
    if (!window)
        return false;
    xt::WindowCallbackRecord record{};
    record.windowId = window->windowId();
    record.event = xt::ItemHit;
    record.item = item;
    record.argument.pair.value = xt::CellClicked;
    record.argument.pair.detail = row;
    record.column = column;
    return Host::current()->sendWindowEvent(ref, record) != -1;
}

bool sendEvent(xt::WindowRef ref, int32_t event, int32_t item, int32_t detail)
{
    // Drops the handled word. The result is true only when the window was found and the send did
    // not return -1.
    return sendEventForAnswer(ref, event, item, detail).has_value();
}

std::optional<std::string> createWindow(xt::WindowRef ref, int32_t windowId, WindowKind kind, xt::WindowRef parent,
    xt::Handle value)
{
    // The callback is checked before opening, so an unregistered id leaves no window behind.
    if (!Host::current()->hasWindowCallback(windowId))
        return "no plug-in registered window " + std::to_string(windowId);
    Window& window = windowManager().open(ref, windowId);
    window.setKind(kind);
    window.setParent(parent);
    // askResource can only be asked once the window is open, since the event goes by reference.
    // Afterwards the window is looked up again because the callback may have closed it, and close
    // destroys the Window that `window` refers to.
    const int32_t resourceId = askResource(ref, windowId, value);
    Window* opened = windowManager().find(ref);
    auto problem = opened ? loadResource(*opened, resourceId) : std::optional<std::string>("the window closed itself");
    // On any failure the window is closed again, which also drops its timers, and the reason is
    // returned.
    if (problem) {
        windowManager().close(ref);
        return problem;
    }
    // These events are sent only after the items are built, in this order. Their results are
    // ignored, so if a callback closes the window during one of them, the later sends just return
    // false.
    for (int32_t event : std::initializer_list<int32_t>{xt::CreatedEvent, xt::InitItemsEvent, xt::WindowOpened})
        sendEvent(ref, event);
    return std::nullopt;
}

void tickTimers()
{
    // A timer's event may start or stop timers, or close windows: go by a copy and check each.
    const std::vector<WindowTimer> timers = windowManager().timers();
    // Each timer goes off at most once a tick, whatever its period. A timer started during the
    // tick is not in the copy and waits for the next tick.
    for (const WindowTimer& timer : timers) {
        const auto& running = windowManager().timers();
        const bool stillRunning = std::any_of(running.begin(), running.end(), [&](const WindowTimer& t) { return t.id == timer.id; });
        if (stillRunning)
            sendEvent(timer.window, xt::TimerEvent, 0, timer.id);
    }
}

// A missing item changes nothing. Group 0 means no group: only the chosen item is turned on and
// the others keep their values. For example, with items 5, 6 and 7 in group 5, choosing 6 sets all
// three to 0 and then 6 to 1.
void turnOnRadio(Window& window, int32_t item)
{
    WindowItem* chosen = window.item(item);
    if (!chosen)
        return;
    const int32_t group = chosen->radioGroup();
    for (auto& [number, other] : window.items()) {
        if (group != 0 && other.radioGroup() == group)
            window.item(number)->setValue(0);
    }
    chosen->setValue(1);
}

// Only the first tab control, in the order tabControls() yields them, whose front index lies
// within its pages decides. One with an index out of range, such as -1, is skipped. The result is
// also null when that page's window is no longer open; no later control is tried.
Window* frontPage(Window& dialog)
{
    for (const auto& [item, tabs] : dialog.tabControls()) {
        if (tabs.front < 0 || tabs.front >= static_cast<int32_t>(tabs.pages.size()))
            continue;
        return windowManager().find(tabs.pages[static_cast<size_t>(tabs.front)].window);
    }
    return nullptr;
}

} // namespace host::ui
