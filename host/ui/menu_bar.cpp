// The menu bar model and its lines.
#include "host/ui/menu_bar.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace host::ui {
namespace {

// The same separator joins labels in lines(), splits them in find() and missing(), and builds the
// paths pathOfLabel answers, so all of them share one format.
constexpr std::string_view kLabelSeparator = " > ";

// Ids are checked across every menu, not only the target, so an item id names at most one item in
// the whole bar.
bool itemIdUsed(const std::vector<Menu>& menus, uint16_t itemId)
{
    return std::any_of(menus.begin(), menus.end(), [&](const Menu& menu) { return menu.findItem(itemId) != nullptr; });
}

// Example: an enabled item gives "File > Open", a disabled one "File > (Open)", and a separator
// "File > ---" whatever its text.
std::string lineOf(const std::string& path, const MenuItem& item)
{
    std::string line = path + std::string(kLabelSeparator);
    if (item.separator)
        return line + "---";
    return item.enabled ? line + item.text : line + "(" + item.text + ")";
}

/// "VORNE > Grids and Guides > Grids..." as its labels.
std::vector<std::string_view> splitLabels(std::string_view labels)
{
    std::vector<std::string_view> parts;
    // Example: "A > B > C" gives A, B and C; text with no separator gives one part, and a trailing
    // separator gives an empty last part.
    for (size_t cut = labels.find(kLabelSeparator); cut != std::string_view::npos; cut = labels.find(kLabelSeparator)) {
        parts.push_back(labels.substr(0, cut));
        labels.remove_prefix(cut + kLabelSeparator.size());
    }
    parts.push_back(labels);
    return parts;
}

const MenuItem* itemLabelled(const Menu& menu, std::string_view label)
{
    for (const MenuItem& item : menu.items()) {
        // Separators never match a label, even one whose text is empty.
        if (!item.separator && item.text == label)
            return &item;
    }
    return nullptr;
}

/// How many characters must change to make one label the other, case aside (Levenshtein's distance).
size_t labelDistance(std::string_view a, std::string_view b)
{
    // One row of the edit table is kept: row[j] holds the distance between the first i characters
    // of a and the first j of b, and diagonal keeps the previous row's value at j - 1. Example:
    // "grid" and "Grids" are 1 apart, the case counting nothing and the "s" one insertion.
    std::vector<size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
            const size_t next = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

/// The label a user most likely meant: the one fewest characters away; the first of several as near.
std::string nearestByName(const std::vector<std::string>& labels, std::string_view wanted)
{
    // min_element keeps the first of equally near labels, so a tie goes to the earlier one; an
    // empty list gives an empty string.
    const auto nearest = std::min_element(labels.begin(), labels.end(), [&](const std::string& a, const std::string& b) {
        return labelDistance(a, wanted) < labelDistance(b, wanted);
    });
    return nearest == labels.end() ? std::string() : *nearest;
}

std::vector<std::string> labelsOf(const Menu& menu)
{
    std::vector<std::string> labels;
    for (const MenuItem& item : menu.items()) {
        if (!item.separator)
            labels.push_back(item.text);
    }
    return labels;
}

} // namespace

MenuItem* Menu::findItem(uint16_t itemId)
{
    auto found = std::find_if(m_items.begin(), m_items.end(), [&](const MenuItem& item) { return item.id == itemId; });
    return found == m_items.end() ? nullptr : &*found;
}

const MenuItem* Menu::findItem(uint16_t itemId) const
{
    // The const lookup reuses the non-const one and hands back a const pointer, so nothing changes
    // through it.
    return const_cast<Menu*>(this)->findItem(itemId);
}

int32_t MenuBar::newMenu(std::string title)
{
    // Menu ids come from a counter that only grows, so newMenu never hands out the same id twice.
    const int32_t id = m_nextMenuId++;
    m_menus.emplace_back(id, std::move(title));
    return id;
}

// A menu holds itself and every menu reachable through its items' submenus, searched depth first.
bool MenuBar::holds(int32_t menuId, int32_t wanted) const
{
    if (menuId == wanted)
        return true;
    const Menu* menu = findMenu(menuId);
    if (!menu)
        return false;
    return std::any_of(menu->items().begin(), menu->items().end(),
        [&](const MenuItem& item) { return item.submenu != 0 && holds(item.submenu, wanted); });
}

bool MenuBar::hangsSomewhere(int32_t menuId) const
{
    return std::any_of(m_menus.begin(), m_menus.end(), [&](const Menu& menu) {
        return std::any_of(menu.items().begin(), menu.items().end(), [&](const MenuItem& item) { return item.submenu == menuId; });
    });
}

bool MenuBar::attachSubmenu(int32_t menuId, uint16_t itemId, int32_t submenuId)
{
    Menu* menu = findMenu(menuId);
    MenuItem* item = menu ? menu->findItem(itemId) : nullptr;
    // The item must be a real item, not a separator, and the submenu must exist and not already
    // hang under another item.
    if (!item || item->separator || !findMenu(submenuId) || hangsSomewhere(submenuId))
        return false;
    // A menu on the bar cannot also be a submenu, and the submenu must not already hold menuId,
    // which would close a loop and make holds, addLines and pathOfLabel recurse without end.
    if (std::find(m_bar.begin(), m_bar.end(), submenuId) != m_bar.end() || holds(submenuId, menuId))
        return false;
    item->submenu = submenuId;
    return true;
}

bool MenuBar::insertMenu(int32_t menuId, int32_t beforeId)
{
    if (!findMenu(menuId) || hangsSomewhere(menuId) || std::find(m_bar.begin(), m_bar.end(), menuId) != m_bar.end())
        return false;
    // When beforeId is not on the bar, find gives the end, so the menu goes last.
    auto before = std::find(m_bar.begin(), m_bar.end(), beforeId);
    m_bar.insert(before, menuId);
    return true;
}

uint16_t MenuBar::newItemId()
{
    // Once the counter reads 0 it is never advanced again, so every later call answers 0, which
    // appendItem and appendSeparator refuse.
    if (m_nextItemId == 0)
        return 0; // every id has been handed out
    return m_nextItemId++;
}

bool MenuBar::appendSeparator(int32_t menuId, uint16_t itemId)
{
    Menu* menu = findMenu(menuId);
    if (!menu || itemId == 0 || itemIdUsed(m_menus, itemId))
        return false;
    // A separator gets no text and is stored disabled; lineOf shows it as "---" either way.
    menu->append({itemId, {}, false, true});
    return true;
}

bool MenuBar::appendItem(int32_t menuId, uint16_t itemId, std::string text)
{
    Menu* menu = findMenu(menuId);
    if (!menu || itemId == 0 || itemIdUsed(m_menus, itemId))
        return false;
    menu->append({itemId, std::move(text), true, false});
    return true;
}

// Separators can be enabled or disabled here, while setText refuses them.
bool MenuBar::setEnabled(int32_t menuId, uint16_t itemId, bool enabled)
{
    Menu* menu = findMenu(menuId);
    MenuItem* item = menu ? menu->findItem(itemId) : nullptr;
    if (!item)
        return false;
    item->enabled = enabled;
    return true;
}

bool MenuBar::setText(int32_t menuId, uint16_t itemId, std::string text)
{
    Menu* menu = findMenu(menuId);
    MenuItem* item = menu ? menu->findItem(itemId) : nullptr;
    if (!item || item->separator)
        return false;
    item->text = std::move(text);
    return true;
}

Menu* MenuBar::findMenu(int32_t menuId)
{
    auto found = std::find_if(m_menus.begin(), m_menus.end(), [&](const Menu& menu) { return menu.id() == menuId; });
    return found == m_menus.end() ? nullptr : &*found;
}

const Menu* MenuBar::findMenu(int32_t menuId) const
{
    return const_cast<MenuBar*>(this)->findMenu(menuId);
}

std::vector<const Menu*> MenuBar::barMenus() const
{
    std::vector<const Menu*> bar;
    // Menus come in the bar's order, not the order in which they were created.
    for (int32_t id : m_bar)
        bar.push_back(findMenu(id));
    return bar;
}

void MenuBar::addLines(const Menu& menu, const std::string& path, std::vector<std::string>& lines) const
{
    for (const MenuItem& item : menu.items()) {
        lines.push_back(lineOf(path, item));
        // Each item's line comes before its submenu's lines, whose paths carry the item's text:
        // "Edit > Paste Special > Text".
        if (const Menu* submenu = item.submenu != 0 ? findMenu(item.submenu) : nullptr)
            addLines(*submenu, path + std::string(kLabelSeparator) + item.text, lines);
    }
}

std::vector<std::string> MenuBar::lines() const
{
    std::vector<std::string> lines;
    for (const Menu* menu : barMenus())
        addLines(*menu, menu->title(), lines);
    return lines;
}

std::optional<MenuItemPlace> MenuBar::find(std::string_view labels) const
{
    const auto parts = splitLabels(labels);
    // A path needs a menu title and at least one item label; a bare title finds nothing.
    if (parts.size() < 2)
        return std::nullopt;
    for (const Menu* menu : barMenus()) {
        // Several bar menus may share a title; each is tried in turn until one holds the whole
        // path.
        if (menu->title() != parts.front())
            continue;
        MenuItemPlace place{menu->id(), 0};
        const Menu* current = menu;
        for (size_t i = 1; current && i < parts.size(); ++i) {
            const MenuItem* item = itemLabelled(*current, parts[i]);
            if (!item)
                break;
            // Only the items passed on the way set behindDisabled; the found item's own state is
            // left to the caller, through item().
            if (i + 1 == parts.size())
                return MenuItemPlace{current->id(), item->id, place.behindDisabled};
            place.behindDisabled = place.behindDisabled || !item->enabled;
            // An item that opens no submenu ends the walk while labels remain, and the next bar
            // menu with the title is tried.
            current = item->submenu != 0 ? findMenu(item->submenu) : nullptr;
        }
    }
    return std::nullopt;
}

std::string MenuBar::pathOfLabel(const Menu& menu, const std::string& path, std::string_view label) const
{
    for (const MenuItem& item : menu.items()) {
        const std::string here = path + std::string(kLabelSeparator) + item.text;
        if (!item.separator && item.text == label)
            return here;
        // The search is depth first and in order, so the first match in bar order, at any depth,
        // is the path answered.
        if (const Menu* submenu = item.submenu != 0 ? findMenu(item.submenu) : nullptr) {
            if (std::string found = pathOfLabel(*submenu, here, label); !found.empty())
                return found;
        }
    }
    return {};
}

std::optional<MissingMenuItem> MenuBar::missing(std::string_view labels) const
{
    // A path that find resolves is not missing; only a path that fails builds a result.
    if (find(labels))
        return std::nullopt;
    const auto parts = splitLabels(labels);
    MissingMenuItem result;
    const auto bar = barMenus();
    const auto titled = std::find_if(bar.begin(), bar.end(), [&](const Menu* menu) { return menu->title() == parts.front(); });
    // When no bar menu has the title, the title itself is what is missing, and the bar's titles
    // are the labels offered.
    if (titled == bar.end()) {
        result.missing = parts.front();
        for (const Menu* menu : bar)
            result.labels.push_back(menu->title());
    } else {
        const Menu* current = *titled;
        result.under = current->title();
        for (size_t i = 1; current && i < parts.size(); ++i) {
            const MenuItem* item = itemLabelled(*current, parts[i]);
            // A label the menu lacks, or the last label of the path, ends the walk and is named as
            // missing.
            if (!item || i + 1 == parts.size()) {
                result.missing = parts[i];
                break;
            }
            // The item is there: the path goes on into its submenu, if it opens one.
            result.under += std::string(kLabelSeparator) + item->text;
            current = item->submenu != 0 ? findMenu(item->submenu) : nullptr;
            // Set ahead so that, when the item opens no submenu, the next label is named as
            // missing and current stays null, leaving no labels to offer.
            result.missing = parts[i + 1];
        }
        if (current)
            result.labels = labelsOf(*current);
    }
    for (const Menu* menu : bar) {
        // The last label is first looked for anywhere in the bar, so an item that lives under
        // another menu is offered by its full path; only when none is found does the nearest
        // spelling among the offered labels stand in.
        if (result.nearest.empty() && parts.size() > 1)
            result.nearest = pathOfLabel(*menu, menu->title(), parts.back());
    }
    if (result.nearest.empty())
        result.nearest = nearestByName(result.labels, result.missing);
    return result;
}

const MenuItem* MenuBar::item(MenuItemPlace place) const
{
    // Null when either the menu or its item is gone.
    const Menu* menu = findMenu(place.menuId);
    return menu ? menu->findItem(place.itemId) : nullptr;
}

} // namespace host::ui
