// The "Trimora" item under "VORNE" and its submenu of three commands.
#pragma once

#include <cstdint>

namespace trimora {

struct TrimoraMenu {
    uint16_t trimora = 0;
    uint16_t settings = 0;
    uint16_t createTrimmed = 0;
    uint16_t deleteItems = 0;
    int32_t submenu = 0;
};

/// The ids the host gave the menu's items, 0 until it is built.
const TrimoraMenu& trimoraMenu();

/// At set-up: the items a host that set the module up before gave ids are gone with that host.
void forgetTrimoraMenu();

/// Greys out the three commands at quit.
void disableCommands();

} // namespace trimora
