// Dialog resources to item tables, menu resources to list rows.
#include "host/ui/windows/dialog_resource.h"

#include <cstring>
#include <set>

#include "host/ui/windows/window_model.h"

namespace host::ui {
namespace {

// Reads dialog resources into DialogTemplate values, builds a Window's items from one, and splits
// menu resources into strings. readDialogResource copies the header out of the bytes, requires the
// total size to match the item count, then copies each item in turn and returns the first reason
// it meets as text instead of a template. buildWindow counts on that reading: it looks each item's
// kind up in kKinds and uses the entry without a check, so its template must hold only kinds the
// table has.
struct KindEntry {
    xt::DialogItemKind resource;
    ItemKind item;
};

constexpr KindEntry kKinds[] = {
    {xt::DialogItemKind::Button, ItemKind::Button},
    {xt::DialogItemKind::CheckBox, ItemKind::CheckBox},
    {xt::DialogItemKind::RadioButton, ItemKind::RadioButton},
    {xt::DialogItemKind::EditText, ItemKind::EditText},
    {xt::DialogItemKind::StaticText, ItemKind::StaticText},
    {xt::DialogItemKind::PopupMenu, ItemKind::PopupMenu},
    {xt::DialogItemKind::List, ItemKind::List},
    {xt::DialogItemKind::Picture, ItemKind::Picture},
    {xt::DialogItemKind::TabControl, ItemKind::TabPane},
    {xt::DialogItemKind::Frame, ItemKind::Frame},
};

// Null for a kind the table lacks, which itemFault turns into a refusal.
const KindEntry* kindOf(xt::DialogItemKind kind)
{
    for (const auto& entry : kKinds) {
        if (entry.resource == kind)
            return &entry;
    }
    return nullptr;
}

// Looks for a zero only inside the fixed array, so a string made from it never reads past the end.
template <size_t N>
bool terminated(const char (&text)[N])
{
    return std::memchr(text, 0, N) != nullptr;
}

/// Why an item is not sound, or empty.
std::string itemFault(const xt::DialogItemTemplate& item)
{
    if (!kindOf(item.kind))
        return "item " + std::to_string(item.id) + " has an unknown kind " + std::to_string(static_cast<int>(item.kind));
    if (!terminated(item.text))
        return "the text of item " + std::to_string(item.id) + " does not end";
    return {};
}

} // namespace

DialogReadResult readDialogResource(const void* data, size_t size)
{
    xt::DialogTemplateHeader header{};
    if (!data || size < sizeof header)
        return std::string("the dialog resource is shorter than its head");
    // Copying out avoids any alignment or aliasing demand on the caller's bytes.
    std::memcpy(&header, data, sizeof header);
    // A negative count is refused before the cast to size_t, which would wrap it; any size but the
    // exact one, even with bytes to spare, is refused.
    if (header.itemCount < 0 || size != xt::dialogResourceSize(static_cast<size_t>(header.itemCount)))
        return "the dialog resource has " + std::to_string(size) + " bytes, not the size of "
            + std::to_string(header.itemCount) + " items";
    if (!terminated(header.title) || !terminated(header.windowClass))
        return std::string("the dialog's title or class does not end");
    // Title and class are read up to their zero, which the check above guarantees.
    DialogTemplate dialog{header.width, header.height, header.title, header.windowClass, {}};
    std::set<int16_t> seen;
    const auto* bytes = static_cast<const char*>(data) + sizeof header;
    for (int16_t i = 0; i < header.itemCount; ++i) {
        xt::DialogItemTemplate item{};
        // Item i is copied from i item sizes past the header.
        std::memcpy(&item, bytes + static_cast<size_t>(i) * sizeof item, sizeof item);
        if (std::string fault = itemFault(item); !fault.empty())
            return fault;
        // insert reports false for an id already seen, so the second copy of an id is refused.
        if (!seen.insert(item.id).second)
            return "item " + std::to_string(item.id) + " appears twice";
        dialog.items.push_back(item);
    }
    return dialog;
}

void buildWindow(Window& window, int32_t resourceId, const DialogTemplate& dialog)
{
    window.setResource(resourceId, dialog.title, dialog.windowClass);
    for (const auto& source : dialog.items) {
        WindowItem& item = window.addItem(source.id, kindOf(source.kind)->item);
        item.setText(source.text);
        // A clear flag bit leaves the item enabled and visible; a set bit turns that state off.
        item.setEnabled((source.flags & xt::kDialogItemDisabled) == 0);
        item.setVisible((source.flags & xt::kDialogItemHidden) == 0);
        item.setRect({source.left, source.top, source.right, source.bottom});
        // A picture's value is its bitmap; items with rows get no value from the template here.
        if (item.kind() == ItemKind::Picture)
            item.setBitmap(source.value);
        else if (!item.hasRows())
            item.setValue(source.value);
        // A tab pane is also registered as one of the window's tab controls.
        if (item.kind() == ItemKind::TabPane)
            window.addTabControl(source.id);
    }
}

std::vector<std::string> readMenuResource(const void* data, size_t size)
{
    const auto* text = static_cast<const char*>(data);
    // The last byte must be zero so each strlen stops inside the buffer: the bytes 'A', 0, 0 give
    // the entries "A" and "".
    if (!text || size == 0 || text[size - 1] != '\0')
        return {};
    std::vector<std::string> entries;
    for (size_t start = 0; start < size;) {
        const size_t length = std::strlen(text + start);
        entries.emplace_back(text + start, length);
        start += length + 1;
    }
    return entries;
}

} // namespace host::ui
