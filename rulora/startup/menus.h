// The "Grids and Guides" submenu under "VORNE": its commands, in the order they are shown.
#pragma once

#include <cstdint>
#include <span>

namespace rulora {

struct MenuCommand {
    const char* label;
    void (*run)();
};

/// The submenu's commands, as the menu shows them.
std::span<const MenuCommand> menuCommands();

/// The id of a command's item (0 until the menus are built), by its place in menuCommands().
uint16_t commandItemId(size_t index);

} // namespace rulora
