// The attribute pick: the item under the cursor shown selected while the cursor moves, the source chosen by
// the first press and the target by the second, then the copy.
#include <optional>

#include "foundation/binding/calls/commands.h"
#include "foundation/binding/calls/documents.h"
#include "foundation/binding/calls/input.h"
#include "foundation/binding/calls/items.h"
#include "foundation/dialog/dialog_skeleton.h"
#include "foundation/plugin/plugin_state.h"
#include "sipette/commands/eyedropper_click.h"
#include "sipette/commands/mouse_polling.h"
#include "sipette/engine/attributes/attribute_copier.h"
#include "sipette/engine/attributes/item_under_cursor.h"
#include "sipette/resources/resource_ids.h"
#include "sipette/state/pick_state.h"
#include "sipette/ui/attribute_dialog.h"

namespace sipette {
namespace {

HCURSOR moduleCursor(int32_t id)
{
    return LoadCursorA(static_cast<HINSTANCE>(foundation::pluginState().instance()), MAKEINTRESOURCE(id));
}

/// The layout window of the current document becomes the one the host tracks the mouse in.
void trackLayoutWindow()
{
    int16_t document = -1;
    if (xt::calls::GetCurrentDocument(&document) != 0 || document < 0)
        return;
    xt::WindowRef window = 0;
    if (xt::calls::GetDocumentWindow(xt::calls::GetDocumentRef(document), &window) == 0)
        xt::calls::XsqOp1303(window);
}

/// Follows the cursor until the press, showing the item under it selected, then waits for the release;
/// the item at the press (0 for none), or nullopt when Escape ended the wait.
std::optional<int32_t> itemAtPress(int32_t cursor)
{
    int32_t hovered = 0;
    const bool pressed = waitForPress([&] {
        SetCursor(moduleCursor(cursor));
        const POINT at = cursorOnScreen();
        int16_t point[2] = {static_cast<int16_t>(at.y), static_cast<int16_t>(at.x)};
        xt::calls::ToolboxOp1941(point);
        trackLayoutWindow();
        setCursorPoint({point[1], point[0]});
        const int32_t item = ItemUnderCursor(AnyItem);
        if (item != hovered && item != 0)
            xt::calls::SetCurrentBox(item);
        hovered = item;
    });
    if (!pressed || !waitForRelease())
        return std::nullopt;
    return hovered;
}

void copyChosen(int32_t source, int32_t target)
{
    PickState& state = pickState();
    const bool alt = altKeyDown();
    state.cancelled = false;
    if (alt) {
        CopyItemAttributes(source, target);
        return;
    }
    setPickedItems(source, target);
    if (foundation::dialog::runModalDialog(AttributeDialogWindow) && !state.cancelled)
        CopyItemAttributes(source, target);
}

/// The item pressed on, when the pick goes on with it: a press on no item, or Escape, ends the pick in
/// silence; a group whose item under the cursor the host could not name ends it with a word, since its own
/// record shows nothing and would change nothing the user sees.
std::optional<int32_t> pressedItem(int32_t cursor)
{
    const std::optional<int32_t> item = itemAtPress(cursor);
    if (!item || *item == 0)
        return std::nullopt;
    if (isGroupItem(*item)) {
        tellOnce("Nothing was copied: the item of the group under the eyedropper could not be found.");
        return std::nullopt;
    }
    return item;
}

} // namespace

void pickAttributes()
{
    PickState& state = pickState();
    const int32_t backTo = state.lastTool;
    if (waitForRelease()) {
        if (const std::optional<int32_t> source = pressedItem(PickingCursor)) {
            state.mode = PickMode::Target;
            if (const std::optional<int32_t> target = pressedItem(TargetCursor))
                copyChosen(*source, *target);
        }
    }
    xt::calls::SetCurrentTool(backTo);
    state.mode = PickMode::None;
}

} // namespace sipette
