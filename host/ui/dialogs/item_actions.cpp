// The scripted user's actions on items: typing, checking, choosing a row, clicking.
#include "host/ui/dialogs/item_actions.h"

#include "host/ui/dialogs/field_check.h"
#include "host/ui/windows/item_labels.h"
#include "host/ui/windows/window_events.h"
#include "xtapi/dialogs.h"
#include "xtapi/window_callback.h"

namespace host::ui {
namespace {

struct Target {
    Window* window = nullptr;
    WindowItem* item = nullptr;
};

// With front scope, an item on the front tab page wins; when the page lacks that number, or the
// scope is the dialog's, the root is searched, and a null item means neither window has it.
Target resolve(Window& root, const DialogAction& action)
{
    if (action.scope == ItemScope::Front) {
        if (Window* page = frontPage(root); page && page->item(action.item))
            return {page, page->item(action.item)};
    }
    return {&root, root.item(action.item)};
}

// A refusal carries only its reason: no outcome and no typed field.
ActionResult refuse(std::string why)
{
    return {std::move(why), std::nullopt, std::nullopt};
}

// The hit goes to the window that holds the item, which for a tab-page item is the page, not the
// dialog.
ActionResult hit(const Target& target, int32_t item, int32_t detail)
{
    sendEvent(target.window->ref(), xt::ItemHit, item, detail);
    return {};
}

ActionResult click(Window& root, const Target& target, int32_t item)
{
    WindowItem& control = *target.item;
    switch (control.kind()) {
    case ItemKind::Button:
        // Only items 1 and 2 of the dialog window itself end it, and they send no hit here; the
        // same numbers on a tab page or in a palette are ordinary buttons.
        if (target.window == &root && root.kind() == WindowKind::Dialog && (item == kOkButton || item == kCancelButton))
            return {std::nullopt, item == kOkButton ? DialogOutcome::Ok : DialogOutcome::Cancelled, std::nullopt};
        return hit(target, item, xt::ItemPressed);
    case ItemKind::CheckBox:
        // Automatic check boxes: the callback reads the new state.
        control.setValue(control.value() ? 0 : 1);
        return hit(target, item, xt::ItemPressed);
    case ItemKind::RadioButton:
        // The radio is turned on before the hit, so the callback sees the group already changed.
        turnOnRadio(*target.window, item);
        return hit(target, item, xt::ItemPressed);
    case ItemKind::Picture:
        return hit(target, item, xt::PictureClicked);
    case ItemKind::StaticText:
    case ItemKind::Frame:
        return refuse("item " + std::to_string(item) + " takes no clicks");
    default:
        // Any other kind, such as an edit field or a list, gets a plain press.
        return hit(target, item, xt::ItemPressed);
    }
}

ActionResult setText(const Target& target, const DialogAction& action)
{
    if (target.item->kind() != ItemKind::EditText)
        return refuse("item " + std::to_string(action.item) + " is not a field");
    // The text goes in first so that the hit and FieldChanged callbacks read the new text.
    target.item->typeText(action.text);
    const FieldPlace typed{target.window->ref(), action.item};
    hit(target, action.item, xt::ItemPressed);
    // FieldChanged follows the item hit, the order in which a real field reports typing.
    sendEvent(typed.window, xt::FieldChanged, action.item);
    // Text the field takes is handed in as a real dialog does once the keys are typed: the window takes in
    // what its fields hold, so that what it shows from them (a size the values give) follows the typing.
    // Text the field refuses is not: the host tells the user when the field is left.
    const Window* window = windowManager().find(typed.window);
    // The window and field are looked up again because the callbacks just sent may have closed the
    // window or removed the item; then no accept is sent.
    const WindowItem* field = window ? window->item(action.item) : nullptr;
    if (field && !fieldRefusal(*field))
        sendEvent(typed.window, xt::AcceptEvent);
    // typedInto is set even when the field refused its text, so that the field can still be
    // checked when it is left.
    return {std::nullopt, std::nullopt, typed};
}

ActionResult check(const Target& target, const DialogAction& action)
{
    const ItemKind kind = target.item->kind();
    // A radio button can only be turned on this way; with a zero value it reaches the check-box
    // test below and is refused.
    if (kind == ItemKind::RadioButton && action.value) {
        turnOnRadio(*target.window, action.item);
        return hit(target, action.item, xt::ItemPressed);
    }
    if (kind != ItemKind::CheckBox)
        return refuse("item " + std::to_string(action.item) + " is not a check box");
    // The check box takes exactly the state asked for, so checking one that is already checked
    // still sends a hit.
    target.item->setValue(action.value ? 1 : 0);
    return hit(target, action.item, xt::ItemPressed);
}

/// A click on a cell: the row is chosen (21 when the selection changed), then the cell clicked (23) with its
/// row and column, as a list with columns reports it.
ActionResult choose(const Target& target, const DialogAction& action)
{
    WindowItem& list = *target.item;
    const std::string name = "item " + std::to_string(action.item);
    if (!list.hasRows())
        return refuse(name + " is not a list");
    // Rows are counted from zero: a list of 3 rows takes rows 0 to 2.
    if (action.value < 0 || action.value >= list.rowCount())
        return refuse(name + " has no row " + std::to_string(action.value) + " (it has " + std::to_string(list.rowCount()) + ")");
    if (!list.rowEnabled(action.value))
        return refuse(name + ": row " + std::to_string(action.value) + " is disabled");
    // A negative column means the row alone is chosen, and it passes this test.
    if (action.column >= list.columnCount())
        return refuse(name + " has no column " + std::to_string(action.column) + " (it has " + std::to_string(list.columnCount()) + ")");
    const bool changed = list.selection() != action.value;
    // The row is selected before any event, so both callbacks read the new selection.
    list.select(action.value);
    // Example: with row 2 already selected, clicking row 2 in column 1 sends only the cell click,
    // while choosing row 2 with no column still sends the selection hit.
    if (changed || action.column < 0)
        hit(target, action.item, xt::SelectionChanged);
    if (action.column >= 0)
        sendCellClick(target.window->ref(), action.item, action.value, action.column);
    return {};
}

} // namespace

std::variant<DialogAction, std::string> numbered(xt::WindowRef rootRef, const DialogAction& action)
{
    Window* root = windowManager().find(rootRef);
    // An action named by number needs no lookup and comes back as it is, even when the window has
    // closed.
    if (action.label.empty())
        return action;
    if (!root)
        return std::string("the window is closed");
    DialogAction found = action;
    found.label.clear();
    Window* page = action.scope == ItemScope::Front ? frontPage(*root) : nullptr;
    if (page) {
        const LabelMatch onPage = findLabelled(*page, action.label, action.kind);
        if (onPage.item) {
            found.item = *onPage.item;
            return found;
        }
        // A label found on more than one item of the page is an error at once; only a label the
        // page lacks falls through to the dialog.
        if (onPage.several)
            return onPage.problem;
    }
    const LabelMatch own = findLabelled(*root, action.label, action.kind);
    // The dialog's own match explains both a missing label and a repeated one.
    if (!own.item)
        return own.problem;
    found.item = *own.item;
    // The page in front may have an item of the same number; the label named the dialog's own.
    if (page)
        found.scope = ItemScope::Dialog;
    return found;
}

std::optional<FieldPlace> actionTarget(xt::WindowRef rootRef, const DialogAction& action)
{
    Window* root = windowManager().find(rootRef);
    // OK, Cancel and Tab address the dialog as a whole, not one of its items.
    if (!root || action.kind == DialogActionKind::Ok || action.kind == DialogActionKind::Cancel
        || action.kind == DialogActionKind::Tab)
        return std::nullopt;
    const Target target = resolve(*root, action);
    if (!target.item)
        return std::nullopt;
    // The place names the window that resolve picked, so an item of the front page is named by the
    // page's window.
    return FieldPlace{target.window->ref(), action.item};
}

ActionResult performItemAction(xt::WindowRef rootRef, const DialogAction& action)
{
    Window* root = windowManager().find(rootRef);
    if (!root)
        return refuse("the window is closed");
    const Target target = resolve(*root, action);
    if (!target.item)
        return refuse("there is no item " + std::to_string(action.item));
    // Hidden is checked before disabled, and both before the checks of each kind, so the reason
    // given is the first of these that applies.
    if (!target.item->visible())
        return refuse("item " + std::to_string(action.item) + " is hidden");
    if (!target.item->enabled())
        return refuse("item " + std::to_string(action.item) + " is disabled");
    switch (action.kind) {
    case DialogActionKind::SetText:
        return setText(target, action);
    case DialogActionKind::Check:
        return check(target, action);
    case DialogActionKind::Choose:
        return choose(target, action);
    case DialogActionKind::Click:
        return click(*root, target, action.item);
    // Tab, OK and Cancel land here.
    default:
        return refuse("not an item action");
    }
}

} // namespace host::ui
