// The host's menu bar: menus the plug-ins create, their items, and the lines a person reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::ui {

struct MenuItem {
    uint16_t id = 0;
    std::string text;
    bool enabled = true;
    bool separator = false;
    int32_t submenu = 0;  // the menu this item opens, 0 for a command
};

class Menu {
public:
    Menu(int32_t id, std::string title) : m_id(id), m_title(std::move(title)) {}

    int32_t id() const { return m_id; }
    const std::string& title() const { return m_title; }
    const std::vector<MenuItem>& items() const { return m_items; }

    void append(MenuItem item) { m_items.push_back(std::move(item)); }
    MenuItem* findItem(uint16_t itemId);
    const MenuItem* findItem(uint16_t itemId) const;

private:
    int32_t m_id;
    std::string m_title;
    std::vector<MenuItem> m_items;
};

/// Where a menu item sits: the menu's id and the item's id.
struct MenuItemPlace {
    int32_t menuId;
    uint16_t itemId;
    /// An item on the way to it (one that opens a submenu) is disabled, so a user cannot reach it.
    bool behindDisabled = false;
};

/// Where a path of labels leaves the menus, and what the user may have meant.
struct MissingMenuItem {
    std::string under;               // the deepest menu on the way that exists ("VORNE"); empty for the bar itself
    std::string missing;             // the label it has no item for ("Rulora")
    std::vector<std::string> labels; // the items under it, or the titles of the bar's menus
    std::string nearest;             // the whole path of an item labelled as the one sought ("VORNE > Grids and
                                     // Guides > Grids..."), else the label under it nearest by name
};

class MenuBar {
public:
    /// Creates a menu that is not yet in the bar; returns its id (never 0).
    int32_t newMenu(std::string title);
    /// Hangs a created menu on an item, which then opens it. Refused for a separator, a menu in the bar, a menu
    /// that already hangs somewhere, and a menu that holds (at any depth) the item's own menu.
    bool attachSubmenu(int32_t menuId, uint16_t itemId, int32_t submenuId);
    /// Puts a created menu into the bar before the menu `beforeId`, or at the end for -1 (or an unknown id).
    bool insertMenu(int32_t menuId, int32_t beforeId);
    /// A fresh item id, unique across every menu and every plug-in.
    uint16_t newItemId();

    bool appendSeparator(int32_t menuId, uint16_t itemId);
    bool appendItem(int32_t menuId, uint16_t itemId, std::string text);
    bool setEnabled(int32_t menuId, uint16_t itemId, bool enabled);
    bool setText(int32_t menuId, uint16_t itemId, std::string text);

    const Menu* findMenu(int32_t menuId) const;
    /// The menus in the bar, left to right.
    std::vector<const Menu*> barMenus() const;

    /// One line per item of the menus in the bar: "VORNE > Cellora...", a separator "VORNE > ---",
    /// a disabled item in parentheses "VORNE > (Amplex...)"; an item that opens a submenu, then each item of the
    /// submenu under its path: "VORNE > Grids and Guides", "VORNE > Grids and Guides > Grids...".
    std::vector<std::string> lines() const;
    /// Finds an item by "Title > Label" or "Title > Label > Label..." through submenus (the labels as shown,
    /// without the parentheses of a disabled item).
    std::optional<MenuItemPlace> find(std::string_view labels) const;
    const MenuItem* item(MenuItemPlace place) const;
    /// For a path `find` does not find: the deepest menu that exists on the way and its labels, and the nearest
    /// item; nothing when the path leads to an item.
    std::optional<MissingMenuItem> missing(std::string_view labels) const;

private:
    Menu* findMenu(int32_t menuId);
    bool holds(int32_t menuId, int32_t wanted) const;
    bool hangsSomewhere(int32_t menuId) const;
    void addLines(const Menu& menu, const std::string& path, std::vector<std::string>& lines) const;
    /// The path of the first item, in the order the lines list them, whose label is `label`; empty for none.
    std::string pathOfLabel(const Menu& menu, const std::string& path, std::string_view label) const;

    std::vector<Menu> m_menus;     // every menu created, in creation order
    std::vector<int32_t> m_bar;    // ids of the menus in the bar, left to right
    int32_t m_nextMenuId = 1000;   // menu ids are the host's choice; they start above the host's own menus
    uint16_t m_nextItemId = 1;
};

} // namespace host::ui
