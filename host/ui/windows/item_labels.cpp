// Items by their labels: the label each item of a window shows or stands beside, finding an item by it, and
// listing a window's items for a message.
#include "host/ui/windows/item_labels.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include "host/ui/windows/window_events.h"
#include "host/ui/windows/window_model.h"

namespace host::ui {
namespace {

/// Rows of a popup or list shown in a list of items; a longer list says how many more it has.
constexpr size_t kRowsShown = 10;

// Gives each item of a window the label a user knows it by, finds an item by such a label for a
// dialog action, and lists a window's items for a message. itemLabels walks the items in the
// window's order: an item showing its own text is labelled by it, while fields and row items
// without text gather into a run that labelRun pairs with the row of colon-ended labels just
// before it. findLabelled keeps only labelled items the action can act on and tries exact, then
// shortened, then case-folded comparison. describeItems lists items through the same labels with
// their kind, state and rows.
struct KindName {
    ItemKind kind;
    const char* word;
};

// kindWord searches it; a kind missing here reads "item".
constexpr std::array<KindName, 10> kKindNames{{
    {ItemKind::Button, "button"},
    {ItemKind::CheckBox, "check box"},
    {ItemKind::RadioButton, "radio button"},
    {ItemKind::EditText, "field"},
    {ItemKind::StaticText, "text"},
    {ItemKind::PopupMenu, "popup"},
    {ItemKind::List, "list"},
    {ItemKind::Picture, "picture"},
    {ItemKind::TabPane, "tabs"},
    {ItemKind::Frame, "frame"},
}};

/// The kinds of item each action can be taken on, and how a message names them.
struct ActionKinds {
    DialogActionKind action;
    std::vector<ItemKind> kinds;
    const char* named;
};

// Tab, Ok and Cancel have no entry, so kindsOf gives null for them and findLabelled refuses them.
// The static table is built on first use.
const std::vector<ActionKinds>& actionKinds()
{
    static const std::vector<ActionKinds> table{
        {DialogActionKind::SetText, {ItemKind::EditText}, "field"},
        {DialogActionKind::Check, {ItemKind::CheckBox, ItemKind::RadioButton}, "check box or radio button"},
        {DialogActionKind::Choose, {ItemKind::PopupMenu, ItemKind::List}, "popup or list"},
        {DialogActionKind::Click, {ItemKind::Button, ItemKind::CheckBox, ItemKind::RadioButton, ItemKind::Picture},
            "button, check box, radio button or picture"},
        {DialogActionKind::Focus,
            {ItemKind::EditText, ItemKind::Button, ItemKind::CheckBox, ItemKind::RadioButton, ItemKind::PopupMenu,
                ItemKind::List, ItemKind::Picture},
            "item that takes the focus"},
    };
    return table;
}

const ActionKinds* kindsOf(DialogActionKind action)
{
    for (const ActionKinds& entry : actionKinds()) {
        if (entry.action == action)
            return &entry;
    }
    return nullptr;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

bool endsWithColon(std::string_view text)
{
    text = trimmed(text);
    return !text.empty() && text.back() == ':';
}

/// The label as a user may write it short: without a trailing colon or "...".
std::string shortened(std::string_view text)
{
    // Only one ending goes, "..." before a colon: "  Fit to:  " becomes "Fit to", "Save..."
    // becomes "Save", and "Rows: ..." only "Rows:".
    text = trimmed(text);
    if (text.ends_with("..."))
        text.remove_suffix(3);
    else if (text.ends_with(":"))
        text.remove_suffix(1);
    return std::string(trimmed(text));
}

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool showsOwnText(const WindowItem& item)
{
    // A popup or list labels itself only when it has text of its own; a field never does.
    switch (item.kind()) {
    case ItemKind::EditText:
        return false; // a field's text is what was typed into it
    case ItemKind::PopupMenu:
    case ItemKind::List:
        return !item.text().empty();
    default:
        return true;
    }
}

/// A text, check box or radio button that names what stands after it: "Rows:", "Fit to:".
bool isLabel(const WindowItem& item)
{
    const ItemKind kind = item.kind();
    // Only texts, check boxes and radio buttons ending in a colon, once trimmed, count as labels.
    return (kind == ItemKind::StaticText || kind == ItemKind::CheckBox || kind == ItemKind::RadioButton)
        && endsWithColon(item.text());
}

bool wantsLabel(const WindowItem& item)
{
    // Fields, and items with rows but no text, take their label from the labels before them.
    return !showsOwnText(item) && (item.kind() == ItemKind::EditText || item.hasRows());
}

/// A row of labels and the run of unlabelled items right after it.
void labelRun(const Window& window, const std::vector<int32_t>& row, const std::vector<int32_t>& run,
    std::map<int32_t, std::string>& labels)
{
    if (row.empty() || run.empty())
        return;
    // Every number in the row came from an existing item, so the lookup finds one.
    const auto isText = [&](int32_t number) { return window.item(number)->kind() == ItemKind::StaticText; };
    const auto texts = static_cast<size_t>(std::count_if(row.begin(), row.end(), isText));
    // When every label is a plain text and there are as many as items, they pair in order: texts
    // "Rows:" and "Columns:" before fields 5 and 6 label 5 "Rows:" and 6 "Columns:".
    if (texts == row.size() && row.size() == run.size()) {
        for (size_t i = 0; i < row.size(); ++i)
            labels[run[i]] = window.item(row[i])->text();
        return;
    }
    // Otherwise only the run's first item is labelled, by the last label, when the row holds at
    // most one text and either ends with it or is a single label: a check box "Fit to:" before
    // field 9 labels 9 "Fit to:".
    if (texts <= 1 && (isText(row.back()) || row.size() == 1))
        labels[run.front()] = window.item(row.back())->text();
}

std::string quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

std::string numbersText(const std::vector<int32_t>& numbers)
{
    std::string text;
    // Numbers 3, 7 and 9 read "3, 7 and 9"; two read "3 and 7"; one stands alone.
    for (size_t i = 0; i < numbers.size(); ++i)
        text += (i == 0 ? "" : i + 1 == numbers.size() ? " and " : ", ") + std::to_string(numbers[i]);
    return text;
}

std::string rowsText(const WindowItem& item)
{
    std::string text = ", rows";
    // Twelve rows show rows 0 to 9, then " ... (12 rows)"; with no rows the built text is dropped
    // for ", no rows".
    const size_t shown = std::min(kRowsShown, item.rows().size());
    for (size_t row = 0; row < shown; ++row)
        text += (row == 0 ? " " : ", ") + std::to_string(row) + " " + quoted(item.rows()[row]);
    if (shown < item.rows().size())
        text += " ... (" + std::to_string(item.rows().size()) + " rows)";
    return item.rows().empty() ? ", no rows" : text;
}

/// What the item holds as the user sees it: a check box or radio button on or off, a field's text, a popup's or
/// list's chosen row.
std::string stateText(const WindowItem& item)
{
    // Each text starts with a space or comma so it appends straight after the label.
    switch (item.kind()) {
    case ItemKind::CheckBox:
    case ItemKind::RadioButton:
        return item.value() != 0 ? " on" : " off";
    case ItemKind::EditText:
        return " holding " + quoted(item.text());
    case ItemKind::PopupMenu:
    case ItemKind::List: {
        const int32_t chosen = item.selection();
        // With no rows the choice is not mentioned; a selection out of range reads as none chosen.
        if (item.rowCount() == 0)
            return {};
        if (chosen < 0 || chosen >= item.rowCount())
            return ", no row chosen";
        return ", row " + std::to_string(chosen) + " " + quoted(item.row(chosen)) + " chosen";
    }
    default:
        return {};
    }
}

std::string itemLine(int32_t number, const WindowItem& item, const std::map<int32_t, std::string>& labels)
{
    std::string line = "  " + std::to_string(number) + " " + kindWord(item.kind());
    if (const auto label = labels.find(number); label != labels.end() && !label->second.empty())
        line += " " + quoted(label->second);
    line += stateText(item);
    if (item.hasRows())
        line += rowsText(item);
    // A hidden item is marked hidden even when it is disabled too.
    if (!item.visible())
        line += " (hidden)";
    else if (!item.enabled())
        line += " (disabled)";
    return line + "\n";
}

std::string itemLines(const Window& window)
{
    // Labels are worked out once for the whole window, since a label depends on the items around
    // it.
    const auto labels = itemLabels(window);
    std::string lines;
    for (int32_t number : window.itemOrder()) {
        // Numbers in the order with no item are skipped.
        if (const WindowItem* item = window.item(number))
            lines += itemLine(number, *item, labels);
    }
    return lines;
}

} // namespace

const char* kindWord(ItemKind kind)
{
    for (const KindName& name : kKindNames) {
        if (name.kind == kind)
            return name.word;
    }
    return "item";
}

std::map<int32_t, std::string> itemLabels(const Window& window)
{
    std::map<int32_t, std::string> labels;
    std::vector<int32_t> row;
    std::vector<int32_t> run;
    for (int32_t number : window.itemOrder()) {
        const WindowItem* item = window.item(number);
        if (!item)
            continue;
        // Items showing their own text are labelled by it, label texts included.
        if (showsOwnText(*item) && !item->text().empty())
            labels[number] = item->text();
        // A wanting item joins the run and leaves the row alone, so the labels before a run stay
        // until the run ends.
        if (wantsLabel(*item)) {
            run.push_back(number);
            continue;
        }
        // Any other item ends the run, which is paired with the row; once a run has been used its
        // row is spent, while labels with no run between them keep gathering into one row.
        labelRun(window, row, run, labels);
        if (!run.empty())
            row.clear();
        run.clear();
        if (isLabel(*item))
            row.push_back(number);
        else
            row.clear();
    }
    // Pairs a run that reaches the last item.
    labelRun(window, row, run, labels);
    return labels;
}

LabelMatch findLabelled(const Window& window, std::string_view label, DialogActionKind kind)
{
    const ActionKinds* acting = kindsOf(kind);
    // Actions without a table entry cannot name an item by label.
    if (!acting)
        return {std::nullopt, "this action names no item"};
    std::vector<std::pair<int32_t, std::string>> candidates;
    for (const auto& [number, text] : itemLabels(window)) {
        const ItemKind itemKind = window.item(number)->kind();
        if (std::find(acting->kinds.begin(), acting->kinds.end(), itemKind) != acting->kinds.end())
            candidates.emplace_back(number, text);
    }
    using Compare = bool (*)(std::string_view, std::string_view);
    // Strictest first; a looser comparison is tried only when the stricter found nothing, so
    // "rows" finds "Rows:" only by the last one.
    static constexpr Compare kComparisons[] = {
        [](std::string_view wanted, std::string_view text) { return wanted == text; },
        [](std::string_view wanted, std::string_view text) { return shortened(wanted) == shortened(text); },
        [](std::string_view wanted, std::string_view text) {
            return lowered(shortened(wanted)) == lowered(shortened(text));
        },
    };
    for (Compare same : kComparisons) {
        std::vector<int32_t> found;
        for (const auto& [number, text] : candidates) {
            if (same(label, text))
                found.push_back(number);
        }
        if (found.size() == 1)
            return {found.front(), {}};
        // An ambiguous match ends the search, since a looser comparison could only find more.
        if (found.size() > 1)
            return {std::nullopt, quoted(label) + " labels more than one " + acting->named + " (items "
                    + numbersText(found) + "): name it by its number", true};
    }
    return {std::nullopt, std::string("no ") + acting->named + " is labelled " + quoted(label)};
}

std::string describeItems(Window& root)
{
    // With a tab page in front, the page is listed first and then the dialog, whose items a script
    // reaches with "main"; without one, the window alone.
    Window* page = frontPage(root);
    std::string text = page ? "the page " + quoted(page->title()) + " in front has these items (number, kind, label):\n"
            + itemLines(*page) + "and the dialog " + quoted(root.title())
            + " these (with \"main\" before a number its page has too):\n" + itemLines(root)
                            : "the window " + quoted(root.title()) + " has these items (number, kind, label):\n" + itemLines(root);
    // Drops the newline that ends the last line, so the text ends without one.
    text.pop_back();
    return text;
}

} // namespace host::ui
